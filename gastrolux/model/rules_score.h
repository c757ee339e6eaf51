// The end-of-game summary ("Firmenerfolg"): the company's figures and the
// points a resignation earns.
#pragma once

#include "gastrolux/model/gamestate.h"

#include <QString>

#include <cstdint>

namespace gastrolux {

/// The figures of the end-of-game screen.
struct Firmenerfolg {
    int64_t filialen = 0;     ///< B: number of branches
    int64_t angestellte = 0;  ///< E: employees of all branches
    int64_t moebel = 0;       ///< M: tables and chairs of all branches
    int64_t kunden = 0;       ///< sum of every branch's Kunden (labelled an average)
    int64_t spielzeit = 0;    ///< J: year of Datum - 1999
    int64_t punkte = 0;       ///< Int(J / 2) * B * (M + 1) * (E + 1)
};

Firmenerfolg berechneFirmenerfolg(const GameState& s);

/// The six labels of the end-of-game screen, top to bottom.
struct FirmenerfolgTexte {
    QString filialen;     ///< "Anzahl Filialen: 2"
    QString angestellte;  ///< "Anzahl aller Angestellten: 7"
    QString moebel;       ///< "Anzahl aller Möbel: 20"
    QString kunden;       ///< "Durchschnittliche Kundenzahl aller Filialen :1300"
    QString spielzeit;    ///< "Spielzeit: 4 Jahre"
    QString punkte;       ///< "Sie haben 672 Punkte erzielt!"
};

FirmenerfolgTexte firmenerfolgTexte(const Firmenerfolg& e);

}  // namespace gastrolux
