/*
 * Lists the warehouses with their assigned branches, stores the player's choices and answers which
 * warehouse serves a branch. List entries are shifted by one against FilialeNr: entry 0 stands for
 * no branch, stored as -1. The screen covers at most kLagerZeilen warehouses, while the lookup
 * searches them all.
 */
#include "gastrolux/model/rules_warehouse.h"

#include "gastrolux/model/texte/lager.h"

#include <algorithm>

namespace gastrolux {

namespace {

constexpr double kSammlerBonus = 5000;

// LagerAnzahl is a last index: -1 gives 0 rows and 20 gives 14.
int gelisteteLager(const GameState& s) {
    return std::clamp<int>(s.LagerAnzahl + 1, 0, kLagerZeilen);
}

}  // namespace

LagerUebersicht lagerUebersicht(const GameState& s) {
    LagerUebersicht u;
    u.hinweisSichtbar = s.LagerAnzahl == -1;
    QStringList eintraege{texte::lager::nichtAusgewaehlt()};
    const int letzteFiliale = std::min<int>(s.FilialenAnzahl, kMaxFilialen - 1);
    for (int f = 0; f <= letzteFiliale; ++f) {
        eintraege << s.Filialen[f].Name;
    }
    for (int i = 0; i < gelisteteLager(s); ++i) {
        const Lager& l = s.Lagerhaeuser[i];
        LagerZeile z;
        z.name = l.Name;
        z.eintraege = eintraege;
        const int eintrag = l.FilialeNr + 1;
        // With two branches the list has three entries: FilialeNr 1 selects entry 2, while
        // FilialeNr 5 would be entry 6 and becomes -1.
        z.auswahl = eintrag >= 0 && eintrag < eintraege.size() ? eintrag : -1;
        u.zeilen.push_back(std::move(z));
    }
    return u;
}

void waehleLagerFiliale(GameState& s, const std::vector<int>& auswahl, GameHost& host) {
    // Rows missing from a shorter selection keep their assignment.
    const int zeilen = std::min<int>(gelisteteLager(s), static_cast<int>(auswahl.size()));
    for (int i = 0; i < zeilen; ++i) {
        // A row without a selection shows an assignment the list cannot name;
        // it is kept rather than silently dropped.
        if (auswahl[i] >= 0) {
            s.Lagerhaeuser[i].FilialeNr = static_cast<int16_t>(auswahl[i] - 1);
        }
    }
    host.geaendert(Bereich::Lager);
    // LagerAnzahl 13 means 14 warehouses and pays nothing; from 14 on the bonus is added.
    if (s.LagerAnzahl + 1 > kLagerZeilen) {
        host.systemMeldung(texte::lager::maximumErreicht());
        s.setGeld(s.geld() + kSammlerBonus);
    }
}

std::optional<int> lagerDerFiliale(const GameState& s, int filiale) {
    if (filiale < 0) {
        return std::nullopt;  // -1 marks an unassigned warehouse, not a branch
    }
    // If several warehouses serve the same branch, the one with the lowest index is returned.
    const int letztes = std::min<int>(s.LagerAnzahl, kMaxLager - 1);
    for (int i = 0; i <= letztes; ++i) {
        if (s.Lagerhaeuser[i].FilialeNr == filiale) {
            return i;
        }
    }
    return std::nullopt;
}

bool hatLager(const GameState& s, int filiale) {
    return lagerDerFiliale(s, filiale).has_value();
}

}  // namespace gastrolux
