// Tests of the house panel's rules: offers, paging, renting and buying as a
// branch or a warehouse, and the refusals.
#include "gastrolux/model/newworld.h"
#include "gastrolux/model/rules_property.h"

#include "support/testsupport.h"

#include <QtTest>

using namespace gastrolux;
using gastrolux::test::RecordingHost;

namespace {

const QString kKuechenText =
    QStringLiteral("Sie müssen 2000$ für die Einrichtung der Küche zahlen.");
const QString kLagerGemietet = QStringLiteral(
    "Sie haben ein neues Lager gemietet. Sie können unter dem Menüpunk 'Lager zuweisen' einer "
    "Filiale ihr Lager zuweisen.");
const QString kLagerGekauft = QStringLiteral(
    "Sie haben ein neues Lager gekauft. Sie können unter dem Menüpunk 'Lager zuweisen' einer "
    "Filiale ihr Lager zuweisen.");

/// A new game in a city of six houses: 0 (marked as offered, but house 0 is
/// never listed), 1 small offer, 2 not offered, 3 large offer (rent 1203,
/// price 65402), 4 small offer, 5 not offered.
std::unique_ptr<GameState> neuesSpiel() {
    // The fixed seed makes each run start from the same world, so values that setup draws at
    // random cannot change the outcome.
    auto s = makeGameState();
    test::SeededRandom rnd(7);
    NewWorldHooks hooks;
    // Stands in for the city generator: it sets the map's start and declares six houses, and
    // returns true to report success. The houses get their contents further down.
    hooks.stadtErzeugen = [](GameState& g, QString&) {
        setzeKartenStart(g);
        // The highest house index, not the number of houses.
        g.HausAnzahl = 5;
        return true;
    };
    setupNewWorld(*s, rnd, hooks);
    // Indexed by house number: 0 is a small offer, 1 a large one, and kNichtAngeboten keeps a
    // house off the list. It is written after setupNewWorld so that it replaces whatever setup
    // left in the houses.
    const int16_t angebot[] = {0, 0, kNichtAngeboten, 1, 0, kNichtAngeboten};
    for (int i = 0; i <= 5; ++i) {
        Haus& h = s->Haeuser[i];
        h.Angebot = angebot[i];
        // Adding the house number gives each house its own figures, so a mix-up is visible; house
        // 4, for example, has rent 1004 and 2004 customers.
        h.Miete = 1000 + i;
        h.Kaufpreis = 50000 + i;
        h.Kunden = static_cast<int16_t>(2000 + i);
    }
    // Neither figure divides by 4, so the warehouse prices show what happens to the fraction.
    s->Haeuser[3].Miete = 1203;
    s->Haeuser[3].Kaufpreis = 65402;
    return s;
}

/// Scripted name dialogs that remember what they were offered.
struct Dialoge {
    // An empty optional is a cancelled dialog. The warehouse answer is a plain string, so that
    // dialog offers no way to cancel.
    std::optional<QString> restaurantAntwort = QStringLiteral("Zum Löwen");
    QString lagerAntwort = QStringLiteral("Nordlager");
    QStringList vorschlaege;
    std::function<void()> waehrendDialog;  ///< looks at the state while a dialog is open

    // The callbacks keep pointers to this object and to the host, so both must outlive the
    // returned dialogs. The answer is read when a dialog opens, and repeated calls add to the same
    // list of proposals.
    NamensDialoge fuer(RecordingHost& host) {
        NamensDialoge d;
        d.restaurantName = [this, &host](const QString& v) {
            vorschlaege << v;
            // The dialog writes into the host's log, which places it in one sequence with the
            // clock and the messages.
            host.log << QStringLiteral("dialog");
            // The hook is optional, and calling an empty std::function would throw.
            if (waehrendDialog) {
                waehrendDialog();
            }
            return restaurantAntwort;
        };
        d.lagerName = [this, &host](const QString& v) {
            vorschlaege << v;
            host.log << QStringLiteral("dialog");
            if (waehrendDialog) {
                waehrendDialog();
            }
            return lagerAntwort;
        };
        return d;
    }
};

/// The offers with the house `haus` shown.
Angebote zeige(const GameState& s, int16_t haus, bool alsLager) {
    Angebote a;
    baueAngebote(s, a);
    a.AngebotPos = static_cast<int>(std::find(a.Angebote.begin(), a.Angebote.end(), haus) -
                                    a.Angebote.begin());
    a.alsLager = alsLager;
    return a;
}

}  // namespace

class TestRulesProperty : public QObject {
    Q_OBJECT

private slots:
    void suchenListsOffersWithoutHouseZero();
    void arrowsWrapAndResetUsage_data();
    void arrowsWrapAndResetUsage();
    void panelTextsQuarterPricesForWarehouse();
    void rentBranchChargesKitchenFeeWithoutMoneyTest();
    void rentBranchCancelledChangesNothing();
    void rentWarehouseIsFreeAndAnnouncedAfterwards();
    void buyBranch_data();
    void buyBranch();
    void buyBranchCancelledChargesNothing();
    void buyWarehouse_data();
    void buyWarehouse();
    void noOfferLeftIsRefusedEverywhere();
    void staleListCannotTakeAHouseTwice();
    void fullTablesRefuse_data();
    void fullTablesRefuse();
};

void TestRulesProperty::suchenListsOffersWithoutHouseZero() {
    auto s = neuesSpiel();
    RecordingHost host;
    Angebote a;
    // Position and usage start with leftovers, so the checks below prove that a new search resets
    // both.
    a.AngebotPos = 2;
    a.alsLager = true;
    const auto h = suchen(*s, a, host);
    // House 0 is missing although its entry reads as a small offer; houses 2 and 5 are missing
    // because they are not offered.
    QCOMPARE(a.Angebote, (std::vector<int16_t>{1, 3, 4}));
    QCOMPARE(a.AngebotAnzahl(), 3);
    QCOMPARE(a.AngebotPos, 0);
    QCOMPARE(h, std::optional<int16_t>(1));
    QVERIFY(!a.alsLager);
    QVERIFY(host.meldungen.isEmpty());
}

void TestRulesProperty::arrowsWrapAndResetUsage_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("vorwaerts");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("haus");
    // The list is {1, 3, 4}, so the positions 0, 1 and 2 stand for those houses, and each row
    // checks the position and the house together.
    QTest::newRow("right from first") << 0 << true << 1 << 3;
    QTest::newRow("right from last wraps") << 2 << true << 0 << 1;
    QTest::newRow("left from first wraps") << 0 << false << 2 << 4;
    QTest::newRow("left from middle") << 1 << false << 0 << 1;
}

void TestRulesProperty::arrowsWrapAndResetUsage() {
    QFETCH(int, start);
    QFETCH(bool, vorwaerts);
    QFETCH(int, pos);
    QFETCH(int, haus);
    auto s = neuesSpiel();
    RecordingHost host;
    Angebote a;
    baueAngebote(*s, a);
    a.AngebotPos = start;
    a.alsLager = true;
    // Paging works on the list alone and does not get the game state, so it cannot notice offers
    // that have changed since the list was built.
    const auto h = blaettereAngebot(a, vorwaerts, host);
    QCOMPARE(a.AngebotPos, pos);
    QCOMPARE(h, std::optional<int16_t>(haus));
    // Turning to another house drops the warehouse usage, so it has to be chosen again for each
    // house.
    QVERIFY(!a.alsLager);
}

void TestRulesProperty::panelTextsQuarterPricesForWarehouse() {
    auto s = neuesSpiel();
    const HausTexte lager = hausTexte(s->Haeuser[3], true);
    // The fraction is cut, not rounded: 1203 / 4 = 300.75 gives 300. The price follows with 65402
    // / 4 = 16350.5, which gives 16350.
    QCOMPARE(lager.miete, QStringLiteral("Miete: 300 $"));
    QCOMPARE(lager.kaufpreis, QStringLiteral("Kaufpreis: 16350 $"));
    QCOMPARE(lager.groesse, QStringLiteral("Grösse: Gross"));
    // The number of customers is not quartered; it belongs to the house whatever its use.
    QCOMPARE(lager.kunden, QStringLiteral("Potenzielle Kunden: 2003"));
    const HausTexte filiale = hausTexte(s->Haeuser[3], false);
    QCOMPARE(filiale.miete, QStringLiteral("Miete: 1203 $"));
    QCOMPARE(filiale.kaufpreis, QStringLiteral("Kaufpreis: 65402 $"));
    QCOMPARE(hausTexte(s->Haeuser[1], false).groesse, QStringLiteral("Grösse: Klein"));
}

void TestRulesProperty::rentBranchChargesKitchenFeeWithoutMoneyTest() {
    auto s = neuesSpiel();
    // Less than the kitchen fee of 2000 $. Renting has to succeed all the same and take the money
    // below zero.
    s->setGeld(1500);
    RecordingHost host;
    Dialoge d;
    double geldBeiMeldung = 0;
    host.beiMeldung = [&](const QString&) { geldBeiMeldung = s->geld(); };
    Angebote a = zeige(*s, 3, false);

    QCOMPARE(mieten(*s, a, host, d.fuer(host)), HausErgebnis::FilialeEroeffnet);

    // The proposed number is the highest index plus 2: before the first branch that is -1 + 2 = 1.
    QCOMPARE(d.vorschlaege, QStringList{QStringLiteral("Filiale Nr. 1")});
    // The full sequence matters: the city is hidden before the clock stops, the dialog lies
    // between stop and start, and both changes are reported after the fee's message.
    QCOMPARE(host.log, (QStringList{QStringLiteral("stadtVerstecken"), QStringLiteral("uhrStopp"),
                                    QStringLiteral("dialog"), QStringLiteral("uhrStart"),
                                    QStringLiteral("meldung: ") + kKuechenText,
                                    QStringLiteral("geaendert:Filialen"),
                                    QStringLiteral("geaendert:Haeuser")}));
    QCOMPARE(geldBeiMeldung, 1500.0);  // the fee is announced before it is charged
    QCOMPARE(s->geld(), -500.0);
    QCOMPARE(s->FilialenAnzahl, int16_t(0));
    QCOMPARE(s->AktFiliale, int16_t(0));
    QCOMPARE(s->Filialen[0].Name, QStringLiteral("Zum Löwen"));
    QCOMPARE(s->Filialen[0].HausNr, int16_t(3));
    QCOMPARE(s->Filialen[0].Kunden, int16_t(650));  // the slot keeps its new-game values
    QCOMPARE(s->Haeuser[3].Angebot, kNichtAngeboten);
    QCOMPARE(s->Haeuser[3].Miete, 1203);  // renting keeps the rent
    // The list is rebuilt without house 3 and goes back to its start. It now shows house 1, which
    // the second call to mieten below takes.
    QCOMPARE(a.Angebote, (std::vector<int16_t>{1, 4}));
    QCOMPARE(a.AngebotPos, 0);

    // A second branch is proposed as number 2 and becomes the current one.
    QCOMPARE(mieten(*s, a, host, d.fuer(host)), HausErgebnis::FilialeEroeffnet);
    QCOMPARE(d.vorschlaege.last(), QStringLiteral("Filiale Nr. 2"));
    QCOMPARE(s->AktFiliale, int16_t(1));
    QCOMPARE(s->Filialen[1].HausNr, int16_t(1));
    // The fee is due for each rented branch, even with debts: -500 - 2000 = -2500.
    QCOMPARE(s->geld(), -2500.0);
}

void TestRulesProperty::rentBranchCancelledChangesNothing() {
    auto s = neuesSpiel();
    RecordingHost host;
    Dialoge d;
    d.restaurantAntwort.reset();
    Angebote a = zeige(*s, 4, false);

    QCOMPARE(mieten(*s, a, host, d.fuer(host)), HausErgebnis::Abgebrochen);

    QVERIFY(host.meldungen.isEmpty());
    // The clock must run again after a cancel too, or the game would stand still.
    QVERIFY(host.laeuft);
    // The city is hidden before the name is asked for, so this happens on a cancel as well.
    QCOMPARE(host.log.first(), QStringLiteral("stadtVerstecken"));
    QCOMPARE(s->geld(), 6000.0);
    QCOMPARE(s->FilialenAnzahl, int16_t(-1));
    QCOMPARE(s->Haeuser[4].Angebot, int16_t(0));
    QCOMPARE(a.AngebotAnzahl(), 3);
}

void TestRulesProperty::rentWarehouseIsFreeAndAnnouncedAfterwards() {
    auto s = neuesSpiel();
    // Three warehouses exist in the slots 0 to 2. The new one goes into slot 3 and is proposed as
    // number 4.
    s->LagerAnzahl = 2;
    s->Lagerhaeuser[3].FilialeNr = 5;  // left over in the slot, e.g. from a loaded game
    RecordingHost host;
    Dialoge d;
    // -1 would be a real value of LagerAnzahl, so the marker for no message has to be something
    // else.
    int lagerBeiMeldung = -99;
    host.beiMeldung = [&](const QString&) { lagerBeiMeldung = s->LagerAnzahl; };
    Angebote a = zeige(*s, 3, true);

    QCOMPARE(mieten(*s, a, host, d.fuer(host)), HausErgebnis::LagerEroeffnet);

    QCOMPARE(d.vorschlaege, QStringList{QStringLiteral("Lager Nr. 4")});
    QCOMPARE(host.meldungen, QStringList{kLagerGemietet});
    QCOMPARE(lagerBeiMeldung, 3);  // the message comes after the warehouse exists
    // Checks the start of the log alone; the message is compared above, and the order of what
    // follows the clock's restart is left open.
    QCOMPARE(host.log.mid(0, 4),
             (QStringList{QStringLiteral("stadtVerstecken"), QStringLiteral("uhrStopp"),
                          QStringLiteral("dialog"), QStringLiteral("uhrStart")}));
    QCOMPARE(s->geld(), 6000.0);
    QCOMPARE(s->LagerAnzahl, int16_t(3));
    QCOMPARE(s->Lagerhaeuser[3].Name, QStringLiteral("Nordlager"));
    QCOMPARE(s->Lagerhaeuser[3].HausNr, int16_t(3));
    // A new warehouse has to be set to unassigned explicitly, or the 5 left in the slot would hand
    // it to a branch.
    QCOMPARE(s->Lagerhaeuser[3].FilialeNr, int16_t(-1));
    QCOMPARE(s->Haeuser[3].Miete, 1203);
    QCOMPARE(s->Haeuser[3].Angebot, kNichtAngeboten);
    QCOMPARE(s->FilialenAnzahl, int16_t(-1));
    QCOMPARE(a.Angebote, (std::vector<int16_t>{1, 4}));
}

void TestRulesProperty::buyBranch_data() {
    QTest::addColumn<double>("geld");
    QTest::addColumn<bool>("gekauft");
    QTest::addColumn<double>("geldDanach");
    QTest::newRow("exactly the price") << 65402.0 << true << 0.0;
    // 70000 - 65402 = 4598: the price is all that is charged, without a kitchen fee.
    QTest::newRow("more than the price") << 70000.0 << true << 4598.0;
    QTest::newRow("one dollar short") << 65401.0 << false << 65401.0;
}

void TestRulesProperty::buyBranch() {
    QFETCH(double, geld);
    QFETCH(bool, gekauft);
    QFETCH(double, geldDanach);
    auto s = neuesSpiel();
    s->setGeld(geld);
    RecordingHost host;
    Dialoge d;
    Angebote a = zeige(*s, 3, false);

    const HausErgebnis r = kaufen(*s, a, host, d.fuer(host));

    QCOMPARE(s->geld(), geldDanach);
    if (gekauft) {
        QCOMPARE(r, HausErgebnis::FilialeEroeffnet);
        QVERIFY(host.meldungen.isEmpty());  // no kitchen fee when buying
        QCOMPARE(s->FilialenAnzahl, int16_t(0));
        QCOMPARE(s->Filialen[0].HausNr, int16_t(3));
        // Buying sets the rent to 0, whereas a rented house keeps its 1203. That is how later
        // rules tell the two apart.
        QCOMPARE(s->Haeuser[3].Miete, 0);
        QCOMPARE(s->Haeuser[3].Angebot, kNichtAngeboten);
        QCOMPARE(a.Angebote, (std::vector<int16_t>{1, 4}));
    } else {
        QCOMPARE(r, HausErgebnis::Abgelehnt);
        // The message is the whole log, so the money is tested before the city is hidden, the
        // clock stopped or a dialog opened.
        QCOMPARE(host.log, QStringList{QStringLiteral(
                               "meldung: Sie haben zu wenig Geld um dieses Haus zu kaufen!")});
        QVERIFY(d.vorschlaege.isEmpty());
        QCOMPARE(s->FilialenAnzahl, int16_t(-1));
        QCOMPARE(s->Haeuser[3].Miete, 1203);
        QCOMPARE(s->Haeuser[3].Angebot, int16_t(1));
    }
}

void TestRulesProperty::buyBranchCancelledChargesNothing() {
    auto s = neuesSpiel();
    // More than enough money, so the purchase can end in nothing but the cancelled dialog.
    s->setGeld(70000);
    RecordingHost host;
    Dialoge d;
    d.restaurantAntwort.reset();
    Angebote a = zeige(*s, 3, false);
    QCOMPARE(kaufen(*s, a, host, d.fuer(host)), HausErgebnis::Abgebrochen);
    // A branch purchase can be called off at the name dialog, so money, rent and offer must all be
    // as before.
    QCOMPARE(s->geld(), 70000.0);
    QCOMPARE(s->Haeuser[3].Miete, 1203);
    QCOMPARE(s->Haeuser[3].Angebot, int16_t(1));
    QCOMPARE(s->FilialenAnzahl, int16_t(-1));
    QVERIFY(host.laeuft);
}

void TestRulesProperty::buyWarehouse_data() {
    QTest::addColumn<double>("geld");
    QTest::addColumn<bool>("gekauft");
    // The quarter is cut before it is compared: 65402 / 4 = 16350.5 becomes 16350, and exactly
    // that much is enough.
    QTest::newRow("a quarter of the price, exactly") << 16350.0 << true;
    QTest::newRow("one dollar short") << 16349.0 << false;
}

void TestRulesProperty::buyWarehouse() {
    QFETCH(double, geld);
    QFETCH(bool, gekauft);
    auto s = neuesSpiel();
    s->setGeld(geld);
    RecordingHost host;
    Dialoge d;
    double geldImDialog = -1;
    // Reads the money while the name dialog is open; after the call it could no longer be told
    // whether payment came first. Paying early is possible here because this dialog cannot be
    // cancelled.
    d.waehrendDialog = [&] { geldImDialog = s->geld(); };
    Angebote a = zeige(*s, 3, true);

    const HausErgebnis r = kaufen(*s, a, host, d.fuer(host));

    if (gekauft) {
        QCOMPARE(r, HausErgebnis::LagerEroeffnet);
        QCOMPARE(geldImDialog, 0.0);  // paid before the name is asked for
        QCOMPARE(s->geld(), 0.0);
        QCOMPARE(host.meldungen, QStringList{kLagerGekauft});
        QCOMPARE(s->LagerAnzahl, int16_t(0));
        QCOMPARE(s->Lagerhaeuser[0].HausNr, int16_t(3));
        QCOMPARE(s->Lagerhaeuser[0].FilialeNr, int16_t(-1));
        QCOMPARE(s->Haeuser[3].Miete, 0);
        QCOMPARE(s->Haeuser[3].Angebot, kNichtAngeboten);
    } else {
        QCOMPARE(r, HausErgebnis::Abgelehnt);
        // The refusal for a warehouse has its own, shorter text, so the two messages must not be
        // merged.
        QCOMPARE(host.log, QStringList{QStringLiteral("meldung: Sie haben zuwenig Geld!")});
        QCOMPARE(s->geld(), geld);
        QCOMPARE(s->LagerAnzahl, int16_t(-1));
        QCOMPARE(s->Haeuser[3].Angebot, int16_t(1));
    }
}

void TestRulesProperty::noOfferLeftIsRefusedEverywhere() {
    auto s = neuesSpiel();
    // These are the three houses that neuesSpiel offers in the list. House 0 keeps its mark and
    // still must not count as an offer.
    for (int i : {1, 3, 4}) {
        s->Haeuser[i].Angebot = kNichtAngeboten;
    }
    RecordingHost host;
    Dialoge d;
    Angebote a;
    QCOMPARE(suchen(*s, a, host), std::nullopt);
    // An empty list has no first or last entry to wrap to, so paging has to test for that before
    // it computes a position.
    QCOMPARE(blaettereAngebot(a, true, host), std::nullopt);
    QCOMPARE(blaettereAngebot(a, false, host), std::nullopt);
    a.alsLager = false;
    QCOMPARE(mieten(*s, a, host, d.fuer(host)), HausErgebnis::Abgelehnt);
    QCOMPARE(kaufen(*s, a, host, d.fuer(host)), HausErgebnis::Abgelehnt);
    a.alsLager = true;
    QCOMPARE(mieten(*s, a, host, d.fuer(host)), HausErgebnis::Abgelehnt);
    QCOMPARE(kaufen(*s, a, host, d.fuer(host)), HausErgebnis::Abgelehnt);

    // One search, two page turns and four attempts to rent or buy make seven calls, each with
    // exactly one message.
    QCOMPARE(host.meldungen.size(), 7);
    QCOMPARE(host.meldungen.count(host.meldungen.first()), 7);
    QVERIFY(host.meldungen.first().contains(QStringLiteral("kein Haus")));
    QVERIFY(d.vorschlaege.isEmpty());
    QCOMPARE(s->geld(), 6000.0);
    QCOMPARE(s->FilialenAnzahl, int16_t(-1));
    QCOMPARE(s->LagerAnzahl, int16_t(-1));
}

void TestRulesProperty::staleListCannotTakeAHouseTwice() {
    auto s = neuesSpiel();
    s->setGeld(100000);
    RecordingHost host;
    Dialoge d;
    Angebote a = zeige(*s, 3, false);
    QCOMPARE(mieten(*s, a, host, d.fuer(host)), HausErgebnis::FilialeEroeffnet);
    // Taken after the first rental, so it already contains the kitchen fee: 100000 - 2000 = 98000.
    const double geld = s->geld();

    // A list the screen kept from before (say a game was loaded over it) still
    // names house 3; neither use may take it again.
    Angebote alt = zeige(*s, 1, false);
    // Puts house 3 back into the list by hand although it is taken. Renting and buying must
    // therefore look at the house itself and not rely on the list.
    alt.Angebote = {3};
    alt.AngebotPos = 0;
    for (bool alsLager : {false, true}) {
        alt.alsLager = alsLager;
        QCOMPARE(mieten(*s, alt, host, d.fuer(host)), HausErgebnis::Abgelehnt);
        QCOMPARE(kaufen(*s, alt, host, d.fuer(host)), HausErgebnis::Abgelehnt);
    }
    // One message about the kitchen fee, then four refusals: rent and buy, each as a branch and as
    // a warehouse.
    QCOMPARE(host.meldungen.size(), 5);
    QVERIFY(host.meldungen.last().contains(QStringLiteral("nicht mehr angeboten")));
    // The single proposal comes from the first rental, so the refused calls stop before they ask
    // for a name.
    QCOMPARE(d.vorschlaege.size(), 1);
    QCOMPARE(s->geld(), geld);
    QCOMPARE(s->FilialenAnzahl, int16_t(0));
    QCOMPARE(s->LagerAnzahl, int16_t(-1));
}

void TestRulesProperty::fullTablesRefuse_data() {
    QTest::addColumn<bool>("alsLager");
    QTest::addColumn<bool>("kauf");
    QTest::newRow("rent a 101st branch") << false << false;
    QTest::newRow("buy a 101st branch") << false << true;
    QTest::newRow("rent a 101st warehouse") << true << false;
    QTest::newRow("buy a 101st warehouse") << true << true;
}

void TestRulesProperty::fullTablesRefuse() {
    QFETCH(bool, alsLager);
    QFETCH(bool, kauf);
    auto s = neuesSpiel();
    s->setGeld(100000);
    // The counters hold the highest index, so the maximum minus 1 means that all slots are taken.
    // One step further would write past the table.
    s->FilialenAnzahl = kMaxFilialen - 1;
    s->LagerAnzahl = kMaxLager - 1;
    RecordingHost host;
    Dialoge d;
    // House 3 is on offer and the money suffices, so the full table is the one reason left for a
    // refusal.
    Angebote a = zeige(*s, 3, alsLager);

    const HausErgebnis r =
        kauf ? kaufen(*s, a, host, d.fuer(host)) : mieten(*s, a, host, d.fuer(host));

    QCOMPARE(r, HausErgebnis::Abgelehnt);
    QCOMPARE(host.meldungen.size(), 1);
    QVERIFY(host.meldungen.first().contains(QStringLiteral("höchstens 100")));
    // The refusal has to come before the city is hidden, so the player stays on the house panel.
    QVERIFY(!host.log.contains(QStringLiteral("stadtVerstecken")));
    QVERIFY(d.vorschlaege.isEmpty());
    QCOMPARE(s->geld(), 100000.0);
    QCOMPARE(s->FilialenAnzahl, int16_t(kMaxFilialen - 1));
    QCOMPARE(s->LagerAnzahl, int16_t(kMaxLager - 1));
    QCOMPARE(s->Haeuser[3].Angebot, int16_t(1));
}

QTEST_GUILESS_MAIN(TestRulesProperty)
#include "test_rules_property.moc"
