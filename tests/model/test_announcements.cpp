// Every player's action that changes what a screen shows ends by announcing
// its area, so that the screens showing it refresh themselves. One row per
// rule: the rule run on a small game, and the areas it must announce last.
#include "gastrolux/model/newworld.h"
#include "gastrolux/model/rules_advertising.h"
#include "gastrolux/model/rules_bank.h"
#include "gastrolux/model/rules_cheats.h"
#include "gastrolux/model/rules_furniture.h"
#include "gastrolux/model/rules_menu.h"
#include "gastrolux/model/rules_overview.h"
#include "gastrolux/model/rules_property.h"
#include "gastrolux/model/rules_staff.h"
#include "gastrolux/model/rules_stocks.h"
#include "gastrolux/model/rules_warehouse.h"

#include "support/builders.h"
#include "support/testsupport.h"

#include <QtTest>

#include <functional>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

using Regel = std::function<bool(GameState&, RecordingHost&)>;

/// A new game with houses 1..4 on offer, one branch with a menu, a warehouse
/// and plenty of money.
std::unique_ptr<GameState> spiel() {
    // The order matters: the setup draws its own house offers and sets the money to 6000, so the
    // fixed offers and the large sum have to be written after it.
    auto s = makeGameState();
    SeededRandom rnd(11);
    NewWorldHooks hooks;
    // Stands in for reading the city. It sets the map start and a house count of 5, enough to
    // cover houses 1 to 4, which are filled in below.
    hooks.stadtErzeugen = [](GameState& g, QString&) {
        setzeKartenStart(g);
        g.HausAnzahl = 5;
        return true;
    };
    setupNewWorld(*s, rnd, hooks);
    for (int i = 1; i <= 4; ++i) {
        Haus& h = s->Haeuser[i];
        // 0 marks a house as on offer; a house off the market carries kNichtAngeboten instead.
        h.Angebot = 0;
        h.Miete = 1000;
        h.Kaufpreis = 20000;
        h.Kunden = 2000;
    }
    Filiale& f = neueFiliale(*s, QStringLiteral("Zur Linde"), 900);
    // Two dishes, so that the price rows below find entries 0 and 1 and the delete row has
    // something to remove.
    gericht(f, 2, 5);
    gericht(f, 3, 7);
    s->AktFiliale = 0;
    s->setGeld(500000);
    return s;
}

/// Renting or buying the first offer, as a branch or a warehouse.
Regel haus(bool kaufen, bool alsLager) {
    // Captures by value, because the rule is stored in the test table and runs long after haus()
    // has returned.
    return [=](GameState& s, RecordingHost& host) {
        Angebote a;
        // Without a found offer there is nothing to rent or buy; false then makes the row fail at
        // its first check.
        if (!suchen(s, a, host)) {
            return false;
        }
        a.alsLager = alsLager;
        // The callbacks answer the name dialogs at once, so the rule runs through without a
        // window.
        NamensDialoge d;
        d.restaurantName = [](const QString&) { return std::optional(QStringLiteral("Neu")); };
        d.lagerName = [](const QString&) { return QStringLiteral("Nordlager"); };
        // The qualified name is needed because the bool parameter kaufen hides the function of the
        // same name.
        const HausErgebnis e = kaufen ? gastrolux::kaufen(s, a, host, d) : mieten(s, a, host, d);
        return e == HausErgebnis::FilialeEroeffnet || e == HausErgebnis::LagerEroeffnet;
    };
}

}  // namespace

// Each row holds a rule as a callable and the areas it has to announce. The test method builds a
// new game for the row, runs the rule against a recording host and reads the announcements back
// from the host's log.
class TestAnnouncements : public QObject {
    Q_OBJECT

private slots:
    void regelMeldetIhrenBereich_data();
    void regelMeldetIhrenBereich();
};

void TestAnnouncements::regelMeldetIhrenBereich_data() {
    QTest::addColumn<Regel>("regel");
    QTest::addColumn<QStringList>("bereiche");

    // A house leaves the market and a branch appears, so two areas change. The order of the names
    // in this list does not matter, and further announced areas would not fail the row.
    QTest::newRow("Filiale mieten") << haus(false, false) << QStringList{"Filialen", "Haeuser"};
    QTest::newRow("Lager mieten") << haus(false, true) << QStringList{"Lager", "Haeuser"};
    QTest::newRow("Filiale kaufen") << haus(true, false) << QStringList{"Filialen", "Haeuser"};
    QTest::newRow("Lager kaufen") << haus(true, true) << QStringList{"Lager", "Haeuser"};
    QTest::newRow("Filiale nachträglich kaufen")
        << Regel([](GameState& s, RecordingHost& h) { return nachtraeglichKaufen(s, h); })
        << QStringList{"Filialen"};
    QTest::newRow("Speisekarte bearbeiten") << Regel([](GameState& s, RecordingHost& h) {
        // The callback plays the recipe dialog: it takes the present ticks, flips recipe 0 and
        // hands them back as confirmed. An empty optional would be the other possible answer.
        return speisekarteBearbeiten(s, h, [&] {
            RezeptHaken haken = rezeptHaken(s);
            rezeptUmschalten(haken, 0);
            return std::optional(haken);
        });
    }) << QStringList{"Speisekarte"};
    QTest::newRow("Preis senken") << Regel([](GameState& s, RecordingHost& h) {
        return preisSenken(s, 0, h);
    }) << QStringList{"Speisekarte"};
    QTest::newRow("Preis erhöhen")
        << Regel([](GameState& s, RecordingHost& h) { return preisErhoehen(s, 1, h); })
        << QStringList{"Speisekarte"};
    QTest::newRow("Rezept löschen") << Regel([](GameState& s, RecordingHost& h) {
        std::optional<int> auswahl = 0;
        return rezeptLoeschen(s, auswahl, h);
    }) << QStringList{"Speisekarte"};
    QTest::newRow("Möbel kaufen") << Regel([](GameState& s, RecordingHost& h) {
        Einkauf e;
        // The kind of furniture is chosen first, and the entry is set afterwards so that it refers
        // to that kind.
        waehleMoebelArt(s, e, kMoebelWahlTische);
        e.auswahl = 0;
        return kaufeMoebel(s, e, h);
    }) << QStringList{"Moebel"};
    QTest::newRow("anstellen") << Regel([](GameState& s, RecordingHost& h) {
        int pos = 0;
        return anstellen(s, pos, h);
    }) << QStringList{"Personal"};
    QTest::newRow("Werbekampagne") << Regel([](GameState& s, RecordingHost& h) {
        // Two scripted draws, each giving 5 out of 0 to 9, keep the campaign free of chance.
        ScriptedRandom rnd{ScriptedRandom::fuer(5, 10), ScriptedRandom::fuer(5, 10)};
        WerbeAuswahl auswahl;
        auswahl.werbeart = 0;
        auswahl.ziel = WerbeZiel::AlleFilialen;
        return starteWerbekampagne(s, auswahl, rnd, h);
    }) << QStringList{"Werbung"};
    QTest::newRow("Kredit aufnehmen")
        << Regel([](GameState& s, RecordingHost& h) { return kreditAufnehmen(s, BankWerte{}, h); })
        << QStringList{"Bank"};
    QTest::newRow("Festgeld anlegen")
        << Regel([](GameState& s, RecordingHost& h) { return festgeldAnlegen(s, BankWerte{}, h); })
        << QStringList{"Bank"};
    QTest::newRow("Aktien kaufen") << Regel([](GameState& s, RecordingHost& h) {
        AktienSeite seite;
        seite.auswahl = AktienAuswahl::Firma;
        seite.firma = 0;
        // The callback fills in the quantity as text, as a player would type it.
        return aktienKaufen(s, seite, h, [](QString& menge) { menge = QStringLiteral("5"); });
    }) << QStringList{"Bank"};
    QTest::newRow("Lager zuweisen") << Regel([](GameState& s, RecordingHost& h) {
        // Assigning needs a warehouse, so the renting rule from above runs first as preparation.
        if (!haus(false, true)(s, h)) {
            return false;
        }
        // Renting has already announced Lager. Without clearing the log, the row would pass even
        // if the assignment announced nothing.
        h.log.clear();
        waehleLagerFiliale(s, {1}, h);
        return true;
    }) << QStringList{"Lager"};
    // The rows for cheats hold them to the same duty as ordinary actions. cheatAusfuehren has to
    // return true for the text, or the row fails before its announcements are looked at.
    QTest::newRow("Cheat: Bewerber") << Regel([](GameState& s, RecordingHost& h) {
        return cheatAusfuehren(s, QStringLiteral("Crown our noble pot-washer!!"), h);
    }) << QStringList{"Personal"};
    QTest::newRow("Cheat: Kunden") << Regel([](GameState& s, RecordingHost& h) {
        return cheatAusfuehren(s, QStringLiteral("Pack every table from dawn to dusk!"), h);
    }) << QStringList{"Filialen"};
}

void TestAnnouncements::regelMeldetIhrenBereich() {
    QFETCH(Regel, regel);
    QFETCH(QStringList, bereiche);
    // A new game and a new host for each row, so no rule sees what another one changed or logged.
    auto s = spiel();
    RecordingHost host;
    QVERIFY(regel(*s, host));
    QStringList gemeldet;
    // Collects the area names in log order; the prefix "geaendert:" is 10 characters long, hence
    // mid(10). A log of "x", "geaendert:Lager", "geaendert:Haeuser" gives Lager and Haeuser, and
    // the check below then compares the last two log lines with these two names. An announcement
    // made before "x" would shift that tail and fail.
    for (const QString& zeile : host.log) {
        if (zeile.startsWith(QLatin1String("geaendert:"))) {
            gemeldet << zeile.mid(10);
        }
    }
    // The announcements come after everything else the rule did.
    QVERIFY2(host.log.size() >= gemeldet.size() &&
                 host.log.mid(host.log.size() - gemeldet.size()) ==
                     QStringList(gemeldet).replaceInStrings(QRegularExpression("^"), "geaendert:"),
             qPrintable(host.log.join(QLatin1String(" | "))));
    // The check above also holds when nothing was announced; this loop is what demands the
    // expected areas.
    for (const QString& b : bereiche) {
        QVERIFY2(gemeldet.contains(b),
                 qPrintable(b + QStringLiteral(" not in ") + host.log.join(QLatin1String(" | "))));
    }
}

QTEST_GUILESS_MAIN(TestAnnouncements)
#include "test_announcements.moc"
