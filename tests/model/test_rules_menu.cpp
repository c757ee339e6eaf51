// Tests of the menu rules: the chooser's limits with and without a warehouse,
// rebuilding the menu, the chooser's ticks, the price steps and deleting.
#include "gastrolux/model/catalogues.h"
#include "gastrolux/model/rules_menu.h"

#include "support/testsupport.h"

#include <QtTest>

using namespace gastrolux;
using gastrolux::test::RecordingHost;

namespace {

const QString kMindestens = QStringLiteral("Sie müssen mindestens ein Rezept auswählen!");
const QString kMaximal16 =
    QStringLiteral("Sie können selbst mit Lager maximal 16 Rezepte auf ihrer Speisekarte haben.");
const QString kMaximal8 = QStringLiteral(
    "Sie haben mehr als 8 Rezepte ausgewählt. Ohne ihrer Filiale ein Lager zuzuweisen können Sie "
    "maximal 8 Rezepte auf ihre Speisekarte setzen.");
const QString kLoeschenAuswaehlen =
    QStringLiteral("Sie müssen ein Rezept auswählen bevor Sie es löschen können!");

/// Two branches with never-edited menus, branch 0 current, the recipe catalogue.
std::unique_ptr<GameState> spiel() {
    auto s = makeGameState();
    schreibeRezepte(*s);
    // FilialenAnzahl holds the highest index in use, so 1 stands for the branches 0 and 1.
    // LagerAnzahl below counts the same way, which makes -1 the value for no warehouse.
    s->FilialenAnzahl = 1;
    s->AktFiliale = 0;
    // GerichtAnzahl is a real count, unlike the two fields around it: 0 is an empty menu and -1 a
    // menu that was never edited. The delete tests depend on that difference.
    s->Filialen[0].GerichtAnzahl = -1;
    s->Filialen[1].GerichtAnzahl = -1;
    s->LagerAnzahl = -1;
    return s;
}

// Builds the chooser's answer, one flag per recipe of the catalogue. The order of the list is lost
// here, so {19, 0, 5, 10} gives the same ticks as {0, 5, 10, 19}. Each number must be below
// RezepteAnzahl, since the index is not checked.
RezeptHaken haken(const GameState& s, std::initializer_list<int> rezepte) {
    RezeptHaken h(s.RezepteAnzahl, false);
    for (int r : rezepte) {
        h[r] = true;
    }
    return h;
}

// Ticks the recipes 0 to n - 1, for tests where just the number of ticks matters. n must not
// exceed RezepteAnzahl, or fill_n writes past the end.
RezeptHaken ersteN(const GameState& s, int n) {
    RezeptHaken h(s.RezepteAnzahl, false);
    std::fill_n(h.begin(), n, true);
    return h;
}

/// Confirms the chooser with the given ticks.
void setzeKarte(GameState& s, std::initializer_list<int> rezepte) {
    // A host of its own keeps the log and messages of this preparation out of the host that the
    // calling test examines.
    RecordingHost host;
    // A failing QVERIFY returns from this helper and not from the test that called it. The test is
    // still marked as failed, but its remaining lines run on a menu that was not set up.
    QVERIFY(speisekarteBearbeiten(s, host, [&] { return std::optional(haken(s, rezepte)); }));
}

QStringList namen(const Filiale& f) {
    QStringList n;
    for (int i = 0; i < f.gerichte(); ++i) {
        n << f.Gerichte[i].Name;
    }
    return n;
}

}  // namespace

class TestRulesMenu : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs a slot once for each row that the slot of the same name with _data adds. QFETCH
    // finds a column by its name and type, so both must be changed together in the two slots.
    void chooserLimits_data();
    void chooserLimits();
    void confirmRebuildsInCatalogueOrderAtStartPrices();
    void cancelChangesNothing();
    void reconfirmingResetsPrices();
    void ticksFollowTheCurrentMenu();
    void priceSteps_data();
    void priceSteps();
    void deleteKeepsOrder();
    void deleteRefusals_data();
    void deleteRefusals();
};

void TestRulesMenu::chooserLimits_data() {
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("lagerFuer");    // branch the warehouse serves; -1 = no warehouse
    QTest::addColumn<QString>("meldung");  // empty = accepted
    QTest::newRow("none ticked") << 0 << 0 << kMindestens;
    QTest::newRow("1 without warehouse") << 1 << -1 << QString();
    QTest::newRow("8 without warehouse") << 8 << -1 << QString();
    QTest::newRow("9 without warehouse") << 9 << -1 << kMaximal8;
    // A warehouse exists here but serves branch 1 while branch 0 is current, so the limit of 8
    // still holds. The higher limit depends on the assignment, not on owning a warehouse.
    QTest::newRow("9, warehouse of another branch") << 9 << 1 << kMaximal8;
    QTest::newRow("9 with warehouse") << 9 << 0 << QString();
    QTest::newRow("16 with warehouse") << 16 << 0 << QString();
    QTest::newRow("17 with warehouse") << 17 << 0 << kMaximal16;
    // 17 ticks break both limits. The expected text is the one about 16, so that limit has to be
    // tested before the one about the missing warehouse.
    QTest::newRow("17 without warehouse") << 17 << -1 << kMaximal16;
}

void TestRulesMenu::chooserLimits() {
    QFETCH(int, anzahl);
    QFETCH(int, lagerFuer);
    QFETCH(QString, meldung);
    auto s = spiel();
    if (lagerFuer >= 0) {
        // Highest index 0 makes slot 0 a live warehouse; without this the assignment in the next
        // line would belong to an unused slot.
        s->LagerAnzahl = 0;
        s->Lagerhaeuser[0].FilialeNr = static_cast<int16_t>(lagerFuer);
    }
    RecordingHost host;
    QCOMPARE(pruefeRezeptWahl(*s, ersteN(*s, anzahl), host), meldung.isEmpty());
    // Comparing the whole list also catches a second message, for example when a choice breaks two
    // limits at once.
    QCOMPARE(host.meldungen, meldung.isEmpty() ? QStringList{} : QStringList{meldung});
}

void TestRulesMenu::confirmRebuildsInCatalogueOrderAtStartPrices() {
    auto s = spiel();
    RecordingHost host;
    // Starts as true so that the check below also fails if the chooser is never opened.
    bool uhrImDialog = true;
    const bool ok = speisekarteBearbeiten(*s, host, [&] {
        // The clock has to be sampled inside the callback, because it is running again by the time
        // speisekarteBearbeiten returns.
        uhrImDialog = host.laeuft;
        // Given out of order on purpose: the dishes must come out as recipes 0, 5, 10 and 19, the
        // order of the catalogue.
        return std::optional(haken(*s, {19, 0, 5, 10}));
    });
    QVERIFY(ok);
    QVERIFY(!uhrImDialog);
    // The change is reported after the clock has restarted, and once for the whole menu rather
    // than per dish.
    QCOMPARE(host.log, (QStringList{QStringLiteral("uhrStopp"), QStringLiteral("uhrStart"),
                                    QStringLiteral("geaendert:Speisekarte")}));
    const Filiale& f = s->aktFiliale();
    QCOMPARE(f.GerichtAnzahl, int16_t(4));
    QCOMPARE(namen(f), (QStringList{"Schnitzel mit Kartoffelsalat", "Pommes Fites mit Ketchup",
                                    "Meeresfrüchte mit Salat", "Halbes Hähnchen"}));
    QCOMPARE(f.Gerichte[0].Einkauf, 6.36);
    // Int(2 * Einkauf): 12.72 -> 12, 5.08 -> 5, 23.52 -> 23, 5.7 -> 5
    QCOMPARE(f.Gerichte[0].Verkauf, 12.0);
    QCOMPARE(f.Gerichte[1].Verkauf, 5.0);
    QCOMPARE(f.Gerichte[2].Verkauf, 23.0);
    QCOMPARE(f.Gerichte[3].Verkauf, 5.0);
    QCOMPARE(s->Filialen[1].GerichtAnzahl, int16_t(-1));  // only the current branch
}

void TestRulesMenu::cancelChangesNothing() {
    auto s = spiel();
    setzeKarte(*s, {1, 2});
    // A price set by hand is lost when the menu is rebuilt, so finding 40 again after the cancel
    // shows that no rebuild took place.
    s->aktFiliale().Gerichte[0].Verkauf = 40;
    RecordingHost host;
    // An empty optional is the chooser's cancel. It differs from a confirmed choice without ticks,
    // which is refused with a message.
    QVERIFY(!speisekarteBearbeiten(*s, host, [] { return std::optional<RezeptHaken>(); }));
    QVERIFY(host.laeuft);
    QCOMPARE(s->aktFiliale().GerichtAnzahl, int16_t(2));
    QCOMPARE(s->aktFiliale().Gerichte[0].Verkauf, 40.0);
}

void TestRulesMenu::reconfirmingResetsPrices() {
    auto s = spiel();
    setzeKarte(*s, {2, 7, 12});
    Filiale& f = s->aktFiliale();
    // Rows 0 and 2 hold the recipes 2 and 12. Row 1 keeps its start price, so the test covers
    // changed and unchanged dishes together.
    f.Gerichte[0].Verkauf = 30;
    f.Gerichte[2].Verkauf = 1;
    RecordingHost host;
    // The chooser answers with the ticks of the present menu, as if it were confirmed untouched.
    // Even then the menu is rebuilt and both changed prices fall back to their start values.
    QVERIFY(speisekarteBearbeiten(*s, host, [&] { return std::optional(rezeptHaken(*s)); }));
    QCOMPARE(f.GerichtAnzahl, int16_t(3));
    QCOMPARE(f.Gerichte[0].Verkauf, 18.0);
    QCOMPARE(f.Gerichte[1].Verkauf, 11.0);
    QCOMPARE(f.Gerichte[2].Verkauf, 14.0);
}

void TestRulesMenu::ticksFollowTheCurrentMenu() {
    auto s = spiel();
    // A count of -1 must still give a full vector of 20 unticked recipes, since the chooser needs
    // one flag per catalogue entry.
    QCOMPARE(rezeptHaken(*s), RezeptHaken(20, false));  // never-edited menu
    setzeKarte(*s, {3, 10});
    const RezeptHaken h = rezeptHaken(*s);
    QCOMPARE(h.size(), size_t(20));
    // The count rules out additional ticks, which the test of the two positions alone would not
    // notice.
    QCOMPARE(std::count(h.begin(), h.end(), true), 2);
    QVERIFY(h[3] && h[10]);
    s->AktFiliale = 1;
    QCOMPARE(rezeptHaken(*s), RezeptHaken(20, false));
}

void TestRulesMenu::priceSteps_data() {
    QTest::addColumn<double>("preis");
    QTest::addColumn<bool>("hoch");
    QTest::addColumn<double>("danach");
    QTest::addColumn<QString>("meldung");
    const QString zuHoch =
        QStringLiteral("Bei solch einem hohen Preis kauft doch keiner mehr was!");
    const QString unterNull = QStringLiteral(
        "Weniger als 0 $ können Sie nicht verlangen. Möchten Sie ihren Kunden etwa Geld "
        "schenken??");
    QTest::newRow("up from 12") << 12.0 << true << 13.0 << QString();
    // The upper limit looks at the price before the step: 80 may still rise to 81, and from 81 the
    // next step is refused.
    QTest::newRow("up from 80 reaches 81") << 80.0 << true << 81.0 << QString();
    QTest::newRow("up from 81 refused") << 81.0 << true << 81.0 << zuHoch;
    QTest::newRow("down from 1") << 1.0 << false << 0.0 << QString();
    QTest::newRow("down from 0 refused") << 0.0 << false << 0.0 << unterNull;
    // Only a savegame can hold a fraction; the step would cross 0.
    QTest::newRow("down from 0,5 refused") << 0.5 << false << 0.5 << unterNull;
    // The lower limit looks at the result instead: 1.5 - 1 = 0.5 is allowed, while 0.5 - 1 = -0.5
    // is not.
    QTest::newRow("down from 1,5") << 1.5 << false << 0.5 << QString();
}

void TestRulesMenu::priceSteps() {
    QFETCH(double, preis);
    QFETCH(bool, hoch);
    QFETCH(double, danach);
    QFETCH(QString, meldung);
    auto s = spiel();
    setzeKarte(*s, {0, 1});
    // Written straight into row 1, so that a case can start from prices the buttons could not
    // produce, such as 0.5.
    s->aktFiliale().Gerichte[1].Verkauf = preis;
    RecordingHost host;
    const bool geaendert = hoch ? preisErhoehen(*s, 1, host) : preisSenken(*s, 1, host);
    QCOMPARE(geaendert, meldung.isEmpty());
    QCOMPARE(s->aktFiliale().Gerichte[1].Verkauf, danach);
    // Row 0 is the control: it must keep its start price of 12 whichever way row 1 is stepped.
    QCOMPARE(s->aktFiliale().Gerichte[0].Verkauf, 12.0);
    QCOMPARE(host.meldungen, meldung.isEmpty() ? QStringList{} : QStringList{meldung});
    // A row without a dish has no buttons; a stray call changes nothing.
    QVERIFY(!preisErhoehen(*s, 2, host));
    QVERIFY(!preisSenken(*s, 2, host));
}

void TestRulesMenu::deleteKeepsOrder() {
    auto s = spiel();
    setzeKarte(*s, {4, 8, 15});
    Filiale& f = s->aktFiliale();
    // Marks the last dish so that it can be followed: after row 0 is deleted, the price 33 must
    // turn up in row 1.
    f.Gerichte[2].Verkauf = 33;
    std::optional<int> auswahl;
    waehleGericht(*s, auswahl, 5);  // a blank row cannot be selected
    QVERIFY(!auswahl);
    waehleGericht(*s, auswahl, 0);
    RecordingHost host;
    QVERIFY(rezeptLoeschen(*s, auswahl, host));
    QVERIFY(host.meldungen.isEmpty());
    // Deleting clears the selection, so a second press cannot remove the dish that moved up into
    // the row. Further deletions below therefore have to select again.
    QVERIFY(!auswahl);
    QCOMPARE(f.GerichtAnzahl, int16_t(2));
    QCOMPARE(namen(f),
             (QStringList{"Bratheringe mit Pellkartoffeln", "Jägerschnitzel mit Bratkartoffeln"}));
    // 8.28 is the purchase price of the dish that moved up. The whole entry has to move, not just
    // its name.
    QCOMPARE(f.Gerichte[0].Einkauf, 8.28);
    QCOMPARE(f.Gerichte[1].Verkauf, 33.0);

    // Deleting down to nothing leaves an empty menu, not a never-edited one.
    auswahl = 1;
    QVERIFY(rezeptLoeschen(*s, auswahl, host));
    auswahl = 0;
    QVERIFY(rezeptLoeschen(*s, auswahl, host));
    QCOMPARE(f.GerichtAnzahl, int16_t(0));
}

void TestRulesMenu::deleteRefusals_data() {
    QTest::addColumn<int>("zeile");   // selected row; -1 = none
    QTest::addColumn<bool>("karte");  // branch 0 has a 3-dish menu (else never edited)
    QTest::newRow("nothing selected") << -1 << true;
    // Three dishes fill the rows 0 to 2, so 3 is the first row past the end.
    QTest::newRow("selection past a shorter menu") << 3 << true;
    QTest::newRow("never-edited menu") << 0 << false;
}

void TestRulesMenu::deleteRefusals() {
    QFETCH(int, zeile);
    QFETCH(bool, karte);
    auto s = spiel();
    if (karte) {
        setzeKarte(*s, {1, 2, 3});
    }
    std::optional<int> auswahl;
    // The -1 of the table must not get into the optional, where it would count as a selected row;
    // it stays empty instead.
    if (zeile >= 0) {
        auswahl = zeile;  // e.g. left over from a branch with a longer menu
    }
    RecordingHost host;
    QVERIFY(!rezeptLoeschen(*s, auswahl, host));
    QCOMPARE(host.meldungen, QStringList{kLoeschenAuswaehlen});
    // A refusal must leave the count alone, and in particular must not turn the -1 of a
    // never-edited menu into 0.
    QCOMPARE(s->aktFiliale().GerichtAnzahl, int16_t(karte ? 3 : -1));
}

// Supplies main with a QCoreApplication and no GUI, so the test runs without a display. The moc
// include after it is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestRulesMenu)
#include "test_rules_menu.moc"
