// Guest satisfaction: the month settlement's variant (which also moves every
// branch's customers) and the branch overview's display variant. Both write the
// same three per-branch arrays, so what they hold depends on which ran last.
#pragma once

#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/random.h"
#include "gastrolux/model/staffcount.h"

#include <array>

namespace gastrolux {

/// Score of an average markup (sale price / purchase cost): 99, 80, 65, 50, 40 or 30.
int preisNote(double aufschlag);

/// The settlement's variant: recomputes the components of the open branches
/// (staff) and of all branches (furnishing, prices), returns the overall
/// satisfaction S (quarter steps) and changes every branch's Kunden with one
/// draw per branch, in branch order. `besetzung` is the staff of every branch
/// as zaehleBesetzung counts it, when the caller has counted it already.
double berechneZufriedenheitAbrechnung(
    GameState& s, const std::array<bool, kMaxFilialen>& geschlossen, RandomSource& rnd,
    const std::array<Besetzung, kMaxFilialen>* besetzung = nullptr);

/// The overview's variant: writes ZufPersonal, ZufEinrichtung and ZufPreise
/// (the score, not the markup) of every branch 0..FilialenAnzahl.
void berechneZufriedenheitUebersicht(GameState& s);

/// The overview's total of one branch from whatever the three arrays hold.
int uebersichtGesamt(const GameState& s, int filiale);

}  // namespace gastrolux
