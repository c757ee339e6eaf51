// A chain played from a seeded new game through the player's own rules:
// renting, furnishing, hiring, menus and prices, a warehouse, advertising,
// repairs, the bank and shares. Two checks run on the same game:
//  - twenty game years in which the state's invariants hold after every month;
//  - the monthly reports of the first 24 months, rendered as text and compared
//    with the committed file tests/fixtures/longplay/reports.txt.
// A third plays the same two years in English and saves the same game.
//
// After a deliberate change of the rules the text file is written anew by
//     GASTROLUX_UPDATE_GOLDEN=1 ./bin/test_sim_longplay
// run from the build folder; review its difference before committing it.
#include "gastrolux/lang/sprache.h"
#include "gastrolux/model/newworld.h"
#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/rules_advertising.h"
#include "gastrolux/model/rules_bank.h"
#include "gastrolux/model/rules_furniture.h"
#include "gastrolux/model/rules_menu.h"
#include "gastrolux/model/rules_property.h"
#include "gastrolux/model/rules_staff.h"
#include "gastrolux/model/rules_stocks.h"
#include "gastrolux/model/rules_warehouse.h"
#include "gastrolux/sim/clock.h"
#include "support/testsupport.h"

#include <QFile>
#include <QtTest>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

// Furnishing target of every branch: three four-seat tables.
constexpr int kTische = 3;
// 3 * 4 seats, so the full set of chairs fits the full set of tables. If only some of the tables
// could be bought, moebliere lowers this number.
constexpr int kStuehle = 12;
/// The player keeps this much money back when buying furniture.
constexpr double kReserve = 1500;

/// A city of 200 houses, all far enough from the map edge to be offered.
bool gitterStadt(GameState& s, QString&) {
    // Takes the place of the city generator through a hook in Partie::neu, so the houses do not
    // depend on random draws.
    setzeKartenStart(s);
    // The count fields of the state hold the highest used index, so 199 means 200 houses, and -1
    // is the empty case elsewhere. That is why loops over them run with <=.
    s.HausAnzahl = 199;
    for (int i = 0; i <= s.HausAnzahl; ++i) {
        Haus& h = s.Haeuser[i];
        // Twenty houses to a row, with the type alternating between 1 and 3. House 45, for
        // example, gets type 3, X = 400 + 5 * 100 = 900 and Y = 400 + 2 * 60 = 520.
        h.Typ = static_cast<int16_t>(i % 2 == 0 ? 1 : 3);
        h.X = static_cast<int16_t>(400 + (i % 20) * 100);
        h.Y = static_cast<int16_t>(400 + (i / 20) * 60);
    }
    return true;
}

/// Catalogue entry of a four-seat table per tier, and of a cheap chair.
constexpr int kVierertisch[] = {2, 3, 1};
// Both arrays are indexed by tier, 0 to 2, which matches the i % 3 that zug passes on. A further
// tier needs an entry in each.
constexpr int kStuhl[] = {2, 2, 0};

/// The player's moves, each made through the rule the screens call.
class Spieler {
public:
    // Keeps references only, so the state, host, random source and bank values must outlive the
    // player.
    Spieler(GameState& s, GameHost& host, RandomSource& rnd, BankWerte& bank)
        : s_(s), host_(host), rnd_(rnd), bank_(bank) {
        eroeffnet_.fill(-1);
    }

    // Plays the moves of one month and must run before the clock ends that month. New branches
    // come first, then the upkeep of all branches, then the moves tied to single months. A failed
    // check inside only returns from the function it is in, so callers have to ask QTest whether a
    // move failed.
    void zug(int monat) {
        // Tried in months 0, 18, 36 and so on. FilialenAnzahl is an index, so a limit below 5
        // allows up to six branches.
        if (monat % 18 == 0 && s_.FilialenAnzahl < 5 && s_.geld() > 4000) {
            eroeffne(monat);
        }
        // A later branch is set up over three months, so it stays closed for a while.
        for (int i = 0; i <= s_.FilialenAnzahl; ++i) {
            // A branch opened in month 18 gets furniture at once, staff from month 19 and its menu
            // from month 20. The very first branch skips these waits and can open in month 0.
            const int alter = monat - eroeffnet_[i];
            const bool erste = i == 0;
            // Repeated every month, so furniture that was too dear earlier is bought once there is
            // money. A branch that already has more than the target buys nothing.
            moebliere(i, kTische, kStuehle, i % 3);
            if (alter >= 1 || erste) {
                for (const char* beruf : {"Koch", "Service", "Aushilfe"}) {
                    // Also fills a job again if the last person in it is gone, or if no applicant
                    // was left the month before.
                    if (anzahl(i, QString::fromUtf8(beruf)) == 0) {
                        stelleEin(i, QString::fromUtf8(beruf));
                    }
                }
            }
            const bool leergeraeumt = erste && monat == 30;
            if ((alter >= 2 || erste) && s_.Filialen[i].gerichte() == 0 && !leergeraeumt) {
                karte(i, 4 + i);
            } else if (alter > 2 && monat % 12 == 0) {
                // Being the else branch, growth is not tried in a month in which the menu has just
                // been written.
                verstaerke(i);
            }
        }
        if (monat == 30) {
            // Comes after the loop, so the clock settles month 30 with an empty menu. The loop
            // finds no dishes in month 31 and writes a new one.
            leereKarte(0);  // an emptied menu for one month
        }
        if (monat == 70) {
            // preisSenken takes a dish but no branch, so the branch must be selected first.
            waehle(0);
            for (int j = 0; j < s_.Filialen[0].gerichte(); ++j) {
                QVERIFY(preisSenken(s_, j, host_));
            }
        }
        if (monat == 5) {
            werbe(WerbeAuswahl{0, WerbeZiel::AlleFilialen, -1});
        }
        // Targets the second branch, which exists only if the opening in month 18 succeeded.
        if (monat == 21 && s_.FilialenAnzahl >= 1) {
            werbe(WerbeAuswahl{1, WerbeZiel::EineFiliale, 1});
        }
        if (monat % 12 == 6) {
            repariere(0);
        }
        if (monat == 15 || monat == 100) {
            // The remainder turns the month into a company number: 15 in month 15 and 4 in month
            // 100.
            kaufeAktien(monat % 16);
        }
        // Sells the first holding, if the purchase in month 15 went through. Nothing sells the
        // later purchase of month 100, which is why the long game can expect shares in the depot
        // at its end.
        if (monat == 23 && s_.DepotAnzahl >= 0) {
            postenGewaehlt(seite_, 0);
            QVERIFY(aktienVerkaufen(s_, seite_, host_));
        }
        if (monat == 20 || monat == 110) {
            // Passes the highest branch index, so the warehouse goes to the newest branch.
            mieteLager(s_.FilialenAnzahl);
        }
        if (monat == 8 && !festgeldLaeuft(s_) && s_.geld() > 2000) {
            QVERIFY(festgeldAnlegen(s_, bank_, host_));  // 2000 $ for 12 months
        }
        if (monat == 11) {
            // One step up sets the amount, and the loan is then taken at that amount. The order
            // matters, because kreditAufnehmen reads it from bank_.
            kreditBetragAendern(s_, bank_, +1);  // 2500 $
            QVERIFY(kreditAufnehmen(s_, bank_, host_));
        }
        // The loan is paid back only if the money covers it in this one month; there is no later
        // attempt.
        if (monat == 22 && s_.geld() >= bank_.kreditBetrag) {
            QVERIFY(kreditZurueckzahlen(s_, bank_, host_));
        }
    }

private:
    // The rules work on the selected branch, so helpers that act on a branch call this first. It
    // leaves the selection changed for whatever follows.
    void waehle(int filiale) { s_.AktFiliale = static_cast<int16_t>(filiale); }

    int anzahl(int filiale, const QString& beruf) const {
        const Filiale& f = s_.Filialen[filiale];
        int n = 0;
        for (int j = 0; j < f.angestellte(); ++j) {
            // Adds the result of the comparison, 1 for a match and 0 otherwise. Jobs are compared
            // by their German names.
            n += f.Angestellte[j].Beruf == beruf;
        }
        return n;
    }

    // Accepts each suggested name unchanged. Suggestions depend on the installed language, which
    // is why branch and warehouse names differ between the German and the English game.
    NamensDialoge dialoge() const {
        return {[](const QString& vorschlag) { return std::optional<QString>(vorschlag); },
                [](const QString& vorschlag) { return vorschlag; }};
    }

    /// Rents the first house on offer as a branch.
    void eroeffne(int monat) {
        // Fills angebote_, from which mieten then takes the house. With nothing on offer the move
        // is simply left out.
        if (!suchen(s_, angebote_, host_)) {
            return;
        }
        const int vorher = s_.FilialenAnzahl;
        if (mieten(s_, angebote_, host_, dialoge()) == HausErgebnis::FilialeEroeffnet) {
            QCOMPARE(int(s_.FilialenAnzahl), vorher + 1);
            // After a successful rental FilialenAnzahl is the index of the new branch, so this
            // must come after mieten. The month stored here drives the staged setup in zug.
            eroeffnet_[s_.FilialenAnzahl] = monat;
        }
    }

    /// Buys the missing tables and chairs of the tier while the money lasts.
    void moebliere(int filiale, int tische, int stuehle, int stufe) {
        waehle(filiale);
        Einkauf e;
        waehleStufe(s_, e, stufe);
        // The count is taken by reference on purpose. It watches the field in the state, so each
        // purchase moves the loop towards its target; a copy would go on buying until space or
        // money ran out.
        const auto kaufe = [&](int art, int eintrag, int soll, const int16_t& ist) {
            waehleMoebelArt(s_, e, art);
            e.auswahl = eintrag;
            // Catalogue prices are stored as text. One that cannot be read counts as 0 in the
            // reserve check.
            const double preis =
                parseZahl(art == kMoebelWahlTische ? s_.TischKatalog[stufe].Preis[eintrag]
                                                   : s_.StuhlKatalog[stufe].Preis[eintrag])
                    .value_or(0);
            const Filiale& f = s_.Filialen[filiale];
            // Tables and chairs share one space limit. The money left must be above the reserve,
            // so with a price of 100 the player still buys at 1601 but not at 1600.
            while (ist < soll && f.TischAnzahl + f.StuhlAnzahl < kMaxMoebelProFiliale &&
                   s_.geld() - preis > kReserve) {
                QVERIFY(kaufeMoebel(s_, e, host_));
            }
        };
        const Filiale& f = s_.Filialen[filiale];
        // Tables must come before chairs, because the chair target below is capped by the seats
        // that exist by then. If money allowed just one four-seat table, the target would be
        // min(12, 4) = 4 chairs.
        kaufe(kMoebelWahlTische, kVierertisch[stufe], tische, f.TischAnzahl);
        kaufe(kMoebelWahlStuehle, kStuhl[stufe], std::min(stuehle, sitzplaetze(f)), f.StuhlAnzahl);
    }

    /// Hires the cheapest applicant left for the job.
    void stelleEin(int filiale, const QString& beruf) {
        int pos = -1;
        for (int k = 0; k <= s_.BewerberAnzahl; ++k) {
            const Angestellter& b = s_.Bewerber[k];
            // Skips applicants already taken. The strict comparison keeps the first of several
            // with the same wage, so the choice is repeatable.
            if (!b.Vergeben && b.Beruf == beruf &&
                (pos < 0 || b.Gehalt < s_.Bewerber[pos].Gehalt)) {
                pos = k;
            }
        }
        // With no applicant left for the job nobody is hired, and this is not treated as a failed
        // move.
        if (pos >= 0) {
            waehle(filiale);
            QVERIFY(anstellen(s_, pos, host_));
        }
    }

    /// Every third recipe, as many as the branch may offer, each a dollar
    /// below its starting price.
    void karte(int filiale, int anzahl) {
        waehle(filiale);
        // A warehouse raises the number of dishes allowed, so this depends on the branch passed
        // in.
        const int hoechstens = hatLager(s_, filiale) ? kMaxGerichteMitLager : kMaxGerichteOhneLager;
        RezeptHaken haken(s_.RezepteAnzahl, false);
        for (int k = 0; k < std::min(anzahl, hoechstens); ++k) {
            // Four dishes tick recipes 0, 3, 6 and 9. The remainder keeps the index in range when
            // the list is short; a recipe hit twice is still ticked once, which gives a shorter
            // menu.
            haken[(k * 3) % s_.RezepteAnzahl] = true;
        }
        QVERIFY(pruefeRezeptWahl(s_, haken, host_));
        // The callback plays the part of the recipe dialog and returns the ticks that have just
        // passed the rule's own check.
        QVERIFY(speisekarteBearbeiten(s_, host_, [&] { return std::optional(haken); }));
        for (int j = 0; j < s_.Filialen[filiale].gerichte(); ++j) {
            QVERIFY(preisSenken(s_, j, host_));
        }
    }

    void leereKarte(int filiale) {
        waehle(filiale);
        // Always deletes dish 0, since the menu shrinks with each round. If a deletion fails,
        // QVERIFY leaves the function, so the loop cannot run forever.
        while (s_.Filialen[filiale].gerichte() > 0) {
            std::optional<int> auswahl;
            waehleGericht(s_, auswahl, 0);
            QVERIFY(rezeptLoeschen(s_, auswahl, host_));
        }
    }

    /// Once a year: more staff where a group is overloaded, more seats where
    /// they ran out.
    void verstaerke(int filiale) {
        // These are the guests of the month settled last, as the player moves before the clock.
        // With 1500 guests and one person in each job, all three limits (1000, 1400, 1200) are
        // passed and each group gains one person. A group grows by at most one per call.
        const double G = s_.Filialen[filiale].GaesteMonat;
        if (G > 1000.0 * anzahl(filiale, QStringLiteral("Aushilfe")))
            stelleEin(filiale, QStringLiteral("Aushilfe"));
        if (G > 1400.0 * anzahl(filiale, QStringLiteral("Service")))
            stelleEin(filiale, QStringLiteral("Service"));
        if (G > 1200.0 * anzahl(filiale, QStringLiteral("Koch")))
            stelleEin(filiale, QStringLiteral("Koch"));
        const Filiale& f = s_.Filialen[filiale];
        // With 12 chairs this needs 12 * 200 = 2400 guests.
        if (G >= 200.0 * f.StuhlAnzahl) {
            // The new targets are passed by value, so they stay fixed while the purchases raise
            // the counts. One table and up to four chairs are added, from tier 1 whatever tier the
            // branch began with.
            moebliere(filiale, f.TischAnzahl + 1, f.StuhlAnzahl + 4, 1);
        }
    }

    void werbe(WerbeAuswahl auswahl) {
        // A campaign that would eat into the reserve is skipped without failing the test.
        if (s_.geld() - s_.Werbearten[auswahl.werbeart].Kosten > kReserve) {
            QVERIFY(starteWerbekampagne(s_, auswahl, rnd_, host_));
        }
    }

    void repariere(int filiale) {
        waehle(filiale);
        MoebelListe liste;
        // Fills the list and returns the total cost. The same list then goes to reparieren, so it
        // has to be built for the selected branch.
        const MoebelUebersicht u = fillUp(s_, liste);
        if (u.reparierenSichtbar && s_.geld() - u.kosten > kReserve) {
            reparieren(s_, liste, host_);
        }
    }

    void kaufeAktien(int firma) {
        // Prices ten shares, the quantity typed into the dialog below; the two numbers must change
        // together. At a price of 100 the player needs at least 2500 to keep the reserve.
        if (s_.geld() - 10 * kursHeute(s_, firma) < kReserve) {
            return;
        }
        firmaGewaehlt(seite_, firma);
        QVERIFY(aktienKaufen(s_, seite_, host_, [](QString& menge) { menge = "10"; }));
    }

    /// Rents the first house on offer as a warehouse and gives it to `filiale`.
    void mieteLager(int filiale) {
        if (!suchen(s_, angebote_, host_)) {
            return;
        }
        // Must be set before renting, as it makes mieten open the house as a warehouse and not as
        // a branch.
        angebote_.alsLager = true;
        QCOMPARE(mieten(s_, angebote_, host_, dialoge()), HausErgebnis::LagerEroeffnet);
        std::vector<int> auswahl;
        // Starts from the current choice of every warehouse, so that only the new one changes when
        // the whole list is handed back.
        for (const LagerZeile& z : lagerUebersicht(s_).zeilen) {
            auswahl.push_back(z.auswahl);
        }
        // The selection is the branch index plus one, so branch 1 is passed as 2. LagerAnzahl is
        // the index of the warehouse just rented.
        auswahl[s_.LagerAnzahl] = filiale + 1;
        waehleLagerFiliale(s_, auswahl, host_);
    }

    GameState& s_;
    GameHost& host_;
    RandomSource& rnd_;
    BankWerte& bank_;
    Angebote angebote_;
    AktienSeite seite_;
    std::array<int, kMaxFilialen> eroeffnet_{};
};

/// One seeded game with its clock and its player.
struct Partie {
    // Member order matters: the clock and the player are built from the members above them, and
    // C++ initialises members in the order they are declared.
    std::unique_ptr<GameState> s = makeGameState();
    // The fixed seed makes the game repeatable. Clock and player share this one source, so an
    // extra draw in a move shifts all later draws.
    SeededRandom rnd{20000301};
    RecordingHost host;
    BankWerte bank;
    Monatsbericht bericht;
    Spieluhr uhr{*s, host, rnd, bank, bericht};
    Spieler spieler{*s, host, rnd, bank};

    // Must succeed before the first move. It swaps in the fixed city and leaves the rest of the
    // new game to setupNewWorld.
    bool neu() {
        NewWorldHooks hooks;
        hooks.stadtErzeugen = gitterStadt;
        return setupNewWorld(*s, rnd, hooks);
    }
};

/// Every invariant of the game state; empty when all hold.
QString verletzteInvariante(const GameState& s) {
    // A house in use must exist and must no longer be on offer, or it could be rented a second
    // time.
    const auto lebendesHaus = [&](int h) {
        return h >= 0 && h <= s.HausAnzahl && s.Haeuser[h].Angebot == kNichtAngeboten;
    };
    if (s.FilialenAnzahl < -1 || s.FilialenAnzahl >= kMaxFilialen)
        return "FilialenAnzahl";
    // With branches the selection must point at one of them; with none it has to rest at 0.
    if (s.FilialenAnzahl >= 0 ? (s.AktFiliale < 0 || s.AktFiliale > s.FilialenAnzahl)
                              : s.AktFiliale != 0) {
        return "AktFiliale";
    }
    for (int i = 0; i <= s.FilialenAnzahl; ++i) {
        const Filiale& f = s.Filialen[i];
        if (!lebendesHaus(f.HausNr))
            return QStringLiteral("Filiale %1 HausNr").arg(i);
        if (f.StuhlAnzahl < 0 || f.TischAnzahl < 0 ||
            f.StuhlAnzahl + f.TischAnzahl > kMaxMoebelProFiliale)
            return QStringLiteral("Filiale %1 Möbel").arg(i);
        // Chairs may not outnumber the seats at the tables, the rule moebliere follows by buying
        // tables first.
        if (f.StuhlAnzahl > sitzplaetze(f))
            return QStringLiteral("Filiale %1 Sitzplätze").arg(i);
        // -1 is an empty menu. A menu above the smaller limit is valid only while a warehouse
        // serves the branch.
        if (f.GerichtAnzahl < -1 || f.GerichtAnzahl > kMaxGerichteMitLager ||
            (f.GerichtAnzahl > kMaxGerichteOhneLager && !hatLager(s, i)))
            return QStringLiteral("Filiale %1 GerichtAnzahl").arg(i);
        if (f.AngestelltenAnzahl < -1 || f.AngestelltenAnzahl >= kMaxAngestellte)
            return QStringLiteral("Filiale %1 AngestelltenAnzahl").arg(i);
    }
    if (s.LagerAnzahl < -1 || s.LagerAnzahl >= kMaxLager)
        return "LagerAnzahl";
    for (int i = 0; i <= s.LagerAnzahl; ++i) {
        const Lager& l = s.Lagerhaeuser[i];
        if (!lebendesHaus(l.HausNr))
            return QStringLiteral("Lager %1 HausNr").arg(i);
        // -1 is allowed for a warehouse without a branch; any other value must name an existing
        // one.
        if (l.FilialeNr < -1 || l.FilialeNr > s.FilialenAnzahl)
            return QStringLiteral("Lager %1 FilialeNr").arg(i);
    }
    if (s.DepotAnzahl < -1 || s.DepotAnzahl >= kMaxDepot)
        return "DepotAnzahl";
    for (int i = 0; i <= s.DepotAnzahl; ++i) {
        if (s.Depot[i].AktieNr < 0 || s.Depot[i].AktieNr > s.AktienAnzahl)
            return QStringLiteral("Depot %1 AktieNr").arg(i);
    }
    // Unlike branches or holdings, shares and houses may never be empty, so -1 is not accepted
    // here.
    if (s.AktienAnzahl < 0 || s.AktienAnzahl >= kMaxAktien)
        return "AktienAnzahl";
    if (s.HausAnzahl < 0 || s.HausAnzahl >= kMaxHaeuser)
        return "HausAnzahl";
    if (s.BewerberAnzahl < -1 || s.BewerberAnzahl >= kMaxBewerber)
        return "BewerberAnzahl";
    for (int k = 0; k <= s.BewerberAnzahl; ++k) {
        // An applicant marked as taken must turn up by name in at least one branch. This would
        // catch a dismissal that forgets to clear the mark.
        if (!s.Bewerber[k].Vergeben)
            continue;
        int angestellt = 0;
        for (int i = 0; i <= s.FilialenAnzahl; ++i) {
            for (int j = 0; j < s.Filialen[i].angestellte(); ++j) {
                angestellt += s.Filialen[i].Angestellte[j].Name == s.Bewerber[k].Name;
            }
        }
        if (angestellt == 0)
            return QStringLiteral("Bewerber %1 vergeben, aber nirgends angestellt").arg(k);
    }
    // Three price days pass each month, so 240 months move the index on by 720, and it must still
    // lie inside the price table.
    if (s.KursTag < 0 || s.KursTag >= kKursTage)
        return "KursTag";
    // The number and its text form must agree. Text that cannot be read becomes NaN, which differs
    // from every number and so is reported as well.
    if (s.geld() != parseZahl(s.geldText()).value_or(qQNaN()))
        return "Geld";
    return {};
}

/// The month as text: the report, the message boxes of the month and every
/// branch's figures.
QStringList monatAlsText(int monat, const Partie& p, const QStringList& boxen) {
    const GameState& s = *p.s;
    const Monatsbericht& b = p.bericht;
    QStringList z;
    // Called after the month has ended, so the date is already the first day of the next one.
    // Months are counted from 0 in code and from 1 in the text.
    z << QStringLiteral("month %1, now %2").arg(monat + 1).arg(formatDatum(s.Datum));
    z << QStringLiteral("  guests %1, revenue %2, costs %3, result %4 (%5)")
             .arg(b.Gaeste, b.Einnahmen, b.PK, b.EA,
                  b.EAGruen ? QStringLiteral("green") : QStringLiteral("red"));
    z << QStringLiteral("  satisfaction bar %1 px, %2")
             .arg(b.zufriedenheitBreite)
             .arg(b.zufriedenheitSichtbar ? QStringLiteral("shown") : QStringLiteral("hidden"));
    // Notices belong to the monthly report, while boxes are messages sent to the host during the
    // player's moves or the settlement. They are labelled apart so that a message moving from one
    // to the other shows up as a difference.
    for (const QString& m : b.meldungen) {
        z << QStringLiteral("  notice: ") + m;
    }
    for (const QString& m : boxen) {
        z << QStringLiteral("  box: ") + m;
    }
    z << QStringLiteral("  money %1").arg(formatZahl(s.geld()));
    for (int i = 0; i <= s.FilialenAnzahl; ++i) {
        const Filiale& f = s.Filialen[i];
        // The price figure is rounded to four decimals, for example 1.23456 to 1.2346, so tiny
        // floating-point differences do not change the recorded text.
        z << QStringLiteral(
                 "  %1: customers %2, guests %3, turnover %4, staff %5, "
                 "furnishing %6, prices %7")
                 .arg(f.Name)
                 .arg(f.Kunden)
                 .arg(f.GaesteMonat)
                 .arg(f.Umsatz)
                 .arg(s.ZufPersonal[i])
                 .arg(s.ZufEinrichtung[i])
                 .arg(formatZahl(rundeGerade(s.ZufPreise[i] * 10000) / 10000));
    }
    return z;
}

/// The month the clock added to the history is the one the report shows.
void pruefeVerlauf(const Partie& p, int monat) {
    const GameState& s = *p.s;
    const Monatsbericht& b = p.bericht;
    // Has to come first, because back() on an empty history is undefined.
    QVERIFY(!s.verlauf.leer());
    const VerlaufMonat& m = s.verlauf.monate().back();
    // The entry carries the month just played, not the new date: month 0 is March 2000 even though
    // the clock already stands in April.
    QCOMPARE(m.monat, QDate(2000, 3, 1).addMonths(monat));
    QCOMPARE(m.geld, s.geld());
    // The report holds formatted text, so it is parsed back. Unreadable text becomes NaN and then
    // fails against any ordinary number.
    QCOMPARE(m.gaeste, parseZahl(b.Gaeste).value_or(qQNaN()));
    QCOMPARE(m.einnahmen, parseZahl(b.Einnahmen).value_or(qQNaN()));
    QCOMPARE(m.kosten, parseZahl(b.PK).value_or(qQNaN()));
    QCOMPARE(m.ergebnis, parseZahl(b.EA).value_or(qQNaN()));
    if (b.zufriedenheitSichtbar) {
        // The bar is two pixels wide per point, cut to whole pixels: 37.6 points give int(75.2) =
        // 75.
        QCOMPARE(int(2 * m.zufriedenheit), b.zufriedenheitBreite);
    }
    QCOMPARE(int(m.filialen.size()), s.FilialenAnzahl + 1);
    double gaeste = 0;
    double kosten = 0;
    for (int i = 0; i <= s.FilialenAnzahl; ++i) {
        const VerlaufFiliale& f = m.filialen[size_t(i)];
        QCOMPARE(f.gaeste, double(s.Filialen[i].GaesteMonat));
        // A branch either has a score from 0 to 100 or carries the marker for having none.
        QVERIFY(f.zufriedenheit == kKeineZufriedenheit ||
                (f.zufriedenheit >= 0 && f.zufriedenheit <= 100));
        gaeste += f.gaeste;
        kosten += f.kosten;
    }
    // The branch figures must add up exactly to the chain's totals, so nothing is lost or counted
    // twice.
    QCOMPARE(gaeste, m.gaeste);
    QCOMPARE(kosten, m.kosten);
}

}  // namespace

class TestLongPlay : public QObject {
    Q_OBJECT

private slots:
    void zwanzigJahreHaltenDieInvarianten() {
        Partie p;
        QVERIFY(p.neu());
        GameState& s = *p.s;

        int offeneMonate = 0;
        for (int monat = 0; monat < 240; ++monat) {
            p.spieler.zug(monat);
            // QVERIFY inside a move returns from that helper only. Without this question the game
            // would play on after a failed move.
            if (QTest::currentTestFailed()) {
                QFAIL(qPrintable(QStringLiteral("a move failed in month %1").arg(monat)));
            }
            // Taken after the player's moves and before the clock runs, so the differences checked
            // below come from ending the month alone.
            const int kursTag = s.KursTag;
            const int berichte = p.host.berichte;
            QVERIFY2(p.uhr.monatBeenden(),
                     qPrintable(QStringLiteral("broke in month %1").arg(monat)));
            QCOMPARE(s.Datum, QDate(2000, 3, 1).addMonths(monat + 1));
            QCOMPARE(s.KursTag, kursTag + 3);
            QCOMPARE(p.host.berichte, berichte + 1);
            const QString fehler = verletzteInvariante(s);
            QVERIFY2(fehler.isEmpty(),
                     qPrintable(QStringLiteral("month %1: %2").arg(monat).arg(fehler)));
            // The report always reads revenue - costs = result.
            const double einnahmen = parseZahl(p.bericht.Einnahmen).value_or(qQNaN());
            const double kosten = parseZahl(p.bericht.PK).value_or(qQNaN());
            QCOMPARE(einnahmen - kosten, parseZahl(p.bericht.EA).value_or(qQNaN()));
            QCOMPARE(p.bericht.meldungenKnopfSichtbar, !p.bericht.meldungen.isEmpty());
            // Counts the months with guests. Otherwise a chain that stayed closed could keep all
            // invariants and pass without testing much.
            offeneMonate += p.bericht.Gaeste != QStringLiteral("0");
            pruefeVerlauf(p, monat);
        }
        // The history is limited, so old months drop out at the front. The game covers March 2000
        // to February 2020, and the oldest month left is March 2010, which makes 120 kept months.
        QCOMPARE(int(s.verlauf.monate().size()), Verlauf::kMaxMonate);
        QCOMPARE(s.verlauf.monate().front().monat, QDate(2010, 3, 1));
        QVERIFY(p.host.laeuft);
        QVERIFY(!p.host.beendet);
        // The checks from here on make sure the moves really happened, since many of them are
        // skipped without an error when money or offers are lacking.
        QVERIFY2(s.FilialenAnzahl >= 4, "the chain grew to several branches");
        QVERIFY(offeneMonate > 200);
        QVERIFY(s.LagerAnzahl >= 1);
        QVERIFY(s.DepotAnzahl >= 0);
        QVERIFY(s.WerbeVersuche >= 1);
        QVERIFY(s.KreditVerlust > 0);
        QVERIFY(p.host.meldungen.contains(QStringLiteral(
            "Die Laufzeit ihres angelegten Festgeldes ist vorbei. Ihnen wurden 3201 $ auf das "
            "Konto gezahlt")));
    }

    // The reports of two played years, month by month, against the committed
    // text; any change in the rules' arithmetic or order shows up here.
    void zweiJahreBerichteWieAufgezeichnet() {
        Partie p;
        QVERIFY(p.neu());
        QStringList text;
        // Index of the first host message not yet written. The host collects messages over the
        // whole game, so each month takes those from here on and then moves the mark.
        qsizetype gesehen = 0;
        for (int monat = 0; monat < 24; ++monat) {
            p.spieler.zug(monat);
            QVERIFY(!QTest::currentTestFailed());
            QVERIFY(p.uhr.monatBeenden());
            text << monatAlsText(monat, p, p.host.meldungen.mid(gesehen));
            gesehen = p.host.meldungen.size();
        }

        const QString pfad = QStringLiteral(GASTROLUX_FIXTURES "/longplay/reports.txt");
        QFile datei(pfad);
        // In this mode the file is replaced and nothing is compared. The test ends as skipped, so
        // such a run does not count as a passed comparison.
        if (qEnvironmentVariableIsSet("GASTROLUX_UPDATE_GOLDEN")) {
            QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
            datei.write(text.join(QLatin1Char('\n')).toUtf8() + '\n');
            QSKIP("written anew");
        }
        QVERIFY2(datei.open(QIODevice::ReadOnly), qPrintable(pfad));
        // Dropping empty parts removes the one left by the newline at the end of the file.
        const QStringList erwartet =
            QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Lines are compared before the counts, so a failure points at the first line that differs
        // and not just at two lengths.
        for (qsizetype k = 0; k < std::min(text.size(), erwartet.size()); ++k) {
            QCOMPARE(text[k], erwartet[k]);
        }
        QCOMPARE(text.size(), erwartet.size());
    }

    // The state holds no text the player reads, only the German names the
    // rules compare: played in English, the same moves save the same file.
    // The one difference is a name the player took from the name dialog.
    void inEnglischGespieltDerselbeSpielstand() {
        // A failed check in this lambda leaves only the lambda, so the test asks for failures
        // again once both games have been played.
        const auto zweiJahre = [](Partie& p) {
            QVERIFY(p.neu());
            for (int monat = 0; monat < 24; ++monat) {
                p.spieler.zug(monat);
                QVERIFY(!QTest::currentTestFailed());
                QVERIFY(p.uhr.monatBeenden());
            }
        };
        Partie deutsch;
        zweiJahre(deutsch);
        // The language must be in place before the second game is created, because names and
        // messages are produced while it is set up and played.
        QVERIFY(installiereSprache(Sprache::Englisch, QCoreApplication::applicationDirPath()));
        Partie englisch;
        zweiJahre(englisch);
        // German is restored before any further check can leave the function, so a failure below
        // does not carry English over into other tests.
        installiereSprache(Sprache::Deutsch, QString());
        QVERIFY(!QTest::currentTestFailed());

        // The texts differ by language, so only their number can be compared as a whole. One known
        // message is then looked up in each language.
        QCOMPARE(englisch.host.meldungen.size(), deutsch.host.meldungen.size());
        QVERIFY(deutsch.host.meldungen.contains(QStringLiteral(
            "Sie haben einen Kredit in Höhe von 2500 $ augenommen! Sie sollten ihn möglichst "
            "schnell zurückzahlen.")));
        QVERIFY(englisch.host.meldungen.contains(QStringLiteral(
            "You have taken out a loan of 2500 $! You should pay it back as soon as you can.")));
        QCOMPARE(englisch.bericht.meldungen.size(), deutsch.bericht.meldungen.size());

        GameState& e = *englisch.s;
        // Makes sure the loops below have branches and a warehouse to compare.
        QVERIFY(e.FilialenAnzahl >= 1);
        QVERIFY(e.LagerAnzahl >= 0);
        for (int i = 0; i <= e.FilialenAnzahl; ++i) {
            QCOMPARE(e.Filialen[i].Name, QStringLiteral("Branch No. %1").arg(i + 1));
            // Once the English name has been checked it is replaced by the German one, so the
            // comparison of the encoded states covers everything except these names.
            e.Filialen[i].Name = deutsch.s->Filialen[i].Name;
        }
        for (int i = 0; i <= e.LagerAnzahl; ++i) {
            QCOMPARE(e.Lagerhaeuser[i].Name, QStringLiteral("Warehouse No. %1").arg(i + 1));
            e.Lagerhaeuser[i].Name = deutsch.s->Lagerhaeuser[i].Name;
        }
        QCOMPARE(kodiert(e), kodiert(*deutsch.s));
    }
};

// No GUI is needed, but the QCoreApplication it creates is: the English game asks it for the
// application folder.
QTEST_GUILESS_MAIN(TestLongPlay)
#include "test_longplay.moc"
