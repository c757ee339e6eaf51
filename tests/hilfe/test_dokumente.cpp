// The topic search of the online help, which counts every paragraph end as
// CR LF, and the documents the game ships: each online-help search text lands
// on its heading, in the German help and by its English name in the English
// one; the English documents have the German ones' headings, one for one; and
// the viewers open the document of the shown language, or the German one.
#include "gastrolux/lang/sprache.h"
#include "hilfe/rtf/documentchoice.h"
#include "hilfe/rtf/documentfile.h"
#include "hilfe/rtf/rtfreader.h"
#include "hilfe/rtf/topicnames.h"
#include "hilfe/rtf/topicsearch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

namespace {

QByteArray dokument(const char* name) {
    QFile f(QStringLiteral(GASTROLUX_SOURCE_DIR "/data/hilfe/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) {
        qFatal("%s missing", name);
    }
    return f.readAll();
}

/// The heading blocks of a document, as the generator writes them: a section
/// ("## ", bold, 14 pt) as "1 <text>", a sub-heading ("### ", bold, 11 pt) as
/// "2 <text>".
QStringList ueberschriften(const QTextDocument& doc) {
    QStringList liste;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextCursor c(b);
        c.movePosition(QTextCursor::NextCharacter);
        const QTextCharFormat f = c.charFormat();
        if (b.text().isEmpty() || f.fontWeight() != int(QFont::Bold) || b.blockFormat().indent() ||
            c.currentTable()) {
            continue;
        }
        if (f.fontPointSize() >= 13 && f.fontPointSize() < 17) {
            liste << u"1 "_qs + b.text();
        } else if (f.fontPointSize() >= 10.5 && f.fontPointSize() < 12) {
            liste << u"2 "_qs + b.text();
        }
    }
    return liste;
}

/// The level marks of the headings alone ("1", "2", ...).
QStringList ebenen(const QStringList& ueberschriften) {
    QStringList e;
    for (const QString& u : ueberschriften) {
        e << u.left(1);
    }
    return e;
}

/// Where a search text lands: the first heading at or up to three paragraphs
/// below the found position, empty when there is none (or nothing is found).
QString gelandetAuf(const QTextDocument& doc, const QString& text, int offset) {
    const int p = rtf::findTopic(doc, text, offset);
    if (p < 0) {
        return {};
    }
    const QStringList alle = ueberschriften(doc);
    QTextBlock b = doc.findBlock(p);
    for (int i = 0; i < 4 && b.isValid(); ++i, b = b.next()) {
        if (alle.contains(u"1 "_qs + b.text())) {
            return b.text();
        }
    }
    return {};
}

}  // namespace

class TestDokumente : public QObject {
    Q_OBJECT

private slots:
    void suche_data();
    void suche();
    void themenLandenAufIhrerUeberschrift_data();
    void themenLandenAufIhrerUeberschrift();
    void tutorial();
    void englischeDokumenteGliedernSichWieDieDeutschen_data();
    void englischeDokumenteGliedernSichWieDieDeutschen();
    void dokumentInDerGezeigtenSprache_data();
    void dokumentInDerGezeigtenSprache();
    void spracheVomAufrufEntfernt_data();
    void spracheVomAufrufEntfernt();
    void hinweisAufEnglisch();
    void cleanup();
};

void TestDokumente::suche_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("position");
    // Blocks: "Speisekarte im Satz" at 0, "" at 20, "Speisekarte" at 21, "Text" at 33.
    // As searched: "Speisekarte im Satz\r\n\r\nSpeisekarte\r\nText".
    QTest::newRow("plain text, first occurrence") << "Speisekarte" << 0 << 0;
    QTest::newRow("with line end: the heading") << "Speisekarte\r\n" << 0 << 21;
    QTest::newRow("offset back over two line ends") << "Speisekarte\r\n" << -5 << 18;
    QTest::newRow("offset into a line end") << "Text" << -1 << 32;
    QTest::newRow("offset before the start") << "Satz" << -100 << 0;
    QTest::newRow("missing") << "Lager einrichten\r\n" << -1 << -1;
    QTest::newRow("case counts") << "speisekarte" << -1 << -1;
}

void TestDokumente::suche() {
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(int, position);
    QTextDocument doc;
    doc.setPlainText("Speisekarte im Satz\n\nSpeisekarte\nText");
    QCOMPARE(rtf::findTopic(doc, text, offset), position);
}

void TestDokumente::themenLandenAufIhrerUeberschrift_data() {
    // The view table's German search texts and offsets, with the German and
    // the English heading each must find (written out here, so that a wrong
    // entry of the English list shows).
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("ueberschrift");
    QTest::addColumn<QString>("englisch");
    QTest::newRow("Stadt") << u"Stadtübersicht"_qs << -1 << u"Stadtübersicht"_qs
                           << u"City overview"_qs;
    QTest::newRow("Speisekarte") << u"Speisekarte\r\n"_qs << -5 << u"Speisekarte"_qs << u"Menu"_qs;
    QTest::newRow("Arbeitsmarkt") << u"Arbeitsmarkt"_qs << -1 << u"Arbeitsmarkt"_qs
                                  << u"Job market"_qs;
    QTest::newRow("Angestellte") << u"Personalübersicht"_qs << -1 << u"Personalübersicht"_qs
                                 << u"Staff overview"_qs;
    QTest::newRow("Einrichtung") << u"Einrichtung"_qs << -1 << u"Einrichtung"_qs
                                 << u"Furnishing"_qs;
    QTest::newRow("Lagerzuteilung")
        << u"Lager einrichten\r\n"_qs << -1 << u"Lager einrichten"_qs << u"Warehouses"_qs;
    QTest::newRow("Trends") << u"Trends"_qs << -1 << u"Trends"_qs << u"Trends"_qs;
    QTest::newRow("Filialenübersicht")
        << u"Restaurantübersicht"_qs << -1 << u"Restaurantübersicht"_qs << u"Branch overview"_qs;
    QTest::newRow("Werbung") << u"Werbung"_qs << -1 << u"Werbung"_qs << u"Advertising"_qs;
    QTest::newRow("Bank/Aktien") << u"Bank"_qs << -1 << u"Bank"_qs << u"Bank"_qs;
    QTest::newRow("Optionen") << u"Optionen"_qs << -1 << u"Optionen"_qs << u"Options"_qs;
}

void TestDokumente::themenLandenAufIhrerUeberschrift() {
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QString, ueberschrift);
    QTextDocument doc;
    QVERIFY(rtf::read(dokument("hilfe.rtf"), doc));
    const int p = rtf::findTopic(doc, text, offset);
    QVERIFY(p >= 0);
    // The caret lands at most two paragraphs above the heading, so that the
    // heading stands at the top of the view.
    QTextBlock heading = doc.findBlock(p);
    for (int i = 0; i < 3 && heading.isValid() && heading.text() != ueberschrift; ++i) {
        heading = heading.next();
    }
    QCOMPARE(heading.text(), ueberschrift);
    QTextCursor c(heading);
    c.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(c.charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(c.charFormat().fontPointSize() >= 13);

    // The same jump in the English help, through the English search text;
    // the German help keeps the German one.
    QFETCH(QString, englisch);
    QTextDocument en;
    QVERIFY(rtf::read(dokument("hilfe_en.rtf"), en));
    QCOMPARE(gelandetAuf(en, rtf::themaIn(gastrolux::Sprache::Englisch, text), offset), englisch);
    QCOMPARE(rtf::themaIn(gastrolux::Sprache::Deutsch, text), text);
}

void TestDokumente::tutorial() {
    QTextDocument doc;
    QVERIFY(rtf::read(dokument("tutorial.rtf"), doc));
    QCOMPARE(doc.begin().text(), u"Gastrolux-Tutorial"_qs);
    QVERIFY(doc.toPlainText().contains(u"Monat beenden"_qs));
}

void TestDokumente::englischeDokumenteGliedernSichWieDieDeutschen_data() {
    QTest::addColumn<QString>("deutsch");
    QTest::addColumn<QString>("englisch");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<int>("abschnitte");
    QTest::newRow("help") << "hilfe.rtf"
                          << "hilfe_en.rtf"
                          << "Gastrolux Help" << 30;
    QTest::newRow("tutorial") << "tutorial.rtf"
                              << "tutorial_en.rtf"
                              << "Gastrolux Tutorial" << 8;
}

void TestDokumente::englischeDokumenteGliedernSichWieDieDeutschen() {
    QFETCH(QString, deutsch);
    QFETCH(QString, englisch);
    QFETCH(QString, titel);
    QFETCH(int, abschnitte);
    QTextDocument de;
    QTextDocument en;
    QVERIFY(rtf::read(dokument(qPrintable(deutsch)), de));
    QVERIFY(rtf::read(dokument(qPrintable(englisch)), en));
    QCOMPARE(en.begin().text(), titel);
    const QStringList deU = ueberschriften(de);
    const QStringList enU = ueberschriften(en);
    QCOMPARE(deU.size(), abschnitte);
    // Section for section and sub-heading for sub-heading, in the same order.
    QCOMPARE(ebenen(enU), ebenen(deU));
    // Written in English: none of the German headings is left in it.
    for (const QString& u : deU) {
        QVERIFY2(u == u"1 Trends"_qs || u == u"1 Bank"_qs || !enU.contains(u), qPrintable(u));
    }
    QVERIFY(!en.toPlainText().contains(u"Monat beenden"_qs));
    QVERIFY(en.toPlainText().contains(u"End month"_qs));
}

void TestDokumente::dokumentInDerGezeigtenSprache_data() {
    QTest::addColumn<bool>("englisch");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("englischGeschrieben");
    QTest::newRow("German help") << false << "hilfe.rtf"
                                 << "hilfe.rtf" << false;
    QTest::newRow("English help") << true << "hilfe.rtf"
                                  << "hilfe_en.rtf" << true;
    QTest::newRow("English tutorial") << true << "tutorial.rtf"
                                      << "tutorial_en.rtf" << true;
    QTest::newRow("English, no English file: German") << true << "alt.rtf"
                                                      << "alt.rtf" << false;
}

void TestDokumente::dokumentInDerGezeigtenSprache() {
    QFETCH(bool, englisch);
    QFETCH(QString, name);
    QFETCH(QString, datei);
    QFETCH(bool, englischGeschrieben);
    QTemporaryDir ordner;
    for (const char* f :
         {"hilfe.rtf", "hilfe_en.rtf", "tutorial.rtf", "tutorial_en.rtf", "alt.rtf"}) {
        QFile(ordner.filePath(QString::fromLatin1(f))).open(QIODevice::WriteOnly);
    }
    if (englisch) {
        QVERIFY(gastrolux::installiereSprache(gastrolux::Sprache::Englisch,
                                              QCoreApplication::applicationDirPath()));
    }
    const rtf::Dokumentwahl wahl = rtf::dokumentInSprache(ordner.path(), name);
    QCOMPARE(wahl.pfad, ordner.filePath(datei));
    QCOMPARE(wahl.sprache == gastrolux::Sprache::Englisch, englischGeschrieben);
}

void TestDokumente::spracheVomAufrufEntfernt_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QStringList>("rest");
    QTest::newRow("none") << QStringList{} << QStringList{};
    QTest::newRow("tutorial") << QStringList{"t"} << QStringList{"t"};
    QTest::newRow("language after") << QStringList{"t", "--sprache", "en"} << QStringList{"t"};
    QTest::newRow("language before") << QStringList{"--sprache", "de", "t"} << QStringList{"t"};
    QTest::newRow("with =") << QStringList{"--sprache=en", "t"} << QStringList{"t"};
    QTest::newRow("language alone") << QStringList{"--sprache", "en"} << QStringList{};
    QTest::newRow("switch without code") << QStringList{"t", "--sprache"} << QStringList{"t"};
    QTest::newRow("other arguments stay") << QStringList{"x", "t"} << QStringList{"x", "t"};
}

void TestDokumente::spracheVomAufrufEntfernt() {
    QFETCH(QStringList, argumente);
    QFETCH(QStringList, rest);
    QCOMPARE(rtf::ohneSprachwahl(argumente), rest);
}

void TestDokumente::hinweisAufEnglisch() {
    QVERIFY(gastrolux::installiereSprache(gastrolux::Sprache::Englisch,
                                          QCoreApplication::applicationDirPath()));
    bool gelesen = true;
    const auto doc = rtf::loadFile(QStringLiteral("/nicht/da/hilfe_en.rtf"), &gelesen);
    QVERIFY(!gelesen);
    const QString t = doc->toPlainText();
    QVERIFY2(t.startsWith(u"The document cannot be shown"_qs), qPrintable(t));
    QVERIFY2(t.contains(u"“hilfe_en.rtf” could not be read. It is missing."_qs), qPrintable(t));
}

void TestDokumente::cleanup() {
    gastrolux::installiereSprache(gastrolux::Sprache::Deutsch, QString());
}

QTEST_MAIN(TestDokumente)
#include "test_dokumente.moc"
