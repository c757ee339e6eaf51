// End-of-game summary: the company's figures and the points.
#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/rules_score.h"

#include <QtTest>

using namespace gastrolux;

namespace {

// Checks the closing summary from hand-filled branches through the calculated figures to the
// German texts. Each test builds a fresh game state, sets the date and the branch count, fills
// slots with setzeFiliale and passes the state to berechneFirmenerfolg. Two of the three tests
// also turn the result into texts with firmenerfolgTexte. Branch and staff counts are stored as
// the index of the last used entry, so 0 means one and -1 means none.
void setzeFiliale(Filiale& f, int angestellte, int stuehle, int tische, int kunden) {
    // Three employees are stored as 2; chairs, tables and customers are plain counts.
    f.AngestelltenAnzahl = static_cast<int16_t>(angestellte - 1);
    f.StuhlAnzahl = static_cast<int16_t>(stuehle);
    f.TischAnzahl = static_cast<int16_t>(tische);
    f.Kunden = static_cast<int16_t>(kunden);
}

}  // namespace

class TestRulesScore : public QObject {
    Q_OBJECT

private slots:
    void beispielAus2003();
    void punkteNachJahr_data();
    void punkteNachJahr();
    void ohneFiliale();
};

void TestRulesScore::beispielAus2003() {
    auto s = makeGameState();
    s->Datum = QDate(2003, 5, 10);
    s->FilialenAnzahl = 1;
    setzeFiliale(s->Filialen[0], 3, 10, 3, 650);
    setzeFiliale(s->Filialen[1], 4, 5, 2, 720);
    // A slot beyond the last branch holds leftovers that must not count.
    setzeFiliale(s->Filialen[2], 9, 40, 10, 5000);

    const Firmenerfolg e = berechneFirmenerfolg(*s);
    QCOMPARE(e.filialen, int64_t(2));
    QCOMPARE(e.angestellte, int64_t(7));
    QCOMPARE(e.moebel, int64_t(20));
    QCOMPARE(e.kunden, int64_t(1370));
    QCOMPARE(e.spielzeit, int64_t(4));
    // The value fits 2 branches * (20 + 1) for furniture * (7 + 1) for staff * 2 periods = 672,
    // where four years of play make two periods.
    QCOMPARE(e.punkte, int64_t(672));

    const FirmenerfolgTexte t = firmenerfolgTexte(e);
    QCOMPARE(t.filialen, QStringLiteral("Anzahl Filialen: 2"));
    QCOMPARE(t.angestellte, QStringLiteral("Anzahl aller Angestellten: 7"));
    QCOMPARE(t.moebel, QStringLiteral("Anzahl aller Möbel: 20"));
    QCOMPARE(t.kunden, QStringLiteral("Durchschnittliche Kundenzahl aller Filialen :1370"));
    QCOMPARE(t.spielzeit, QStringLiteral("Spielzeit: 4 Jahre"));
    QCOMPARE(t.punkte, QStringLiteral("Sie haben 672 Punkte erzielt!"));
}

void TestRulesScore::punkteNachJahr_data() {
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<int>("spielzeit");
    QTest::addColumn<int>("punkte");
    // One branch with 2 employees and 3 pieces of furniture: 1 * 4 * 3 = 12 per period.
    QTest::newRow("erster Tag") << QDate(2000, 3, 1) << 1 << 0;
    QTest::newRow("Silvester 2000") << QDate(2000, 12, 31) << 1 << 0;
    // Playing time is the year minus 1999, and a period takes two of those years: 2 / 2 and 3 / 2
    // both give one period, 6 / 2 gives three.
    QTest::newRow("2001") << QDate(2001, 1, 1) << 2 << 12;
    QTest::newRow("2002, Monate zählen nicht") << QDate(2002, 11, 30) << 3 << 12;
    QTest::newRow("2005") << QDate(2005, 6, 1) << 6 << 36;
}

void TestRulesScore::punkteNachJahr() {
    QFETCH(QDate, datum);
    QFETCH(int, spielzeit);
    QFETCH(int, punkte);
    auto s = makeGameState();
    s->Datum = datum;
    s->FilialenAnzahl = 0;
    setzeFiliale(s->Filialen[0], 2, 2, 1, 650);
    const Firmenerfolg e = berechneFirmenerfolg(*s);
    QCOMPARE(e.spielzeit, int64_t(spielzeit));
    QCOMPARE(e.punkte, int64_t(punkte));
}

// By 2006 three periods have passed, so the zero score must come from the missing branch and not
// from the date.
void TestRulesScore::ohneFiliale() {
    auto s = makeGameState();
    s->Datum = QDate(2006, 1, 1);
    s->FilialenAnzahl = -1;
    setzeFiliale(s->Filialen[0], 5, 10, 3, 4000);  // e.g. after a cheat on slot 0
    const FirmenerfolgTexte t = firmenerfolgTexte(berechneFirmenerfolg(*s));
    QCOMPARE(t.filialen, QStringLiteral("Anzahl Filialen: 0"));
    QCOMPARE(t.angestellte, QStringLiteral("Anzahl aller Angestellten: 0"));
    QCOMPARE(t.moebel, QStringLiteral("Anzahl aller Möbel: 0"));
    QCOMPARE(t.kunden, QStringLiteral("Durchschnittliche Kundenzahl aller Filialen :0"));
    QCOMPARE(t.punkte, QStringLiteral("Sie haben 0 Punkte erzielt!"));
}

QTEST_GUILESS_MAIN(TestRulesScore)
#include "test_rules_score.moc"
