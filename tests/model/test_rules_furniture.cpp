// Tests of the furniture rules: the shop's lists and purchases with their
// refusals in order, the furniture list's figures, the repair and scrolling.
#include "gastrolux/model/catalogues.h"
#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/rules_furniture.h"

#include "support/builders.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace gastrolux;
using gastrolux::test::RecordingHost;

namespace {

// The three refusals that are shown as messages. Too little money has its own box at the host and
// therefore no text here.
const QString kAuswaehlen = QStringLiteral("Sie müssen ein Möbelstück auswählen!");
const QString kMaximal60 =
    QStringLiteral("Sie können selbst mit Lager maximal 60 Möbelstücke kauften!");
const QString kErstTische = QStringLiteral(
    "Sie sollten bevor Sie Stühle kaufen erst einmal weitere Tische kaufen um Platz für die "
    "Stühle zu haben!");

/// One empty branch, the furniture catalogues and the given money.
std::unique_ptr<GameState> filiale(double geld) {
    auto s = makeGameState();
    schreibeMoebelKataloge(*s);
    // The highest branch index, so 0 means that there is one branch.
    s->FilialenAnzahl = 0;
    s->AktFiliale = 0;
    s->setGeld(geld);
    return s;
}

/// A host whose furniture refresh runs the list's own refresh, as the screen does.
class ListenHost : public RecordingHost {
public:
    // Both arguments are kept as references, so the state and the list must outlive the host.
    ListenHost(const GameState& s, MoebelListe& liste) : s_(s), liste_(liste) {}
    void geaendert(Bereich bereich) override {
        // The base class records the call first, so the log works as with a plain RecordingHost.
        RecordingHost::geaendert(bereich);
        if (bereich == Bereich::Moebel) {
            // This overwrites the list while reparieren is still running. A repair that read its
            // cost from the list afterwards would find 0.
            letzte = fillUp(s_, liste_);
        }
    }
    MoebelUebersicht letzte;

private:
    const GameState& s_;
    MoebelListe& liste_;
};

}  // namespace

// Einkauf carries a purchase from the choice of kind and tier through the listed entries to the
// chosen one, and kaufeMoebel acts on it. MoebelListe belongs to the other screen: fillUp works
// out its figures and reparieren charges them. Each test starts from a fresh branch.
class TestRulesFurniture : public QObject {
    Q_OBJECT

private slots:
    void listingFollowsKindAndTier();
    void unsetTierBecomesZeroOnlyByListingTables();
    void buyChecksInOrder_data();
    void buyChecksInOrder();
    void seventhChairAtTablesOfTwoAndFourIsRefused();
    void boughtPiecesCarryTierNameAndSeats();
    void aLoadThatChangesTheTierKeepsThePieceChosen();
    void listFiguresAndRepair();
    void repairChargesTheCostShownBeforeTheClick();
    void emptyBranchShowsNothingToRepair();
    void starWidths();
    void scrollLimits_data();
    void scrollLimits();
};

void TestRulesFurniture::listingFollowsKindAndTier() {
    auto s = filiale(1000);
    Einkauf e;
    // The tier can be chosen before the kind. There is nothing to list yet, but the tier is stored
    // and applies as soon as a kind follows.
    QVERIFY(waehleStufe(*s, e, 2).isEmpty());  // no kind chosen yet
    QCOMPARE(s->sterneStufe(), 2);

    const QStringList stuehle = waehleMoebelArt(*s, e, kMoebelWahlStuehle);
    QCOMPARE(stuehle, (QStringList{"Lederstuhl (180$)", "Grosser Lederstuhl (260$)",
                                   "Special Modern Art (420$)", "Transparent Arts (360$)"}));
    e.auswahl = 1;
    // Changing the tier lists the kind chosen before again, here chairs, without another call of
    // waehleMoebelArt.
    const QStringList tische = waehleStufe(*s, e, 0);
    QCOMPARE(tische.first(), QStringLiteral("kleiner Holzstuhl (50$)"));
    QVERIFY(!e.auswahl);  // a new list loses the chosen entry
    QCOMPARE(waehleMoebelArt(*s, e, kMoebelWahlTische).last(),
             QStringLiteral("großer Holztisch (240$)"));
}

void TestRulesFurniture::unsetTierBecomesZeroOnlyByListingTables() {
    // Sterne is saved, so when it changes from unset to 0 matters.
    auto s = filiale(1000);
    Einkauf e;
    waehleMoebelArt(*s, e, kMoebelWahlStuehle);
    // Listing chairs works with an unset tier but must not write it; only the table list below
    // turns it into the number 0.
    QVERIFY(s->Sterne.isUnset());
    waehleMoebelArt(*s, e, kMoebelWahlTische);
    QCOMPARE(s->Sterne, DynamicValue::number(0));
}

void TestRulesFurniture::buyChecksInOrder_data() {
    QTest::addColumn<int>("moebelWahl");  // 0 = never chosen
    QTest::addColumn<int>("auswahl");     // -1 = no entry chosen
    QTest::addColumn<int>("tische");      // 4-seat tables in the branch
    QTest::addColumn<int>("stuehle");
    QTest::addColumn<double>("geld");
    QTest::addColumn<QString>("meldung");  // empty = bought; "Form29" = the notice box
    QTest::addColumn<double>("geldDanach");

    // Rows that break several rules at once fix the order of the checks: choice, limit of 60,
    // money, then seats. Kind 1 is chairs and kind 2 is tables.
    QTest::newRow("no kind chosen") << 0 << -1 << 0 << 0 << 1000.0 << kAuswaehlen << 1000.0;
    QTest::newRow("no entry chosen") << 1 << -1 << 1 << 0 << 1000.0 << kAuswaehlen << 1000.0;
    // 15 tables and 45 chairs make 60 pieces. With money to spare, only the limit can refuse the
    // table.
    QTest::newRow("60 pieces, rich") << 2 << 0 << 15 << 45 << 99999.0 << kMaximal60 << 99999.0;
    // Without any money the limit is still what gets reported, so it is checked before the price.
    QTest::newRow("60 pieces, poor") << 1 << 0 << 15 << 45 << 0.0 << kMaximal60 << 0.0;
    // 14 + 45 = 59, so one more piece is allowed; the table costs 80: 1000 - 80 = 920.
    QTest::newRow("59 pieces buy the 60th") << 2 << 0 << 14 << 45 << 1000.0 << "" << 920.0;
    QTest::newRow("exactly the price") << 2 << 3 << 0 << 0 << 240.0 << "" << 0.0;
    QTest::newRow("one dollar short") << 2 << 3 << 0 << 0 << 239.0 << "Form29" << 239.0;
    // There is no table for the chair either, but 49 $ do not cover the 50 $ price, and that is
    // reported first.
    QTest::newRow("money before seats") << 1 << 0 << 0 << 0 << 49.0 << "Form29" << 49.0;
    QTest::newRow("no table, no chair") << 1 << 0 << 0 << 0 << 1000.0 << kErstTische << 1000.0;
}

void TestRulesFurniture::buyChecksInOrder() {
    QFETCH(int, moebelWahl);
    QFETCH(int, auswahl);
    QFETCH(int, tische);
    QFETCH(int, stuehle);
    QFETCH(double, geld);
    QFETCH(QString, meldung);
    QFETCH(double, geldDanach);
    auto s = filiale(geld);
    Filiale& f = s->aktFiliale();
    test::tische(f, tische);
    test::stuehle(f, stuehle);
    Einkauf e;
    // The kind must be listed before the entry is chosen, because a new list drops the choice.
    if (moebelWahl != 0) {
        waehleMoebelArt(*s, e, moebelWahl);
    }
    if (auswahl >= 0) {
        e.auswahl = auswahl;
    }
    RecordingHost host;

    const bool gekauft = kaufeMoebel(*s, e, host);

    QCOMPARE(s->geld(), geldDanach);
    QCOMPARE(gekauft, meldung.isEmpty());
    // Too little money is reported through its own call of the host, so the message list stays
    // empty in that case.
    QCOMPARE(host.zuwenigGeldBoxen, meldung == QStringLiteral("Form29") ? 1 : 0);
    if (meldung.isEmpty() || meldung == QStringLiteral("Form29")) {
        QVERIFY(host.meldungen.isEmpty());
    } else {
        QCOMPARE(host.meldungen, QStringList{meldung});
    }
    const int stueckeDanach = f.TischAnzahl + f.StuhlAnzahl;
    QCOMPARE(stueckeDanach, tische + stuehle + (gekauft ? 1 : 0));
    // The screen is refreshed after a purchase and only then; a refusal changes nothing that would
    // need it.
    QCOMPARE(host.log.contains(QStringLiteral("geaendert:Moebel")), gekauft);
}

void TestRulesFurniture::seventhChairAtTablesOfTwoAndFourIsRefused() {
    auto s = filiale(10000);
    RecordingHost host;
    Einkauf e;
    waehleMoebelArt(*s, e, kMoebelWahlTische);
    e.auswahl = 0;  // kleiner Plastiktisch, 2 seats
    QVERIFY(kaufeMoebel(*s, e, host));
    e.auswahl = 2;  // großer Plastiktisch, 4 seats
    QVERIFY(kaufeMoebel(*s, e, host));
    waehleMoebelArt(*s, e, kMoebelWahlStuehle);
    // The two tables have 2 + 4 = 6 seats, so the loop fills each of them.
    for (int i = 0; i < 6; ++i) {
        e.auswahl = 2;  // kleiner Plastikstuhl, 40 $
        QVERIFY(kaufeMoebel(*s, e, host));
    }
    QVERIFY(host.meldungen.isEmpty());
    QVERIFY(!kaufeMoebel(*s, e, host));
    // The choice survives the sixth purchase; otherwise this attempt would ask for a piece to be
    // chosen instead of for more tables.
    QCOMPARE(host.meldungen, QStringList{kErstTische});
    QCOMPARE(s->aktFiliale().StuhlAnzahl, int16_t(6));
    QCOMPARE(s->geld(), 10000.0 - 80 - 200 - 6 * 40);
}

void TestRulesFurniture::boughtPiecesCarryTierNameAndSeats() {
    auto s = filiale(10000);
    s->FilialenAnzahl = 1;
    s->AktFiliale = 1;  // purchases go to the current branch
    // Gives the chair bought below a seat, and takes index 0, so the bought table ends up at index
    // 1.
    test::tische(s->aktFiliale(), 1);
    RecordingHost host;
    Einkauf e;
    waehleStufe(*s, e, 2);
    waehleMoebelArt(*s, e, kMoebelWahlStuehle);
    e.auswahl = 0;
    QVERIFY(kaufeMoebel(*s, e, host));
    waehleMoebelArt(*s, e, kMoebelWahlTische);
    e.auswahl = 2;
    QVERIFY(kaufeMoebel(*s, e, host));

    const Filiale& f = s->Filialen[1];
    // The piece keeps the whole list entry as its name, price included.
    QCOMPARE(f.Stuehle[0].Name, QStringLiteral("Lederstuhl (180$)"));
    // The quality is the tier plus one: tier 2 gives 3. New pieces start with a condition of 100.
    QCOMPARE(f.Stuehle[0].Qualitaet, int16_t(3));
    QCOMPARE(f.Stuehle[0].Zustand, int16_t(100));
    QCOMPARE(f.Tische[1].Name, QStringLiteral("kleiner Glastisch (480$)"));
    QCOMPARE(f.Tische[1].Qualitaet, int16_t(3));
    QCOMPARE(f.Tische[1].Zustand, int16_t(100));
    QCOMPARE(f.Tische[1].Plaetze, int16_t(2));
    // Branch 0 must stay empty, which shows that the purchase follows AktFiliale.
    QCOMPARE(s->Filialen[0].StuhlAnzahl + s->Filialen[0].TischAnzahl, 0);
    QCOMPARE(s->geld(), 10000.0 - 180 - 480);
}

void TestRulesFurniture::aLoadThatChangesTheTierKeepsThePieceChosen() {
    // The list shows the cheap tables; a load sets "3 Sterne" before "Kaufen".
    auto s = filiale(10000);
    RecordingHost host;
    Einkauf e;
    waehleMoebelArt(*s, e, kMoebelWahlTische);
    e.auswahl = 1;
    QVERIFY(!listeVeraltet(*s, e));
    // Written straight into the state, as a load does, so the entries in e still belong to tier 0.
    s->Sterne = DynamicValue::number(2);
    QVERIFY(listeVeraltet(*s, e));
    // The tier shown follows the state at once, while the list lags behind until it is built
    // again.
    QCOMPARE(angezeigteStufe(*s), 2);
    // The purchase goes by the tier the list was built for, so the player gets the name, quality,
    // seats and price that were on show, not those of the third tier.
    QVERIFY(kaufeMoebel(*s, e, host));
    const Tisch& t = s->aktFiliale().Tische[0];
    QCOMPARE(t.Name, e.eintraege[1]);
    QCOMPARE(t.Qualitaet, int16_t(1));
    QCOMPARE(t.Plaetze, s->TischKatalog[0].Plaetze[1]);
    QCOMPARE(s->geld(), 10000 - parseZahl(s->TischKatalog[0].Preis[1]).value_or(0));
    // Listing again brings the list in line with the tier and drops the choice.
    listeMoebel(*s, e);
    QVERIFY(!listeVeraltet(*s, e));
    QVERIFY(!e.auswahl);
    // Only the first words are compared, because a list entry carries the price behind the name.
    QCOMPARE(e.eintraege.first().section(QLatin1Char(' '), 0, 0),
             s->TischKatalog[2].Bezeichnung[0].section(QLatin1Char(' '), 0, 0));
}

void TestRulesFurniture::listFiguresAndRepair() {
    auto s = filiale(100);
    Filiale& f = s->aktFiliale();
    test::tisch(f, 1, 4);
    test::tisch(f, 1, 2);
    test::stuehle(f, 2);
    f.Stuehle[0].Zustand = 90;
    f.Stuehle[1].Zustand = 75;
    f.Stuehle[1].Name = QStringLiteral("zweiter Stuhl");
    // The cost of a piece is 100 minus its condition: 100 - (-2) = 102.
    f.Tische[1].Zustand = -2;  // wear has no lower bound: this table alone costs 102
    f.Tische[1].Qualitaet = 2;
    MoebelListe liste;

    const MoebelUebersicht u = fillUp(*s, liste);
    QCOMPARE(u.plaetzeText, QStringLiteral("Plätze für Stühle an den Tischen:6"));
    QCOMPARE(u.stuehleText, QStringLiteral("Anzahl Stühle: 2"));
    // Checked before the rows are indexed. The chairs take rows 0 and 1, the tables rows 2 and 3.
    QCOMPARE(u.zeilen.size(), size_t(4));
    QCOMPARE(u.zeilen[1].name, QStringLiteral("zweiter Stuhl"));  // chairs first
    QCOMPARE(u.zeilen[1].zustandText, QStringLiteral("75"));
    QCOMPARE(u.zeilen[3].name, QStringLiteral("Tisch"));
    QCOMPARE(u.zeilen[3].sterne, 70);  // two stars
    // The chairs cost 10 + 25 = 35, the first table nothing and the second 102, together 137.
    QCOMPARE(u.kosten, 35 + 102);
    QCOMPARE(u.kostenText, QStringLiteral("Reparaturkosten: 137 $"));
    QVERIFY(u.reparierenSichtbar);

    ListenHost host(*s, liste);
    double geldBeiMeldung = 0;
    host.beiMeldung = [&](const QString&) { geldBeiMeldung = s->geld(); };
    reparieren(*s, liste, host);

    // 100 - 137 = -37: a repair may put the player in debt, unlike a purchase.
    QCOMPARE(s->geld(), -37.0);  // no money test
    QCOMPARE(geldBeiMeldung, -37.0);
    QCOMPARE(host.meldungen, QStringList{QStringLiteral("Alle Möbel wurden für 137 $ repariert")});
    // The refresh comes before the message, and the money has already been taken when the message
    // appears.
    QCOMPARE(host.log.first(), QStringLiteral("geaendert:Moebel"));
    QVERIFY(!host.letzte.reparierenSichtbar);
    QVERIFY(host.letzte.kostenText.isEmpty());
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(f.Stuehle[i].Zustand, int16_t(100));
        QCOMPARE(f.Tische[i].Zustand, int16_t(100));
    }
}

void TestRulesFurniture::repairChargesTheCostShownBeforeTheClick() {
    auto s = filiale(500);
    Filiale& f = s->aktFiliale();
    test::tische(f, 1);
    test::stuehle(f, 2);
    f.Stuehle[0].Zustand = 90;
    f.Stuehle[1].Zustand = 75;
    MoebelListe liste;
    // Filling the list fixes the cost that the player sees; the repair must charge this amount.
    QCOMPARE(fillUp(*s, liste).kosten, 35);
    // The refresh inside the repair finds nothing to repair; the 35 stay.
    ListenHost host(*s, liste);
    reparieren(*s, liste, host);
    // 500 - 35 = 465. A cost read after the refresh would be 0 and leave 500.
    QCOMPARE(s->geld(), 465.0);
    QCOMPARE(host.meldungen, QStringList{QStringLiteral("Alle Möbel wurden für 35 $ repariert")});
}

void TestRulesFurniture::emptyBranchShowsNothingToRepair() {
    auto s = filiale(0);
    MoebelListe liste;
    const MoebelUebersicht u = fillUp(*s, liste);
    QCOMPARE(u.stuehleText, QStringLiteral("Anzahl Stühle: 0"));
    QCOMPARE(u.plaetzeText, QStringLiteral("Plätze für Stühle an den Tischen:0"));
    QVERIFY(u.zeilen.empty());
    QCOMPARE(u.kosten, 0);
    // With nothing to repair the cost line is empty instead of showing 0 $, and the button is
    // hidden; the seat and chair lines still show their zeros.
    QVERIFY(u.kostenText.isEmpty());
    QVERIFY(!u.reparierenSichtbar);
}

void TestRulesFurniture::starWidths() {
    // The widths are fixed values, not multiples of the first: two stars take 70, not 58. A
    // quality of 0 shows no star.
    QCOMPARE(sternBreite(1), 29);
    QCOMPARE(sternBreite(2), 70);
    QCOMPARE(sternBreite(3), 110);
    QCOMPARE(sternBreite(0), 0);
}

void TestRulesFurniture::scrollLimits_data() {
    QTest::addColumn<bool>("runter");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("ende");  // top after holding the arrow for a long time
    QTest::newRow("10 rows do not scroll down") << true << 10 << 0 << 0;
    // The top goes negative as the list moves up. The limit grows with the rows: 40 more rows,
    // from 20 to 60, allow 960 more, which is 24 a row.
    QTest::newRow("20 rows stop at -170") << true << 20 << 0 << -170;
    QTest::newRow("60 rows") << true << 60 << 0 << -1130;
    QTest::newRow("up stops at 0") << false << 20 << -170 << 0;
    QTest::newRow("up at 0 stays") << false << 20 << 0 << 0;
}

void TestRulesFurniture::scrollLimits() {
    QFETCH(bool, runter);
    QFETCH(int, zeilen);
    QFETCH(int, start);
    QFETCH(int, ende);
    int top = start;
    // Far more steps than needed: at 5 a step, the longest way of 1130 takes 226. The rest check
    // that the position stays at its limit.
    for (int i = 0; i < 1000; ++i) {
        top = runter ? scrolleRunter(top, zeilen) : scrolleHoch(top);
    }
    QCOMPARE(top, ende);
    // Rows that do not move are left out, since their first step is 0 and not 5.
    if (runter && ende != start) {
        QCOMPARE(scrolleRunter(start, zeilen), start - 5);  // in steps of 5
    }
}

QTEST_GUILESS_MAIN(TestRulesFurniture)
#include "test_rules_furniture.moc"
