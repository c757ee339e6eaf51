// The RTF reader on small documents: text in its code pages and escapes, the
// Unicode fallbacks, skipped destinations, formatting, tables, fields and
// pictures; files as three word processors write them; damaged input; and
// hostile input: long tables and words, a document with a layout attached,
// and more pictures than memory should hold.
#include "hilfe/rtf/rtfreader.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <QtEndian>
#include <QtTest>

namespace {

// A missing file ends the whole run through qFatal: QVERIFY leaves its function with a plain
// return, which a function with a result can't use.
QByteArray fixture(const char* name) {
    QFile f(QStringLiteral(GASTROLUX_FIXTURES "/rtf/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) {
        qFatal("fixture %s missing", name);
    }
    return f.readAll();
}

/// The document's text with paragraphs joined by '|' and line breaks as '/'.
QString text(const QTextDocument& doc) {
    // The raw text keeps U+2029 and U+2028 apart, where toPlainText() would turn both into a
    // newline. It also keeps the no-break space, which the row "special characters" expects.
    QString t = doc.toRawText();
    t.replace(QChar::ParagraphSeparator, u'|').replace(QChar::LineSeparator, u'/');
    return t;
}

/// The character format just after the first occurrence of `word`.
QTextCharFormat formatAt(const QTextDocument& doc, const QString& word) {
    // The search ignores case and also matches inside longer words, so only the first hit counts:
    // of the two "fett" in characterFormats() the first is looked at. A missing word ends the run,
    // since a null cursor would give a format that means nothing.
    const QTextCursor c = doc.find(word);
    if (c.isNull()) {
        qFatal("'%s' not in the document", qPrintable(word));
    }
    // A cursor wants a document it may change; here it only reads, so the cast does no harm to the
    // const document.
    QTextCursor at(const_cast<QTextDocument*>(&doc));
    // charFormat() describes the character before the cursor. At the start of the word that would
    // still be the one in front of it, so the cursor goes one further.
    at.setPosition(c.selectionStart() + 1);
    return at.charFormat();
}

// Unlike formatAt(), this does not stop at a word that isn't found: the null cursor has an invalid
// block, whose format is the default one with margins of 0.
QTextBlockFormat blockAt(const QTextDocument& doc, const QString& word) {
    return doc.find(word).block().blockFormat();
}

// A picture in one colour, encoded as `format` and written as hex digits, the way \pict holds its
// data unless \bin announces raw bytes.
QByteArray pictureHex(const char* format, QSize size = {6, 4}) {
    QImage img(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and pictures() compares one of them with red.
    img.fill(Qt::red);
    QByteArray data;
    QBuffer b(&data);
    b.open(QIODevice::WriteOnly);
    img.save(&b, format);
    return data.toHex();
}

/// A PNG that announces `width` x `height` pixels and holds hardly any.
QByteArray pngHeaderHex(quint32 width, quint32 height) {
    // One PNG chunk: the length of the data, the type with the data, then the checksum, numbers
    // with the high byte first. IHDR with its 13 bytes thus takes 4 + 4 + 13 + 4 = 25 bytes.
    auto chunk = [](const char* type, const QByteArray& data) {
        // The checksum covers the type and the data but not the length, so these two are joined
        // first.
        QByteArray body = QByteArray(type) + data;
        quint32 crc = 0xFFFFFFFFu;  // CRC-32 as PNG uses it
        for (const char c : body) {
            crc ^= quint8(c);
            for (int k = 0; k < 8; ++k) {
                // 0u - 1u has all bits set and 0u - 0u none, so the polynomial is applied only
                // when the bit shifted out was 1.
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
            }
        }
        QByteArray out(4, '\0');
        qToBigEndian(quint32(data.size()), out.data());
        QByteArray tail(4, '\0');
        qToBigEndian(crc ^ 0xFFFFFFFFu, tail.data());
        return out + body + tail;
    };
    // Width at 0, height at 4, then five single bytes. The three left at zero are compression,
    // filter and interlace, each with its ordinary value.
    QByteArray ihdr(13, '\0');
    qToBigEndian(width, ihdr.data());
    qToBigEndian(height, ihdr.data() + 4);
    ihdr[8] = 8;  // bits per sample
    ihdr[9] = 2;  // RGB
    // The header and the checksums are right, so the size can be read, but the single byte in IDAT
    // is no compressed data. Whoever tries to decode the pixels gets nothing for them.
    return (QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", "x") +
            chunk("IEND", {}))
        .toHex();
}

/// The pictures the document shows, by name, with how often each is shown.
QMap<QString, int> shownPictures(const QTextDocument& doc) {
    QMap<QString, int> names;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat()) {
                // Pictures next to each other with the same format come as one fragment with one
                // character for each, so the length is added rather than 1.
                names[it.fragment().charFormat().toImageFormat().name()] += it.fragment().length();
            }
        }
    }
    return names;
}

/// The longest stretch of text without a place to break a line.
qsizetype longestWord(const QString& text) {
    qsizetype longest = 0;
    qsizetype now = 0;
    for (const QChar c : text) {
        // Only a blank, a newline and the zero-width space count as places to break: "ab", U+200B,
        // "cde" gives 3, not 5.
        now = c == u' ' || c == u'\n' || c == u'\u200B' ? 0 : now + 1;
        longest = std::max(longest, now);
    }
    return longest;
}

}  // namespace

// Qt Test runs each slot whose name ends in _data first and then the slot named like it once for
// every row. Each test fills documents of its own, so the order of the tests doesn't matter.
class TestRtfReader : public QObject {
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void characterFormats();
    void paragraphFormats();
    void table();
    void hyperlink();
    void pictures();
    void wordProcessorFiles_data();
    void wordProcessorFiles();
    void notRtf();
    void damagedInput_data();
    void damagedInput();
    void longTable();
    void tableCellsBeyondTheDocumentsShare();
    void longParagraphsAreSplit();
    void paragraphsBeyondTheDocumentsShare();
    void tallDocumentsEndBeforeTheLayoutLoops_data();
    void tallDocumentsEndBeforeTheLayoutLoops();
    void largeOrdinaryDocumentsStayWhole_data();
    void largeOrdinaryDocumentsStayWhole();
    void longWordsGetPlacesToBreak();
    void laidOutOnceWhileReading();
    void picturesWithinTheirShareOfMemory();
};

void TestRtfReader::text_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");
    // The body is put inside the outer group, so a row may close that group itself, as the last
    // one does. It is a C string and ends at a zero byte; input with one has to be built with its
    // length, as in damagedInput_data().
    auto row = [](const char* name, const char* body, const QString& expected) {
        QTest::newRow(name) << QByteArray("{\\rtf1\\ansi ") + body + "}" << expected;
    };
    // A \par ends a paragraph. The one at the very end must not leave an empty third paragraph
    // behind.
    row("plain and paragraphs", "Eins\\par Zwei\\par", "Eins|Zwei");
    row("line ends in the file are no text", "Ei\r\nns\\par\r\nZwei", "Eins|Zwei");
    row("escaped specials", "\\{a\\} \\\\ b", "{a} \\ b");
    // 0x80, 0x84 and 0x93 are printable only in the Windows code page; in Latin-1 they are control
    // characters. The row would fail if the bytes were taken as Latin-1.
    row("hex escapes in 1252", "Gr\\'fc\\'dfe \\'80 \\'84x\\'93", u"Grüße € „x“"_qs);
    row("code page 1251", "\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2", u"Привет"_qs);
    row("code page 874 is Windows, not DOS", "\\ansicpg874 \\'80", u"€"_qs);
    row("font charset overrides the document's",
        "{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset238 Arial CE;}}\\f1 \\'9e\\f0 \\'9e", u"žž"_qs);
    row("symbol font bullet", "{\\fonttbl{\\f1\\fcharset2 Symbol;}}{\\f1\\'b7}x", u"•x"_qs);
    row("unicode with one fallback", "\\u252?ber", u"über"_qs);
    // An escape of four characters counts as one character of fallback, so "rger" stays.
    row("unicode fallback as hex escape", "\\u228\\'e4rger", u"ärger"_qs);
    // The blank only ends the control word and isn't counted. Of "EUR" the two characters "EU" are
    // skipped and "R" remains.
    row("uc2 skips two", "\\uc2\\u8364 EUR", u"€R"_qs);
    row("uc0 skips nothing", "\\uc0\\u8364 x", u"€x"_qs);
    // RTF writes these numbers as signed 16 bits: -3913 + 65536 = 61623, which is 0xF0B7.
    row("negative unicode", "\\u-3913?", QString(QChar(0xF0B7)));
    // The halves are 0xD83D and 0xDE00, each with its own "?" to skip. They make one character
    // only if the skipped fallback doesn't come between them.
    row("surrogate pair", "\\u-10179?\\u-8704?", u"😀"_qs);
    // Three characters are still to be skipped when the group closes. The count is dropped there,
    // or "ab" would be lost.
    row("fallback skip ends with the group", "{\\uc3\\u246}ab", u"öab"_qs);
    // After the group one character is skipped again; with the 2 from inside, "y" would go as
    // well.
    row("uc is scoped to its group", "{\\uc2 x}\\u246?y", u"xöy"_qs);
    // The \* makes an unknown destination vanish with everything nested in it. Without it, as in
    // the row "unknown word outside a destination ignored", only the word itself goes and the text
    // stays.
    row("ignorable destination skipped", "a{\\*\\unknownthing secret {nested}}b", "ab");
    row("known destinations skipped",
        "{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}{\\header H}x", "x");
    row("unknown word outside a destination ignored", "a\\madeupword b", "ab");
    row("hidden text", "a{\\v hidden}b", "ab");
    row("field shows its result",
        "{\\field{\\*\\fldinst PAGE }{\\fldrslt 7}} {\\field{\\fldinst DATE}{\\fldrslt heute}}",
        "7 heute");
    row("upr shows the unicode part", "{\\upr{Gruss}{\\*\\ud{Gr\\u252?\\u223?}}}", u"Grüß"_qs);
    row("line and tab", "a\\line b\\tab c", "a/b\tc");
    row("special characters", "\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\~",
        u"—–•‘’“”\u00A0"_qs);
    row("list number text shown", "{\\listtext 1.\\tab}Erstens", "1.\tErstens");
    row("pn destination skipped, pntext shown",
        "{\\pntext 2)\\tab}{\\*\\pn\\pnlvlbody{\\pntxta )}}Zweitens", "2)\tZweitens");
    // The brace after "drin" closes the outer group, and with it the document; the group opened
    // behind it is not read.
    row("text after the document ignored", "drin}draussen{", "drin");
}

void TestRtfReader::text() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QTextDocument doc;
    QVERIFY(rtf::read(rtf, doc));
    // The member of the same name hides the helper in here, hence the `::`.
    QCOMPARE(::text(doc), expected);
}

void TestRtfReader::characterFormats() {
    QTextDocument doc;
    // The colour table begins with an empty entry for the automatic colour, so \cf1 is red and
    // \highlight2 blue. \fs counts half points: 20 is 10 pt and 48 is 24 pt.
    rtf::read(
        "{\\rtf1{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}"
        "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
        "\\f1\\fs20 normal {\\b fett} {\\i kursiv} {\\ul unter} {\\strike durch} "
        "{\\fs48 gross} {\\cf1 rot} {\\highlight2 markiert} {\\f0 serif} {\\super hoch} "
        "{\\b\\plain schlicht} {\\b fett\\b0 wieder} ende}",
        doc);
    QCOMPARE(formatAt(doc, "normal").fontPointSize(), 10.0);
    QCOMPARE(formatAt(doc, "normal").fontWeight(), int(QFont::Normal));
    QCOMPARE(formatAt(doc, "normal").fontFamilies().toStringList(), QStringList{"Arial"});
    QCOMPARE(formatAt(doc, "fett").fontWeight(), int(QFont::Bold));
    QVERIFY(formatAt(doc, "kursiv").fontItalic());
    QVERIFY(formatAt(doc, "unter").fontUnderline());
    QVERIFY(formatAt(doc, "durch").fontStrikeOut());
    QCOMPARE(formatAt(doc, "gross").fontPointSize(), 24.0);
    QCOMPARE(formatAt(doc, "rot").foreground().color(), QColor(255, 0, 0));
    QCOMPARE(formatAt(doc, "markiert").background().color(), QColor(0, 0, 255));
    QCOMPARE(formatAt(doc, "serif").fontFamilies().toStringList(), QStringList{"Times New Roman"});
    QCOMPARE(formatAt(doc, "hoch").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    QCOMPARE(formatAt(doc, "schlicht").fontWeight(), int(QFont::Normal));
    QCOMPARE(formatAt(doc, "schlicht").fontPointSize(), 12.0);  // \plain: the default 12 pt
    // \b0 switches bold off inside the group that switched it on, so this is not the closing brace
    // at work.
    QCOMPARE(formatAt(doc, "wieder").fontWeight(), int(QFont::Normal));
    // Groups restore what they changed.
    QCOMPARE(formatAt(doc, "ende").fontWeight(), int(QFont::Normal));
    QCOMPARE(formatAt(doc, "ende").fontPointSize(), 10.0);
    QCOMPARE(formatAt(doc, "ende").verticalAlignment(), QTextCharFormat::AlignNormal);
}

void TestRtfReader::paragraphFormats() {
    QTextDocument doc;
    // "weiter" has no \pard before it and so must keep the indents of "einzug". In "liste" the tab
    // lies at 720 twips = 48 pixels and the first line starts at 48 - 24 = 24, which leaves 24
    // pixels from there to the tab.
    rtf::read(
        "{\\rtf1 \\qc mitte\\par\\pard\\qr rechts\\par\\pard\\qj block\\par"
        "\\pard\\li720\\ri360\\fi-360\\sb240\\sa120 einzug\\par "
        "weiter eingezogen\\par\\pard ohne\\par"
        "\\pard\\sl360\\slmult1 zeilen\\par\\pard\\tx1440 tabs\\par"
        "\\pard\\li720\\fi-360\\tx720 1.\\tab liste\\par}",
        doc);
    QCOMPARE(blockAt(doc, "mitte").alignment(), Qt::AlignHCenter);
    QCOMPARE(blockAt(doc, "rechts").alignment(), Qt::AlignRight);
    QCOMPARE(blockAt(doc, "block").alignment(), Qt::AlignJustify);
    const QTextBlockFormat e = blockAt(doc, "einzug");
    QCOMPARE(e.leftMargin(), 48.0);  // 720 twips at 15 per pixel
    QCOMPARE(e.rightMargin(), 24.0);
    QCOMPARE(e.textIndent(), -24.0);
    QCOMPARE(e.topMargin(), 16.0);
    QCOMPARE(e.bottomMargin(), 8.0);
    QCOMPARE(blockAt(doc, "weiter").leftMargin(), 48.0);  // kept until \pard
    QCOMPARE(blockAt(doc, "ohne").leftMargin(), 0.0);
    QCOMPARE(blockAt(doc, "ohne").alignment(), Qt::AlignLeft);
    QCOMPARE(blockAt(doc, "zeilen").lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
    // With \slmult1 the number is in 240ths of a line: 360 / 240 is 150 percent.
    QCOMPARE(blockAt(doc, "zeilen").lineHeight(), 150.0);
    QCOMPARE(blockAt(doc, "tabs").tabPositions().value(0).position, 96.0);
    // From the page margin in the file; from where the first line starts in Qt.
    QCOMPARE(blockAt(doc, "liste").tabPositions().value(0).position, 24.0);
}

void TestRtfReader::table() {
    QTextDocument doc;
    // \cellx gives the right edge of a cell, not its width: the columns are 1500 and 4500 - 1500 =
    // 3000 twips wide, a third and two thirds. Both rows bring their own \trowd and still must end
    // up in one table.
    rtf::read(
        "{\\rtf1\\paperw11000\\margl1000\\margr1000 Vorher\\par"
        "\\trowd\\cellx1500\\cellx4500\\pard\\intbl Tag\\cell Gericht\\cell\\row"
        "\\trowd\\cellx1500\\cellx4500\\pard\\intbl Montag\\cell Gulasch\\par mit Brot\\cell\\row"
        "\\pard Nachher\\par}",
        doc);
    QTextCursor c = doc.find("Tag");
    QTextTable* t = c.currentTable();
    QVERIFY(t);
    QCOMPARE(t->rows(), 2);
    QCOMPARE(t->columns(), 2);
    // The text of one cell. Selecting from its first to its last position leaves out the
    // neighbours, and the separator between two paragraphs in the cell shows as '|'.
    auto cellText = [t](int r, int col) {
        QTextCursor a = t->cellAt(r, col).firstCursorPosition();
        a.setPosition(t->cellAt(r, col).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return a.selectedText().replace(QChar::ParagraphSeparator, u'|');
    };
    QCOMPARE(cellText(0, 0), QStringLiteral("Tag"));
    QCOMPARE(cellText(0, 1), QStringLiteral("Gericht"));
    QCOMPARE(cellText(1, 1), QStringLiteral("Gulasch|mit Brot"));
    const auto widths = t->format().columnWidthConstraints();
    QCOMPARE(widths.size(), 2);
    QCOMPARE(widths[0].rawValue(), 100.0 / 3);  // of the table
    QCOMPARE(widths[1].rawValue(), 200.0 / 3);
    QCOMPARE(t->format().width().rawValue(), 50.0);  // 4500 of the 9000 twips of a line
    // Text before \trowd and after \pard stands outside the table; a table left open would swallow
    // "Nachher".
    QVERIFY(!doc.find("Vorher").currentTable());
    QVERIFY(!doc.find("Nachher").currentTable());
    QCOMPARE(doc.find("Vorher").block().next().text(),
             QStringLiteral("Tag"));  // no empty line between
}

void TestRtfReader::hyperlink() {
    QTextDocument doc;
    // The address stands in a group nested in a \* destination, so it has to be read although none
    // of that text is shown. The underlining inside the result must not end the link.
    rtf::read(
        "{\\rtf1 Siehe {\\field{\\*\\fldinst { HYPERLINK \"http://example.org/a\" }}"
        "{\\fldrslt {\\ul Seite}}} danach}",
        doc);
    QCOMPARE(doc.toPlainText(), QStringLiteral("Siehe Seite danach"));
    QCOMPARE(formatAt(doc, "Seite").anchorHref(), QStringLiteral("http://example.org/a"));
    // The link ends with the field's group and doesn't run on into the text behind it.
    QVERIFY(!formatAt(doc, "danach").isAnchor());
}

void TestRtfReader::pictures() {
    QTextDocument doc;
    // A Windows metafile shows nothing, not even a placeholder. The last picture is there in two
    // forms, of which \shppict is shown and \nonshppict skipped, so it appears once.
    rtf::read("{\\rtf1 a{\\pict\\pngblip\\picw6\\pich4\\picwgoal900\\pichgoal600 " +
                  pictureHex("png") + "}b{\\pict\\jpegblip " + pictureHex("jpeg") +
                  "}c{\\pict\\wmetafile8 0100090000}d{\\*\\shppict{\\pict\\pngblip " +
                  pictureHex("png") + "}}{\\nonshppict{\\pict\\wmetafile8 0100}}e}",
              doc);
    const QString t = doc.toPlainText();
    QCOMPARE(t, QStringLiteral("a\uFFFCb\uFFFCcd\uFFFCe"));
    QTextCursor c(&doc);
    // Position 1 holds the picture and the format is that of the character before the cursor,
    // hence 2; in the same way 4 belongs to the picture at position 3.
    c.setPosition(2);
    const QTextImageFormat png = c.charFormat().toImageFormat();
    QCOMPARE(png.width(), 60.0);  // 900 twips
    QCOMPARE(png.height(), 40.0);
    const QImage shown =
        doc.resource(QTextDocument::ImageResource, QUrl(png.name())).value<QImage>();
    // The wanted size goes into the format only; the stored picture keeps its 6 x 4 pixels.
    QCOMPARE(shown.size(), QSize(6, 4));
    QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::red));
    c.setPosition(4);
    QCOMPARE(c.charFormat().toImageFormat().width(), 6.0);  // no goal: its own size
}

// In the expected text '|' stands for the end of a paragraph or a cell and for a line break alike,
// and U+FFFC for a picture. The last columns count tables and pictures.
void TestRtfReader::wordProcessorFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("boldWord");
    QTest::addColumn<int>("tables");
    QTest::addColumn<int>("pictures");
    QTest::newRow("LibreOffice") << fixture("libreoffice.rtf")
                                 << u"Küchenplan für März|Die Köche arbeiten früh, die Kellner "
                                    u"spät. Gestrichen. Preis: 4,50 € – „günstig“.|Rot und "
                                    u"zentriert| 1.\tZwiebeln schneiden| 2.\tSoße kochen|Tag|"
                                    u"Gericht|Montag|Gulasch|Ein Bild: \uFFFC|Ende."_qs
                                 << u"Köche"_qs << 1 << 1;
    QTest::newRow("LibreOffice, aus HTML")
        << fixture("libreoffice_speisekarte.rtf")
        << u"Speisekarte des Hauses „Zur Linde“|Liebe Gäste, wir "
           u"freuen uns, Sie in unserem Restaurant begrüßen zu "
           u"dürfen. Unsere Küche kocht täglich frisch und mit "
           u"Zutaten aus der Region. Fragen Sie nach unserem "
           u"Tagesgericht!|Vorspeisen|•\tTomatensuppe mit "
           u"Basilikum |•\tGemischter Salat mit Kürbiskernöl "
           u"|•\tRäucherlachs auf Reibekuchen |Hauptgerichte|"
           u"Gericht|Beilage|Preis|Schweinebraten|Knödel und "
           u"Rotkohl|12,50 €|Forelle Müllerin|Salzkartoffeln|"
           u"14,90 €|Käsespätzle|Röstzwiebeln, Salat|9,80 €|"
           u"Nachspeisen| 1.\tApfelstrudel mit Vanillesoße | "
           u"2.\tRote Grütze |Bewertung unserer Gäste: \uFFFC|"
           u"Preise inklusive 19 % Mehrwertsteuer. Änderungen "
           u"vorbehalten.|Öffnungszeiten: Dienstag bis Sonntag, "
           u"11–22 Uhr. Montag Ruhetag."_qs
        << u"täglich frisch"_qs << 1 << 1;
    QTest::newRow("WordPad") << fixture("wordpad.rtf")
                             << u"Einkaufsliste für Köche|Wir brauchen dringend folgende Dinge:|"
                                u"•\tZwiebeln – 5 kg|•\tMehl für 12,50 €|Gruß, die Küche"_qs
                             << u"Einkaufsliste"_qs << 0 << 0;
    QTest::newRow("Word") << fixture("word.rtf")
                          << u"Preisliste|Stand: 01.03.2000, mehr unter unserer Seite.|"
                             u"Schnitzel|7,50 €|Gulasch|6,20 €|Záložíček: žTagesgericht"_qs
                          << u"Preisliste"_qs << 1 << 0;
}

void TestRtfReader::wordProcessorFiles() {
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QFETCH(QString, boldWord);
    QFETCH(int, tables);
    QFETCH(int, pictures);
    QTextDocument doc;
    QVERIFY(rtf::read(file, doc));
    // toPlainText() also turns no-break spaces into ordinary ones, so the expected texts need only
    // blanks.
    QString t = doc.toPlainText();
    t.replace(u'\n', u'|');
    QCOMPARE(t, expected);
    QCOMPARE(formatAt(doc, boldWord).fontWeight(), int(QFont::Bold));
    int tableCount = 0;
    // Only tables directly in the document are counted, not one inside another table's cell. A
    // child frame that isn't a table adds nothing.
    for (QTextFrame* f : doc.rootFrame()->childFrames()) {
        tableCount += qobject_cast<QTextTable*>(f) ? 1 : 0;
    }
    QCOMPARE(tableCount, tables);
    QCOMPARE(t.count(QChar(0xFFFC)), pictures);
}

void TestRtfReader::notRtf() {
    QTextDocument doc;
    // The old text makes the next check mean something: a refused input must leave the document
    // empty and not as it was.
    doc.setPlainText("alt");
    QVERIFY(!rtf::read("Hallo Welt", doc));
    QVERIFY(doc.isEmpty());
    QVERIFY(!rtf::read("", doc));
    // The beginning is right but breaks off before the word is complete, which is not enough to
    // count as RTF.
    QVERIFY(!rtf::read("{\\rt", doc));
}

void TestRtfReader::damagedInput_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");
    QTest::newRow("unclosed groups") << QByteArray("{\\rtf1 a{{{b{\\b c") << "abc";
    // The first brace already closes the document, so "b" lies behind its end.
    QTest::newRow("too many closing braces") << QByteArray("{\\rtf1 a}}}}b") << "a";
    // A reader calling itself for each brace would run out of stack here. The "x" shows that after
    // all the closing braces the outer group is still open.
    QTest::newRow("very deep braces") << QByteArray("{\\rtf1 ") + QByteArray(300000, '{') + "tief" +
                                             QByteArray(300000, '}') + "x}"
                                      << "tiefx";
    QTest::newRow("deep braces never closed")
        << QByteArray("{\\rtf1 ") + QByteArray(300000, '{') + "offen"
        << "offen";
    // None of these numbers fits into 32 bits or into a sensible layout. The character out of
    // range becomes U+FFFD, and of the 99999999 characters to skip only ten are, "a" to "j", so
    // "klm" stays.
    QTest::newRow("huge numbers")
        << QByteArray(
               "{\\rtf1\\fs99999999999999999999\\li-99999999999 x\\cellx999999999"
               "\\deftab999999999 y\\sl-999999999\\sb99999999999 z"
               "{\\uc99999999 \\u99999999999 abcdefghijklm}}")
        << u"xyz\uFFFDklm"_qs;
    // The announced length takes all that is left, and reading ends without an error.
    QTest::newRow("bin beyond the end") << QByteArray("{\\rtf1 a\\bin99999999 bcd") << "a";
    // The blank ends the word and the next three bytes are data, braces or not. Only the fourth
    // brace closes the group.
    QTest::newRow("bin skips braces") << QByteArray("{\\rtf1 a{\\*\\x\\bin3 }}}}b}") << "ab";
    QTest::newRow("truncated escape") << QByteArray("{\\rtf1 a\\'e") << "a";
    QTest::newRow("truncated word") << QByteArray("{\\rtf1 a\\") << "a";
    QTest::newRow("cells without a table")
        << QByteArray("{\\rtf1 \\cell\\cell x\\row\\row}") << "x";
    QTest::newRow("too many cells")
        << QByteArray("{\\rtf1\\intbl ") + QByteArray("c\\cell ").repeated(100) + "\\row}"
        << QString("c").repeated(100);
    // The data starts like a PNG but isn't one. It leaves no picture, and the text behind it is
    // still read.
    QTest::newRow("picture garbage")
        << QByteArray("{\\rtf1{\\pict\\pngblip 89504e470d0a1a0a00zz}x}") << "x";
    // The length is given because the zero byte would otherwise end the string: 7 characters of
    // RTF and 5 of junk. The control characters vanish, while 0xFF and 0xFE are letters in the
    // code page.
    QTest::newRow("binary junk") << QByteArray("{\\rtf1 \x00\x01\xff\xfe\x1b", 12) +
                                        QByteArray("ok}")
                                 << u"ÿþok"_qs;
}

void TestRtfReader::damagedInput() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QTextDocument doc;
    QVERIFY(rtf::read(rtf, doc));
    doc.setTextWidth(500);
    QVERIFY(doc.size().height() > 0);  // laying it out must cope with what was read
    QString t = doc.toPlainText();
    // With the newlines gone only the text is compared, not how it was split into paragraphs or
    // cells.
    t.remove(u'\n');
    QCOMPARE(t, expected);
}

void TestRtfReader::longTable() {
    // Row by row Qt would rebuild its grid each time; read at once, every row
    // lands in its place, and a row with more cells widens the table.
    const int rows = 600;
    QByteArray rtf = "{\\rtf1 Vorher\\par";
    for (int r = 0; r < rows; ++r) {
        rtf += "\\trowd\\cellx1000\\cellx2000\\pard\\intbl Zeile " + QByteArray::number(r) +
               "\\cell Preis\\cell\\row";
    }
    // This row has three cells where the others have two, and no \cellx, so the table must grow by
    // a column after 600 rows.
    rtf += "\\trowd\\pard\\intbl a\\cell b\\cell c\\cell\\row\\pard Nachher}";
    QTextDocument doc;
    QVERIFY(rtf::read(rtf, doc));
    QTextTable* t = doc.find("Zeile 0").currentTable();
    QVERIFY(t);
    // The 600 rows count from 0 to 599, so the wide one has the index `rows`.
    QCOMPARE(t->rows(), rows + 1);
    QCOMPARE(t->columns(), 3);
    QVERIFY(t->format().columnWidthConstraints().isEmpty());  // no longer those of the first row
    QCOMPARE(doc.find("Zeile 599").currentTable(), t);
    QCOMPARE(t->cellAt(599, 0).firstCursorPosition().block().text(), u"Zeile 599"_qs);
    QCOMPARE(t->cellAt(234, 1).firstCursorPosition().block().text(), u"Preis"_qs);
    // The rows with two cells get an empty third one once the table has grown.
    QCOMPARE(t->cellAt(234, 2).firstCursorPosition().block().text(), QString());
    QCOMPARE(t->cellAt(rows, 2).firstCursorPosition().block().text(), u"c"_qs);
    QVERIFY(!doc.find("Nachher").currentTable());
    // The paragraph before is the last cell itself: nothing empty stands between the table and the
    // text.
    QCOMPARE(doc.find("Nachher").block().previous().text(), u"c"_qs);
}

void TestRtfReader::tableCellsBeyondTheDocumentsShare() {
    // A first row of 63 cells makes Qt hold 63 cells for every row: the rows
    // beyond the document's share of cells keep their text as paragraphs,
    // one a row, the cells apart by tabs.
    QByteArray rtf = "{\\rtf1\\intbl " + QByteArray("x\\cell ").repeated(63) + "\\row ";
    const int rows = 5000;
    // These rows have two cells each and no \trowd. They stay table rows because \intbl holds
    // until the \pard at the end.
    for (int r = 1; r < rows; ++r) {
        rtf += "a" + QByteArray::number(r) + "\\cell b" + QByteArray::number(r) + "\\cell\\row ";
    }
    rtf += "\\pard Ende}";
    QTextDocument doc;
    QVERIFY(rtf::read(rtf, doc));
    QTextTable* t = doc.find("x").currentTable();
    QVERIFY(t);
    QCOMPARE(t->columns(), 63);
    // Only whole rows fit, so the division rounds down.
    QCOMPARE(t->rows(), int(rtf::kMaxTabellenZellen / 63));
    QCOMPARE(t->cellAt(t->rows() - 1, 1).firstCursorPosition().block().text(),
             u"b%1"_qs.arg(t->rows() - 1));
    // Row 0 has the cells with "x" and row r the text "a" + r, so the number of rows in the table
    // is also the number of the first row behind it. A longer number with the same beginning comes
    // later and isn't found first.
    const QTextCursor danach = doc.find(u"a%1"_qs.arg(t->rows()));
    QVERIFY(!danach.currentTable());
    QCOMPARE(danach.block().text(), u"a%1\tb%1"_qs.arg(t->rows()));
    // The last row is still there: past the limit the text changes its form but isn't dropped.
    QCOMPARE(doc.find("Ende").block().previous().text(), u"a4999\tb4999"_qs);
}

void TestRtfReader::longParagraphsAreSplit() {
    // Qt lays a paragraph out as a whole: one of more than 10 000 characters
    // ends at the next blank, or within 100 characters in a word without one.
    const QByteArray woerter = QByteArray("Wort ").repeated(5000);
    // 12 000 letters, each in a run of its own and without a blank, so the length has to be
    // counted across changes of format.
    const QByteArray laeufe = QByteArray("{\\b x}{\\i y}").repeated(6000);
    QTextDocument doc;
    QVERIFY(rtf::read("{\\rtf1 " + woerter + "\\par " + laeufe + "\\par Ende}", doc));
    QStringList absaetze;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // The zero-width spaces were put in by the reader and aren't part of the text to be
        // compared.
        absaetze << b.text().remove(u'\u200B');
        QVERIFY2(absaetze.last().size() <= 10000 + 100, qPrintable(QString::number(b.length())));
    }
    // 5000 times "Wort " makes 25 000 characters and so three paragraphs, the 12 000 letters make
    // two, and "Ende" is the last.
    QCOMPARE(absaetze.size(), 3 + 2 + 1);
    // Where a paragraph was split at a blank, that blank is gone; joining with one gives back the
    // text exactly. The letters were split inside a word and are joined with nothing.
    QCOMPARE(absaetze.mid(0, 3).join(u' '), QString::fromLatin1(woerter));
    QCOMPARE(absaetze.mid(3, 2).join(QString()), u"xy"_qs.repeated(6000));
    QCOMPARE(absaetze.last(), u"Ende"_qs);
}

void TestRtfReader::paragraphsBeyondTheDocumentsShare() {
    // Each paragraph costs memory and time to lay out: reading stops at the
    // document's share, and the end says so.
    QTextDocument doc;
    QVERIFY(rtf::read("{\\rtf1 " + QByteArray("x\\par ").repeated(rtf::kMaxAbsaetze + 100) + "y}",
                      doc));
    QCOMPARE(doc.blockCount(), rtf::kMaxAbsaetze + 1);  // and the note
    QCOMPARE(doc.lastBlock().previous().text(), u"x"_qs);
    // The note spells the limit out, while the counts above come from the constant: changing the
    // constant means changing this text too.
    QCOMPARE(doc.lastBlock().text(),
             u"Hier endet die Anzeige: Das Dokument hat mehr als 50.000 Absätze."_qs);
    QVERIFY(!doc.toPlainText().contains(u'y'));
}

// Qt's layout of a document without pages loops without end on a line lower
// than 8 388 607 pixels. Each of these would be taller than that.
void TestRtfReader::tallDocumentsEndBeforeTheLayoutLoops_data() {
    QTest::addColumn<QByteArray>("stueck");
    QTest::addColumn<int>("anzahl");
    const QByteArray png = pictureHex("png", {3, 3});
    // 30000 twips are 2000 pixels, so 5000 lines come to 10 million pixels, beyond the 8 388 607
    // at which the layout hangs.
    QTest::newRow("line spacing") << QByteArray("\\sl30000 a\\par ") << 5000;
    QTest::newRow("exact line spacing") << QByteArray("\\sl-30000 a\\par ") << 5000;
    QTest::newRow("spacing before and after") << QByteArray("\\sb30000\\sa30000 a\\par ") << 3000;
    QTest::newRow("line breaks in the largest font")
        << QByteArray("\\fs3276 a\\line a\\par ") << 5000;
    // One pixel wide and 4000 high: 3000 of them make 12 million pixels. The height comes from
    // \pichgoal alone, as the picture itself has just 3 x 3 pixels.
    QTest::newRow("tall pictures")
        << "{\\pict\\pngblip\\picwgoal15\\pichgoal60000 " + png + "}\\par " << 3000;
    QTest::newRow("tall table cells")
        << QByteArray("\\trowd\\cellx900\\pard\\intbl\\sl30000 a\\cell\\row ") << 5000;
}

void TestRtfReader::tallDocumentsEndBeforeTheLayoutLoops() {
    QFETCH(QByteArray, stueck);
    QFETCH(int, anzahl);
    QTextDocument doc;
    QVERIFY(rtf::read("{\\rtf1 " + stueck.repeated(anzahl) + "\\pard\\plain Ende}", doc));
    // The comparison minds the case, so "endet" in the note doesn't count as a match.
    QVERIFY(!doc.toPlainText().contains(u"Ende"_qs));
    QCOMPARE(doc.lastBlock().text(),
             u"Hier endet die Anzeige: Das Dokument ist zu lang, um es ganz zu zeigen."_qs);
    // Laid out as the viewers do, at the full width of their text areas and
    // beside the scroll bar: still far more than anyone scrolls through.
    for (const qreal breite : {573.0, 543.0}) {
        doc.setTextWidth(breite);
        const qreal hoehe = doc.documentLayout()->documentSize().height();
        // The upper bound keeps the layout from hanging; the lower one makes sure the reader
        // doesn't stop far too early.
        QVERIFY2(hoehe > 250'000 && hoehe < 8'388'607, qPrintable(QString::number(hoehe)));
    }
}

// The bound is no guess at the height, but it must leave room for large
// documents of the kinds the viewers are measured with, a megabyte each.
void TestRtfReader::largeOrdinaryDocumentsStayWhole_data() {
    QTest::addColumn<QByteArray>("stueck");
    QTest::newRow("short paragraphs")
        << QByteArray("Ein kurzer Absatz mit etwas Text, wie ihn die Hilfe hat.\\par ");
    // Each piece has 12 bytes and shows two letters, so a megabyte holds 87 381 pieces and 174 762
    // letters without a \par or a blank.
    QTest::newRow("formatted runs") << QByteArray("{\\b x}{\\i y}");
    QTest::newRow("a long table") << QByteArray(
        "\\trowd\\cellx1500\\cellx4500\\pard\\intbl Montag\\cell Gulasch mit Brot\\cell\\row ");
}

void TestRtfReader::largeOrdinaryDocumentsStayWhole() {
    QFETCH(QByteArray, stueck);
    QTextDocument doc;
    // As many whole pieces as fit into 1 MiB. The \pard leaves the table and the \par gives "Ende"
    // a paragraph of its own, whatever the piece ends with.
    const QByteArray rtf =
        "{\\rtf1 " + stueck.repeated(1024 * 1024 / stueck.size()) + "\\pard\\par Ende}";
    QVERIFY(rtf::read(rtf, doc));
    // Had the reader stopped at a limit, its note would be the last paragraph instead.
    QCOMPARE(doc.lastBlock().text(), u"Ende"_qs);
}

void TestRtfReader::longWordsGetPlacesToBreak() {
    // Qt seeks the end of a word for each line it breaks it into; a word gets
    // an invisible place to break after every 100 characters.
    const QByteArray laeufe = QByteArray("{\\b x}{\\i y}").repeated(500);
    QTextDocument doc;
    // One word of 1000 letters in 1000 runs and one in a single run: both need places to break, so
    // the count may not start again with each run.
    QVERIFY(rtf::read(
        "{\\rtf1 kurz " + laeufe + " " + QByteArray(1000, 'z') + " " + QByteArray(100, 'k') + "}",
        doc));
    QString t = doc.toPlainText();
    QVERIFY2(longestWord(t) <= 100, qPrintable(QString::number(longestWord(t))));
    QVERIFY(t.contains(QString(100, u'k')));  // a word of 100 stays whole
    // Apart from the added places to break the text must be unchanged.
    t.remove(u'\u200B');
    QCOMPARE(t, u"kurz "_qs + u"xy"_qs.repeated(500) + u' ' + QString(1000, u'z') + u' ' +
                    QString(100, u'k'));
}

void TestRtfReader::laidOutOnceWhileReading() {
    // A document with its layout attached is changed as often by a long
    // document as by a short one: not laid out again for each piece of text.
    auto changes = [](int pieces) {
        QTextDocument doc;
        // Asking for the layout creates it; from then on each change to the document reaches it.
        doc.documentLayout();
        doc.setTextWidth(500);
        doc.setPlainText("alt");
        // The spy comes after setPlainText(), so only the changes made by reading are counted.
        QSignalSpy spy(&doc, &QTextDocument::contentsChange);
        const QByteArray piece = "{\\b a}{\\i b}\\par\\trowd\\cellx900\\intbl c\\cell\\row\\pard ";
        // Few changes prove nothing if text was lost, so each piece must have left its "c". The -1
        // makes the checks below fail.
        if (!rtf::read("{\\rtf1 " + piece.repeated(pieces) + "}", doc) ||
            doc.toPlainText().count(u'c') != pieces) {
            return -1;
        }
        return int(spy.size());
    };
    const int once = changes(1);
    QVERIFY(once > 0);
    QCOMPARE(changes(50), once);
}

void TestRtfReader::picturesWithinTheirShareOfMemory() {
    // 20 pictures of 4 Mi pixels each are 80 Mi pixels: 16 fit into the
    // document's 64 Mi, the rest is shown as a small placeholder without
    // being decoded. A picture that alone is too large is never decoded either.
    const QSize gross(2048, 2048);
    // Hex data of a single colour stays small in the file, though decoded it has over 4 million
    // pixels.
    const QByteArray bild = "{\\pict\\pngblip " + pictureHex("png", gross) + "}";
    QByteArray rtf = "{\\rtf1 ";
    for (int i = 0; i < 20; ++i) {
        rtf += bild + "\\par ";
    }
    // 10 000 million pixels announced, so the size in the header alone must be enough to turn this
    // one down.
    rtf += "{\\pict\\pngblip " + pngHeaderHex(100000, 100000) + "}Ende}";
    QTextDocument doc;
    QVERIFY(rtf::read(rtf, doc));
    const QMap<QString, int> gezeigt = shownPictures(doc);
    qint64 pixel = 0;
    int ganz = 0;
    int platzhalter = 0;
    // Pictures shown whole are counted by name, placeholders by how often they are shown, as
    // several of them may share one name.
    for (auto it = gezeigt.begin(); it != gezeigt.end(); ++it) {
        const QImage img =
            doc.resource(QTextDocument::ImageResource, QUrl(it.key())).value<QImage>();
        QVERIFY(!img.isNull());
        if (img.size() == gross) {
            ++ganz;
            pixel += qint64(img.width()) * img.height();
        } else {
            QVERIFY(img.width() <= 32 && img.height() <= 32);
            platzhalter += it.value();
        }
    }
    QVERIFY(pixel <= rtf::kMaxBildPixel);
    // 16 x 4 194 304 pixels fill the 64 Mi exactly, so the limit itself is still allowed.
    QCOMPARE(ganz, 16);
    // Four of the 20 found no room, and the oversized one makes the fifth.
    QCOMPARE(platzhalter, 5);
    QVERIFY(doc.toPlainText().endsWith(u"\uFFFCEnde"_qs));
}

// The macro's main() sets up the application object that fonts and layout need. The moc file is
// included below because the class with Q_OBJECT stands in a .cpp file.
QTEST_MAIN(TestRtfReader)
#include "test_rtfreader.moc"
