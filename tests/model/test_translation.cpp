// The rules' messages with the English translation installed: what the
// player reads is English with the game's own number formats, plural forms
// follow the count, names the state stores stay German, and uninstalling the
// translation brings back the German texts.
#include "gastrolux/lang/sprache.h"
#include "gastrolux/model/ansicht.h"
#include "gastrolux/model/catalogues.h"
#include "gastrolux/model/rules_bank.h"
#include "gastrolux/model/rules_furniture.h"
#include "gastrolux/model/rules_menu.h"
#include "gastrolux/model/rules_overview.h"
#include "gastrolux/model/rules_property.h"
#include "gastrolux/model/rules_staff.h"
#include "gastrolux/model/rules_stocks.h"
#include "gastrolux/model/savegame.h"
#include "gastrolux/model/trends.h"
#include "gastrolux/sim/clock.h"
#include "gastrolux/sim/incidents.h"
#include "support/builders.h"
#include "support/testsupport.h"

#include <QtTest>

#include <functional>

using namespace gastrolux;
using gastrolux::test::RecordingHost;
using gastrolux::test::ScriptedRandom;

namespace {

/// One branch "Zur Linde" in house 7 (rent 1200 $, price 65402 $) with the
/// catalogues written in, a cook, a waiter and 10000 $.
std::unique_ptr<GameState> spiel() {
    // Starts with 10000 $, enough for the 3000 $ deposit and the 180 $ chair that later tests pay
    // for.
    auto s = test::leeresSpiel(10000);
    schreibeMoebelKataloge(*s);
    schreibeRezepte(*s);
    schreibeFirmen(*s);
    Filiale& f = test::neueFiliale(*s, QStringLiteral("Zur Linde"));
    f.HausNr = 7;
    // The cook is hired first and the waiter second, so the waiter has index 1, which the "job as
    // shown" row asks for.
    test::stelleAn(f, QStringLiteral("Koch"), 80, 10);
    test::stelleAn(f, QStringLiteral("Service"), 10, 70);
    // Same index as HausNr above; the "house price" row reads this entry directly.
    s->Haeuser[7].Miete = 1200;
    s->Haeuser[7].Kaufpreis = 65402;
    return s;
}

/// What a rule shows or says, taken from a fresh game.
using Text = std::function<QString(GameState&, RecordingHost&)>;

// Without any message the result is an empty string, so a rule that stays silent fails the
// comparison instead of reading the last element of an empty list.
QString letzteMeldung(const RecordingHost& host) {
    return host.meldungen.isEmpty() ? QString() : host.meldungen.last();
}

}  // namespace

// The installed language is state of the whole process, not of a game. initTestCase puts English
// in place, the tests rely on it, and the one that switches to German has to switch back before it
// ends. Games are never shared: each test body builds its own with spiel().
class TestTranslation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The translation is looked up from the folder of the test program. If it cannot be
        // installed, Qt Test runs none of the test functions, so a missing file shows up as one
        // clear failure and not as a German text in every row.
        QVERIFY2(installiereSprache(Sprache::Englisch, QCoreApplication::applicationDirPath()),
                 "bin/translations/gastrolux_en.qm is built with the tests");
        QCOMPARE(aktuelleSprache(), Sprache::Englisch);
    }
    void cleanupTestCase() { installiereSprache(Sprache::Deutsch, QString()); }

    // A row per area: message boxes, display lines and file errors, with the
    // numbers in the game's format (decimal comma, no group separator).
    void messagesComeOutInEnglish_data() {
        // The column holds functions, not finished texts: they are only stored here and run later
        // in the test body, on the game made for that row.
        QTest::addColumn<Text>("text");
        QTest::addColumn<QString>("englisch");
        QTest::newRow("loan message")
            << Text([](GameState& s, RecordingHost& h) {
                   BankWerte w;
                   w.kreditBetrag = 12500;
                   kreditAufnehmen(s, w, h);
                   return letzteMeldung(h);
               })
            << QStringLiteral(
                   "You have taken out a loan of 12500 $! You should pay it back as "
                   "soon as you can.");
        QTest::newRow("house price") << Text([](GameState& s, RecordingHost&) {
            return hausTexte(s.Haeuser[7], false).kaufpreis;
        }) << QStringLiteral("Price: 65402 $");
        QTest::newRow("deposit status") << Text([](GameState& s, RecordingHost& h) {
            BankWerte w;
            w.festgeldBetrag = 3000;
            festgeldAnlegen(s, w, h);
            // Sets the value by hand in place of months of interest: 3114 less the 3000 paid in
            // gives the profit of 114 in the expected text.
            s.FestgeldWert = 3114;
            return festgeldSeite(s, w).status;
        }) << QStringLiteral("Value of the deposit: 3114 $\nProfit so far: 114 $");
        QTest::newRow("share price") << Text([](GameState& s, RecordingHost&) {
            // The whole price series gets one value, so the text does not depend on which entry
            // counts as the current one. 69.5 must come out as "69,5", with a comma even in
            // English.
            s.Aktien[3].Kurs.fill(69.5);
            AktienSeite seite;
            firmaGewaehlt(seite, 3);
            return aktienAnzeige(s, seite).kurs;
        }) << QStringLiteral("Current price: 69,5 €");
        QTest::newRow("incident with the branch's name")
            << Text([](GameState& s, RecordingHost& h) {
                   ScriptedRandom rnd{
                       ScriptedRandom::fuer(2, 3)};  // the complaint, not the warning
                   Filiale& f = s.aktFiliale();
                   // The staff from spiel() has a cook and a waiter but no helper, so this many
                   // guests bring on the complaint about helpers.
                   f.GaesteMonat = 3000;
                   pruefeUeberlastung(f, zaehleBesetzung(f), h, rnd);
                   // Takes the first message, not the last, and gives an empty string if there is
                   // none.
                   return h.meldungen.value(0);
               })
            << QStringLiteral(
                   "Guests have complained about poor hygiene at branch \"Zur Linde\". "
                   "Your helpers are overworked. You should hire more helpers!");
        QTest::newRow("overview heading")
            << Text([](GameState& s, RecordingHost&) { return uebersichtDaten(s).ueberschrift; })
            << QStringLiteral("Overview of Zur Linde");
        QTest::newRow("job as shown")
            << Text([](GameState& s, RecordingHost&) { return personalAnzeige(s, 1).beruf; })
            << QStringLiteral("Waiter");
        QTest::newRow("savegame name refused")
            << Text([](GameState&, RecordingHost&) {
                   return savegame::pruefeName(QStringLiteral("PRN")).value_or(QString());
               })
            << QStringLiteral(
                   "“PRN” is a device name on Windows and cannot be the name of a "
                   "saved game.");
        QTest::newRow("date in the top bar")
            << Text([](GameState&, RecordingHost&) { return datumText(QDate(2003, 5, 17)); })
            << QStringLiteral("May 17, 2003");
        QTest::newRow("view title")
            << Text([](GameState&, RecordingHost&) { return ansichtTitel(Ansicht::BankAktien); })
            << QStringLiteral("Bank/Shares");
    }
    void messagesComeOutInEnglish() {
        QFETCH(Text, text);
        QFETCH(QString, englisch);
        // A new game and host for each row, so no loan, deposit or message carries over into the
        // next one.
        auto s = spiel();
        RecordingHost host;
        QCOMPARE(text(*s, host), englisch);
    }

    // German says "1 Koch" but "0 Köche"; English needs its own plural for
    // every count line.
    void countsTakeTheirPluralForm_data() {
        QTest::addColumn<int>("koeche");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("none") << 0 << QStringLiteral("0 cooks");
        QTest::newRow("one") << 1 << QStringLiteral("1 cook");
        QTest::newRow("two") << 2 << QStringLiteral("2 cooks");
    }
    void countsTakeTheirPluralForm() {
        QFETCH(int, koeche);
        QFETCH(QString, zeile);
        auto s = spiel();
        Filiale& f = s->aktFiliale();
        // Empties the staff that spiel() hired; -1 stands for nobody, and the loop then adds
        // exactly the number of cooks in the row.
        f.AngestelltenAnzahl = -1;
        for (int i = 0; i < koeche; ++i) {
            test::stelleAn(f, QStringLiteral("Koch"), 50, 10);
        }
        // One waiter in every row, so the singular of this line is checked beside each cook count.
        test::stelleAn(f, QStringLiteral("Service"), 10, 50);
        const UebersichtDaten d = uebersichtDaten(*s);
        QCOMPARE(d.koeche, zeile);
        QCOMPARE(d.bedienungen, QStringLiteral("1 waiter"));
        // The same word in both numbers: the term at index 0 is a plural, the single month left
        // below a singular.
        QCOMPARE(laufzeitName(0), QStringLiteral("6 months"));
        s->FestgeldMonate = 1;
        QCOMPARE(festgeldSeite(*s, BankWerte{}).laufzeit, QStringLiteral("1 month left"));
    }

    // The shop lists English names, but the piece bought keeps the German
    // entry the savegame holds; the list of pieces shows it in English again.
    // Recipes likewise, on the menu and among the trends.
    void storedNamesStayGerman() {
        auto s = spiel();
        test::tisch(s->aktFiliale());
        RecordingHost host;
        Einkauf e;
        // Level and kind come first because they fill e.eintraege; auswahl is then an index into
        // that list, and kaufeMoebel buys the entry it points to.
        waehleStufe(*s, e, 2);
        waehleMoebelArt(*s, e, kMoebelWahlStuehle);
        QCOMPARE(e.eintraege.value(0), QStringLiteral("leather chair (180$)"));
        e.auswahl = 0;
        QVERIFY(kaufeMoebel(*s, e, host));
        const Filiale& f = s->aktFiliale();
        // The price is part of the stored name. It is the German entry that must land in the
        // state, although the list the player chose from was English.
        QCOMPARE(f.Stuehle[0].Name, QStringLiteral("Lederstuhl (180$)"));
        MoebelListe liste;
        QCOMPARE(fillUp(*s, liste).zeilen.at(0).name, QStringLiteral("leather chair (180$)"));

        // One tick per catalogue recipe. Only index 1 is set, so the menu gets a single dish, and
        // it sits at Gerichte[0].
        RezeptHaken haken(kRezepte, false);
        haken[1] = true;
        uebernehmeRezepte(*s, haken);
        // The spelling is the catalogue's own and must be stored exactly so; the menu line below
        // shows the English spelling for the same dish.
        QCOMPARE(f.Gerichte[0].Name, QStringLiteral("Spagetti Bolognese"));
        QCOMPARE(rezeptNamen(*s).value(0), QStringLiteral("Schnitzel with potato salad"));
        QCOMPARE(speisekartenZeilen(*s)[0].name, QStringLiteral("Spaghetti Bolognese"));
        // Reading the ticks back from the menu must give the same set, which shows that the dish
        // is still matched to its recipe while English is active.
        QCOMPARE(rezeptHaken(*s), haken);
        // The mark itself is stored data too; only the recipe's name is translated when the list
        // is made.
        s->Rezepte[1].Trend = QStringLiteral("In");
        QCOMPARE(trendListen(*s).in, QStringList{QStringLiteral("Spaghetti Bolognese")});
    }

    // Without the translator every text is the game's German again.
    void germanAgainWithoutTheTranslation() {
        // From here on the same calls as in the English tests must give German, without a restart.
        QVERIFY(installiereSprache(Sprache::Deutsch, QString()));
        auto s = spiel();
        QCOMPARE(uebersichtDaten(*s).koeche, QStringLiteral("1 Koch"));
        QCOMPARE(datumText(QDate(2003, 5, 17)), QStringLiteral("17. Mai 2003"));
        QCOMPARE(ansichtTitel(Ansicht::BankAktien), QStringLiteral("Bank/Aktien"));
        s->FestgeldMonate = 1;
        // German uses one form for every count here, so "1 Monate" is the expected text, unlike
        // the English line with its own singular.
        QCOMPARE(festgeldSeite(*s, BankWerte{}).laufzeit, QStringLiteral("Noch 1 Monate"));
        // Puts back the language the other tests expect, so that they do not depend on the order
        // they run in.
        QVERIFY(installiereSprache(Sprache::Englisch, QCoreApplication::applicationDirPath()));
    }
};

QTEST_GUILESS_MAIN(TestTranslation)
#include "test_translation.moc"
