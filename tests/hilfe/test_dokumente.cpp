// The topic search of the online help, which counts every paragraph end as
// CR LF, and the two documents the game ships: each online-help search text
// lands on its heading, and both documents read as RTF.
#include "hilfe/rtf/rtfreader.h"
#include "hilfe/rtf/topicsearch.h"

#include <QFile>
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

}  // namespace

class TestDokumente : public QObject {
    Q_OBJECT

private slots:
    void suche_data();
    void suche();
    void themenLandenAufIhrerUeberschrift_data();
    void themenLandenAufIhrerUeberschrift();
    void tutorial();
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
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("ueberschrift");
    QTest::newRow("Stadt") << u"Stadtübersicht"_qs << -1 << u"Stadtübersicht"_qs;
    QTest::newRow("Speisekarte") << u"Speisekarte\r\n"_qs << -5 << u"Speisekarte"_qs;
    QTest::newRow("Arbeitsmarkt") << u"Arbeitsmarkt"_qs << -1 << u"Arbeitsmarkt"_qs;
    QTest::newRow("Angestellte") << u"Personalübersicht"_qs << -1 << u"Personalübersicht"_qs;
    QTest::newRow("Einrichtung") << u"Einrichtung"_qs << -1 << u"Einrichtung"_qs;
    QTest::newRow("Lagerzuteilung") << u"Lager einrichten\r\n"_qs << -1 << u"Lager einrichten"_qs;
    QTest::newRow("Trends") << u"Trends"_qs << -1 << u"Trends"_qs;
    QTest::newRow("Filialenübersicht")
        << u"Restaurantübersicht"_qs << -1 << u"Restaurantübersicht"_qs;
    QTest::newRow("Werbung") << u"Werbung"_qs << -1 << u"Werbung"_qs;
    QTest::newRow("Bank/Aktien") << u"Bank"_qs << -1 << u"Bank"_qs;
    QTest::newRow("Optionen") << u"Optionen"_qs << -1 << u"Optionen"_qs;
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
}

void TestDokumente::tutorial() {
    QTextDocument doc;
    QVERIFY(rtf::read(dokument("tutorial.rtf"), doc));
    QCOMPARE(doc.begin().text(), u"Gastrolux-Tutorial"_qs);
    QVERIFY(doc.toPlainText().contains(u"Monat beenden"_qs));
}

QTEST_MAIN(TestDokumente)
#include "test_dokumente.moc"
