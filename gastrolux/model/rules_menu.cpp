/*
 * Turns a vector of ticks, one per recipe, into the dish rows of the current branch and then edits
 * those rows in place. Ticks are derived from the menu by matching names, checked against the size
 * limits, and written back as a fresh menu with starting prices. Later price steps and deletions
 * address a dish by its row number, so each one checks the row against the current dish count
 * first. Functions that change the menu from a player's action report it to the host only after
 * the change is complete, and refusals leave the menu as it was.
 */
#include "gastrolux/model/rules_menu.h"

#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/rules_warehouse.h"
#include "gastrolux/model/texte/speisekarte.h"

#include <QString>

#include <algorithm>

namespace gastrolux {

namespace {

// Bounds the stored count to the catalogue's capacity, so loops over the recipes stay within
// 0..kMaxRezepte - 1 even when the count is negative or too large.
int rezepte(const GameState& s) {
    return std::clamp<int>(s.RezepteAnzahl, 0, kMaxRezepte);
}

/// The dish in row `zeile` of the current menu, if the row holds one.
Gericht* gerichtInZeile(GameState& s, int zeile) {
    Filiale& f = s.aktFiliale();
    if (zeile < 0 || zeile >= f.gerichte() || zeile >= kMaxGerichte) {
        return nullptr;
    }
    return &f.Gerichte[zeile];
}

}  // namespace

RezeptHaken rezeptHaken(const GameState& s) {
    const Filiale& f = s.aktFiliale();
    RezeptHaken haken(rezepte(s), false);
    for (int r = 0; r < rezepte(s); ++r) {
        for (int g = 0; g < f.gerichte() && g < kMaxGerichte; ++g) {
            // The name is the only link between a dish and its recipe; prices play no part, so a
            // dish with a changed selling price still ticks its recipe.
            if (f.Gerichte[g].Name == s.Rezepte[r].Name) {
                haken[r] = true;
                break;
            }
        }
    }
    return haken;
}

bool pruefeRezeptWahl(const GameState& s, const RezeptHaken& haken, GameHost& host) {
    const auto anzahl = std::count(haken.begin(), haken.end(), true);
    if (anzahl == 0) {
        host.meldung(texte::speisekarte::mindestensEins());
        return false;
    }
    // The larger limit is tested first: 17 ticks are refused even with a warehouse, 9 to 16 need
    // one, and 1 to 8 pass without asking.
    if (anzahl > kMaxGerichteOhneLager) {
        if (anzahl > kMaxGerichteMitLager) {
            host.meldung(texte::speisekarte::hoechstens16());
            return false;
        }
        if (!hatLager(s, s.AktFiliale)) {
            host.meldung(texte::speisekarte::ohneLagerHoechstens8());
            return false;
        }
    }
    return true;
}

bool rezeptWahlOk(const GameState& s, RezeptHaken& haken, GameHost& host) {
    if (pruefeRezeptWahl(s, haken, host)) {
        return true;
    }
    haken = rezeptHaken(s);
    return false;
}

QStringList rezeptNamen(const GameState& s) {
    QStringList namen;
    for (int r = 0; r < rezepte(s); ++r) {
        namen << texte::speisekarte::rezeptName(s.Rezepte[r].Name);
    }
    return namen;
}

void rezeptUmschalten(RezeptHaken& haken, int rezept) {
    if (rezept >= 0 && rezept < static_cast<int>(haken.size())) {
        haken[rezept] = !haken[rezept];
    }
}

int rezeptListeRunter(int oben, int rezepte, int sichtHoehe) {
    // With 30 recipes and a viewport of 200, the limit is 20 * 30 - 200 = 400. A top of -400 still
    // moves to -405, where the next step stops.
    const int grenze = kRezeptZeilenAbstand * rezepte - sichtHoehe;
    // A list shorter than the viewport has nothing to bring into view.
    if (grenze <= 0 || -oben > grenze) {
        return oben;
    }
    return oben - kRezeptScrollSchritt;
}

int rezeptListeHoch(int oben) {
    // The cap matters when the top is not a multiple of the step: -3 + 5 would give 2, and the
    // list stops at 0 instead.
    return std::min(0, oben + kRezeptScrollSchritt);
}

std::array<SpeisekartenZeile, kSpeisekartenZeilen> speisekartenZeilen(const GameState& s) {
    std::array<SpeisekartenZeile, kSpeisekartenZeilen> zeilen;
    const Filiale& f = s.aktFiliale();
    for (int i = 0; i < f.gerichte() && i < kSpeisekartenZeilen; ++i) {
        const Gericht& g = f.Gerichte[i];
        zeilen[i] = {true, texte::speisekarte::rezeptName(g.Name), formatDollar(g.Einkauf),
                     formatDollar(g.Verkauf)};
    }
    return zeilen;
}

double startPreis(double einkauf) {
    // A purchase cost of 8.38 doubles to 16.76 and gives a price of 16.
    return Int(einkauf * 2);
}

// Does not check for a warehouse, so the ticks must have passed pruefeRezeptWahl before; ticks
// beyond the sixteenth dish are dropped silently.
void uebernehmeRezepte(GameState& s, const RezeptHaken& haken) {
    Filiale& f = s.aktFiliale();
    f.GerichtAnzahl = 0;
    const int n = std::min<int>(rezepte(s), static_cast<int>(haken.size()));
    // Old prices are not carried over: a re-confirmed menu starts afresh, in
    // catalogue order.
    for (int r = 0; r < n && f.GerichtAnzahl < kMaxGerichteMitLager; ++r) {
        if (!haken[r]) {
            continue;
        }
        // The count doubles as the index of the next free row, so it is raised only after the row
        // is filled.
        Gericht& g = f.Gerichte[f.GerichtAnzahl];
        g.Name = s.Rezepte[r].Name;
        g.Einkauf = s.Rezepte[r].Einkauf;
        g.Verkauf = startPreis(g.Einkauf);
        ++f.GerichtAnzahl;
    }
}

bool speisekarteBearbeiten(GameState& s, GameHost& host,
                           const std::function<std::optional<RezeptHaken>()>& rezeptWahl) {
    host.uhrStopp();
    const auto haken = rezeptWahl();
    // The clock restarts before the result is examined, so cancelling resumes it too.
    host.uhrStart();
    if (!haken) {
        return false;
    }
    uebernehmeRezepte(s, *haken);
    host.geaendert(Bereich::Speisekarte);
    return true;
}

bool preisSenken(GameState& s, int zeile, GameHost& host) {
    Gericht* g = gerichtInZeile(s, zeile);
    if (!g) {
        return false;
    }
    // A price never goes below 0: a step that would cross it is refused, also
    // from a fraction such as 0,5 that only a savegame can hold.
    if (g->Verkauf - 1 < 0) {
        host.meldung(texte::speisekarte::wenigerAlsNull());
        return false;
    }
    g->Verkauf -= 1;
    host.geaendert(Bereich::Speisekarte);
    return true;
}

bool preisErhoehen(GameState& s, int zeile, GameHost& host) {
    Gericht* g = gerichtInZeile(s, zeile);
    if (!g) {
        return false;
    }
    // The test is "above 80", so one more step from 80 reaches 81.
    if (g->Verkauf > kHoechsterErhoehbarerPreis) {
        host.meldung(texte::speisekarte::zuTeuer());
        return false;
    }
    g->Verkauf += 1;
    host.geaendert(Bereich::Speisekarte);
    return true;
}

void waehleGericht(const GameState& s, std::optional<int>& auswahl, int zeile) {
    // A click on a blank row keeps the earlier selection.
    if (zeile >= 0 && zeile < s.aktFiliale().gerichte()) {
        auswahl = zeile;
    }
}

bool rezeptLoeschen(GameState& s, std::optional<int>& auswahl, GameHost& host) {
    Filiale& f = s.aktFiliale();
    // The mark belongs to the row, not the dish: after a branch switch it may
    // point past the end of a shorter menu.
    if (!auswahl || *auswahl < 0 || *auswahl >= f.gerichte()) {
        host.meldung(texte::speisekarte::erstAuswaehlen());
        return false;
    }
    // The loop reads row i + 1, so it ends before the last dish. Deleting row 1 of 4 copies rows 2
    // and 3 to 1 and 2, and the lowered count hides row 3.
    const int letzter = std::min<int>(f.GerichtAnzahl, kMaxGerichte) - 1;
    for (int i = *auswahl; i < letzter; ++i) {
        f.Gerichte[i].Name = f.Gerichte[i + 1].Name;
        f.Gerichte[i].Einkauf = f.Gerichte[i + 1].Einkauf;
        f.Gerichte[i].Verkauf = f.Gerichte[i + 1].Verkauf;
    }
    --f.GerichtAnzahl;
    // The selected row now holds the following dish, which a second press would otherwise delete.
    auswahl.reset();
    host.geaendert(Bereich::Speisekarte);
    return true;
}

}  // namespace gastrolux
