// Bank: deposit and loan actions, the screen's amount and term steps, the
// loan rate and the texts of the pages and the side panel.
#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/rules_bank.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace gastrolux;
using gastrolux::test::RecordingHost;

namespace {

// Builds a state with the given cash; everything else keeps what makeGameState sets, so a test
// writes only the fields its case depends on.
std::unique_ptr<GameState> spiel(double geld) {
    auto s = makeGameState();
    s->setGeld(geld);
    return s;
}

// The refusals are compared as whole strings, so a changed word or sign in the rules' text fails
// the tests that use them.
const QString kDepotZuTeuer = QStringLiteral("Sie haben nicht genug Geld");
const QString kRueckzahlungZuTeuer =
    QStringLiteral("Sie haben nicht genug Geld um den Kredit zurück zu zahlen!");

}  // namespace

// Each slot builds its own state and, where an action is tested, its own RecordingHost, so the
// slots can run in any order. BankWerte holds the amounts and the term chosen on the screen,
// GameState holds the contracts and the cash; the actions read the first and write the second. A
// slot named like a test with _data added supplies its rows, and Qt Test runs the test once for
// each row.
class TestRulesBank : public QObject {
    Q_OBJECT

private slots:
    void kreditZins_data();
    void kreditZins();
    void kreditBetragStufen();
    void festgeldBetragStufen_data();
    void festgeldBetragStufen();
    void laufzeiten();
    void festgeldHauptweg();
    void festgeldMitGenauDemBetrag();
    void festgeldZuTeuer();
    void kreditAufnehmenUndZurueckzahlen();
    void kreditZurueckzahlenZuTeuer();
    void zweiKrediteSummieren();
    void laufendeVertraegeSindFest();
    void seitenleiste();
};

void TestRulesBank::kreditZins_data() {
    // The column names and types must match the QFETCH lines of kreditZins, or the fetch fails at
    // run time.
    QTest::addColumn<int>("betrag");
    QTest::addColumn<double>("zins");
    QTest::addColumn<QString>("label");
    // The rates are written out because no fixed step gives them: 0.1 less for each further 1000 $
    // fits 1000 and 2000, but would give 7.1 at 9000 instead of 7.0.
    QTest::newRow("1000") << 1000 << 7.9 << "7,9 %";
    QTest::newRow("2000") << 2000 << 7.8 << "7,8 %";
    // A whole rate is shown without a decimal place, "7 %" and not "7,0 %"; the other labels use a
    // decimal comma.
    QTest::newRow("9000") << 9000 << 7.0 << "7 %";
    QTest::newRow("15000") << 15000 << 6.3 << "6,3 %";
    QTest::newRow("20000") << 20000 << 5.8 << "5,8 %";
}

void TestRulesBank::kreditZins() {
    QFETCH(int, betrag);
    QFETCH(double, zins);
    QFETCH(QString, label);
    // QCOMPARE allows doubles a tiny relative difference, so a rate that is computed need not
    // match the literal bit for bit.
    QCOMPARE(kreditZinsFuer(betrag), zins);
    auto s = spiel(0);
    BankWerte w;
    w.kreditBetrag = betrag;
    // No loan is running in this state, so the page shows the amount chosen in w and the rate that
    // goes with it.
    const KreditSeite seite = kreditSeite(*s, w);
    QCOMPARE(seite.zins, label);
    QCOMPARE(seite.betrag, QString::number(betrag) + QStringLiteral(" $"));
}

void TestRulesBank::kreditBetragStufen() {
    auto s = spiel(0);
    BankWerte w;
    // The default amount is 2000 and a step is 500, so one step down gives 1500.
    kreditBetragAendern(*s, w, -1);
    QCOMPARE(w.kreditBetrag, 1500);
    kreditBetragAendern(*s, w, -1);
    // The second step reaches the minimum of 1000; this third one must change nothing.
    kreditBetragAendern(*s, w, -1);
    QCOMPARE(w.kreditBetrag, 1000);
    QCOMPARE(kreditSeite(*s, w).zins, QStringLiteral("7,9 %"));

    // Set directly to one step below the maximum: the first step reaches 20000, the second must
    // stay there.
    w.kreditBetrag = 19500;
    kreditBetragAendern(*s, w, +1);
    kreditBetragAendern(*s, w, +1);
    QCOMPARE(w.kreditBetrag, 20000);
    QCOMPARE(kreditSeite(*s, w).zins, QStringLiteral("5,8 %"));
}

void TestRulesBank::festgeldBetragStufen_data() {
    QTest::addColumn<int>("vorher");
    QTest::addColumn<int>("schritt");
    QTest::addColumn<int>("nachher");
    // The column holds int, so the enum values are converted here and turned back in
    // festgeldBetragStufen.
    const int mg = int(FestgeldSchritt::MinusGross), m = int(FestgeldSchritt::Minus),
              p = int(FestgeldSchritt::Plus), pg = int(FestgeldSchritt::PlusGross);
    QTest::newRow("< bei 1000 bleibt") << 1000 << m << 1000;
    QTest::newRow("< bei 2000") << 2000 << m << 1000;
    // The large step is 20000. From 20000 it would end at 0, below the minimum of 1000, and is
    // then dropped whole; the amount is not cut to 1000.
    QTest::newRow("<< bei 20000 bleibt") << 20000 << mg << 20000;
    // The smallest amount from which the large step down works: 21000 - 20000 = 1000, exactly the
    // minimum.
    QTest::newRow("<< bei 21000") << 21000 << mg << 1000;
    QTest::newRow(">") << 2000 << p << 3000;
    // Unlike the loan amount, the deposit is not capped here: 95000 + 20000 = 115000.
    QTest::newRow(">> ohne Obergrenze") << 95000 << pg << 115000;
}

void TestRulesBank::festgeldBetragStufen() {
    QFETCH(int, vorher);
    QFETCH(int, schritt);
    QFETCH(int, nachher);
    auto s = spiel(0);
    BankWerte w;
    w.festgeldBetrag = vorher;
    festgeldBetragAendern(*s, w, FestgeldSchritt(schritt));
    QCOMPARE(w.festgeldBetrag, nachher);
    QCOMPARE(festgeldSeite(*s, w).betrag, QString::number(nachher) + QStringLiteral(" $"));
}

void TestRulesBank::laufzeiten() {
    // The three lists run in parallel and are indexed by the term's index, 0 for 6 months up to 4
    // for 36 months.
    const QStringList namen{"6 Monate", "12 Monate", "18 Monate", "24 Monate", "36 Monate"};
    const QStringList angezeigt{"3,2 %", "3,8 %", "4,3 %", "4,9 %", "5,3 %"};
    // A contract stores the shown rate rounded to a whole number: 3,8 % becomes 4, and so does 4,3
    // %.
    const QList<int> gespeichert{3, 4, 4, 5, 5};
    auto s = spiel(0);
    BankWerte w;
    // A fresh BankWerte starts on the second term, index 1.
    QCOMPARE(festgeldSeite(*s, w).laufzeit, QStringLiteral("12 Monate"));
    // Stepping forward from the first term visits every term and wraps back.
    w.festgeldLaufzeit = 0;
    // One pass more than there are terms: in the last one k is 0 again, which checks the wrap from
    // 36 back to 6 months.
    for (int i = 0; i <= kLaufzeiten; ++i) {
        const int k = i % kLaufzeiten;
        const FestgeldSeite seite = festgeldSeite(*s, w);
        QCOMPARE(seite.laufzeit, namen[k]);
        QCOMPARE(seite.zins, angezeigt[k]);
        QCOMPARE(laufzeitZinsGespeichert(w.festgeldLaufzeit), gespeichert[k]);
        festgeldLaufzeitAendern(*s, w, +1);
    }
    // Stepping back from the first term must wrap to the last one instead of reaching index -1.
    w.festgeldLaufzeit = 0;
    festgeldLaufzeitAendern(*s, w, -1);
    QCOMPARE(festgeldSeite(*s, w).laufzeit, QStringLiteral("36 Monate"));
}

void TestRulesBank::festgeldHauptweg() {
    auto s = spiel(6000);
    // A total from earlier deposits, so that 3000 below proves that the new 2000 is added and does
    // not replace it.
    s->FestgeldSumme = 1000;
    RecordingHost host;
    BankWerte w;  // 2000 $ for 12 months
    QVERIFY(festgeldAnlegen(*s, w, host));
    QVERIFY(host.meldungen.isEmpty());
    // The whole log is compared: a deposit that goes through causes one refresh and nothing else.
    QCOMPARE(host.log, QStringList{"geaendert:Bank"});
    QCOMPARE(s->geld(), 4000.0);
    QCOMPARE(s->FestgeldWert, 2000);
    QCOMPARE(s->FestgeldSumme, 3000.0);
    // The page offers 3,8 % for 12 months, but the contract holds the rounded 4.
    QCOMPARE(s->FestgeldZins, 4);
    QCOMPARE(int(s->FestgeldMonate), 12);

    // Two bookings later the page shows the value and the profit over the principal.
    s->FestgeldWert = 2163;
    s->FestgeldMonate = 10;
    const FestgeldSeite seite = festgeldSeite(*s, w);
    QVERIFY(!seite.knoepfe);
    QCOMPARE(seite.laufzeit, QStringLiteral("Noch 10 Monate"));
    // The profit is 2163 - 2000. The principal cannot come from FestgeldSumme, which is 3000 here
    // and also counts the earlier deposit.
    QCOMPARE(seite.status,
             QStringLiteral("Wert der angelegten Summe: 2163 $\nBisheriger Gewinn: 163 $"));

    // FestgeldWert still holds 2163, so the remaining months alone decide whether a deposit is
    // running. At 0 the page offers the buttons and the chosen term again.
    s->FestgeldMonate = 0;  // paid out
    const FestgeldSeite danach = festgeldSeite(*s, w);
    QVERIFY(danach.knoepfe);
    QVERIFY(danach.status.isEmpty());
    QCOMPARE(danach.laufzeit, QStringLiteral("12 Monate"));
}

// Covers the boundary of the money test, where the cash equals the amount, and with index 4 the
// last term: 36 months, with 5,3 % stored as 5.
void TestRulesBank::festgeldMitGenauDemBetrag() {
    auto s = spiel(1000);
    RecordingHost host;
    BankWerte w;
    w.festgeldBetrag = 1000;
    w.festgeldLaufzeit = 4;
    QVERIFY(festgeldAnlegen(*s, w, host));
    QCOMPARE(s->geld(), 0.0);
    QCOMPARE(s->FestgeldZins, 5);
    QCOMPARE(int(s->FestgeldMonate), 36);
}

void TestRulesBank::festgeldZuTeuer() {
    // Half a dollar short of the default 2000 $. Cash rounded to whole dollars before the test
    // would wrongly be enough.
    auto s = spiel(1999.5);
    RecordingHost host;
    BankWerte w;
    QVERIFY(!festgeldAnlegen(*s, w, host));
    QCOMPARE(host.meldungen, QStringList{kDepotZuTeuer});
    QVERIFY(!host.log.contains("geaendert:Bank"));
    // A refusal must leave the cash and each deposit field as they were; a partly written contract
    // would count as a running one.
    QCOMPARE(s->geld(), 1999.5);
    QCOMPARE(s->FestgeldWert, 0);
    QCOMPARE(s->FestgeldSumme, 0.0);
    QCOMPARE(int(s->FestgeldMonate), 0);
}

void TestRulesBank::kreditAufnehmenUndZurueckzahlen() {
    auto s = spiel(6000.75);
    s->AnBankGezahlt = DynamicValue::number(468);  // from an earlier loan
    RecordingHost host;
    double geldBeiMeldung = 0;
    DynamicValue zinsBeiMeldung;
    // The hook runs while the message is being shown, so it captures the state between the steps
    // of kreditAufnehmen, which the final values cannot reveal.
    host.beiMeldung = [&](const QString&) {
        geldBeiMeldung = s->geld();
        zinsBeiMeldung = s->KreditZins;
    };
    BankWerte w;
    QVERIFY(kreditAufnehmen(*s, w, host));
    QCOMPARE(host.meldungen,
             QStringList{"Sie haben einen Kredit in Höhe von 2000 $ augenommen! Sie sollten ihn "
                         "möglichst schnell zurückzahlen."});
    // The rate is set before the message, the money moves after it.
    QCOMPARE(zinsBeiMeldung, DynamicValue::text("7,8"));
    QCOMPARE(geldBeiMeldung, 6000.75);
    QCOMPARE(s->geld(), 8000.0);  // the cents are dropped
    // The rate is stored as text with a decimal comma, not as a number, so code that reads
    // KreditZins must cope with both kinds.
    QCOMPARE(s->KreditZins, DynamicValue::text("7,8"));
    // A new loan starts its own count of payments, so the 468 are gone.
    QCOMPARE(s->AnBankGezahlt, DynamicValue::number(0));
    QCOMPARE(s->KreditSumme, 2000.0);
    QCOMPARE(host.log.last(), QStringLiteral("geaendert:Bank"));

    KreditSeite seite = kreditSeite(*s, w);
    QVERIFY(!seite.aufnehmen);
    QVERIFY(seite.zurueckzahlen);
    QCOMPARE(seite.status, QStringLiteral("Sie haben bisher 0 $ an die Bank gezahlt."));
    s->AnBankGezahlt = DynamicValue::number(156);
    QCOMPARE(kreditSeite(*s, w).status,
             QStringLiteral("Sie haben bisher 156 $ an die Bank gezahlt."));

    // Repaying with exactly the principal in cash is allowed and leaves 0 $.
    s->setGeld(2000);
    // The entries from taking the loan must go, since the log is compared as a whole after the
    // repayment.
    host.log.clear();
    QVERIFY(kreditZurueckzahlen(*s, w, host));
    QCOMPARE(s->geld(), 0.0);
    // Compared through toNumber, so it does not matter whether the 0 is kept as text or as a
    // number. A rate of 0 means that no loan is running.
    QCOMPARE(s->KreditZins.toNumber(), 0.0);
    // The full 2000 were due although 156 had been paid before, and repaying keeps that count;
    // taking the next loan resets it.
    QCOMPARE(s->AnBankGezahlt, DynamicValue::number(156));
    QCOMPARE(host.log, QStringList{"geaendert:Bank"});
    seite = kreditSeite(*s, w);
    QVERIFY(seite.aufnehmen);
    QVERIFY(!seite.zurueckzahlen);
    QVERIFY(seite.status.isEmpty());
}

void TestRulesBank::kreditZurueckzahlenZuTeuer() {
    auto s = spiel(1999.99);
    // The rate alone marks a loan as running. Its principal is the 2000 in w, so the cash is one
    // cent short.
    s->KreditZins = DynamicValue::text("7,8");
    RecordingHost host;
    BankWerte w;
    QVERIFY(!kreditZurueckzahlen(*s, w, host));
    QCOMPARE(host.meldungen, QStringList{kRueckzahlungZuTeuer});
    QVERIFY(!host.log.contains("geaendert:Bank"));
    QCOMPARE(s->geld(), 1999.99);
    QCOMPARE(s->KreditZins, DynamicValue::text("7,8"));
}

void TestRulesBank::zweiKrediteSummieren() {
    auto s = spiel(500);
    RecordingHost host;
    BankWerte w;
    QVERIFY(kreditAufnehmen(*s, w, host));
    QVERIFY(kreditZurueckzahlen(*s, w, host));
    // The amount can be changed here only because the first loan has been repaid.
    kreditBetragAendern(*s, w, +1);
    QVERIFY(kreditAufnehmen(*s, w, host));
    QCOMPARE(s->KreditSumme, 4500.0);
    QCOMPARE(s->KreditZins, DynamicValue::text("7,7"));
    // 500 + 2000 - 2000 + 2500 = 3000, while KreditSumme adds up both loans and is not lowered by
    // the repayment.
    QCOMPARE(s->geld(), 3000.0);
}

void TestRulesBank::laufendeVertraegeSindFest() {
    // A running loan's principal and a running deposit are what the screen holds:
    // the steps and a second contract must leave them alone.
    auto s = spiel(50000);
    RecordingHost host;
    BankWerte w;
    QVERIFY(kreditAufnehmen(*s, w, host));
    QVERIFY(festgeldAnlegen(*s, w, host));
    // A copy taken after both contracts began, to compare with the amounts and the term after the
    // steps.
    const BankWerte vorher = w;
    const double geld = s->geld();

    kreditBetragAendern(*s, w, +1);
    festgeldBetragAendern(*s, w, FestgeldSchritt::Plus);
    festgeldLaufzeitAendern(*s, w, +1);
    QCOMPARE(w.kreditBetrag, vorher.kreditBetrag);
    QCOMPARE(w.festgeldBetrag, vorher.festgeldBetrag);
    QCOMPARE(w.festgeldLaufzeit, vorher.festgeldLaufzeit);

    // A value other than 0, so that a refused loan which still reset the count would be noticed.
    s->AnBankGezahlt = DynamicValue::number(156);
    QVERIFY(!kreditAufnehmen(*s, w, host));
    QVERIFY(!festgeldAnlegen(*s, w, host));
    QCOMPARE(s->geld(), geld);
    QCOMPARE(s->AnBankGezahlt, DynamicValue::number(156));
    QCOMPARE(s->KreditSumme, 2000.0);
    QCOMPARE(s->FestgeldSumme, 2000.0);

    // With the rate at 0 there is no loan to repay, and repaying must be refused however much cash
    // there is.
    s->KreditZins = DynamicValue::number(0);
    QVERIFY(!kreditZurueckzahlen(*s, w, host));
    QCOMPARE(s->geld(), geld);
}

void TestRulesBank::seitenleiste() {
    auto s = spiel(0);
    s->KreditSumme = 4500;
    // Half a dollar shows that the panel keeps decimals and writes them with a comma, while the
    // whole 4500 gets none.
    s->KreditVerlust = 312.5;
    const BankSummen summen = bankSummen(*s);
    QCOMPARE(summen.kreditSumme, QStringLiteral("Gesamte Summe ihrer Kreditaufnahmen: 4500 $"));
    QCOMPARE(summen.kreditVerlust,
             QStringLiteral("Gesamter Verlust durch Kreditrückzahlungen: 312,5 $"));
    // With no deposit so far the line still appears, with 0 $, instead of being empty.
    QCOMPARE(summen.festgeldSumme,
             QStringLiteral("Gesamte Summe ihrer angelegten Festgelder: 0 $"));
}

// Creates a main with a QCoreApplication, so the tests run without a display. The moc file must
// follow because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestRulesBank)
#include "test_rules_bank.moc"
