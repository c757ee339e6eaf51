// Staff rules: paging through the shared applicant pool, hiring into the
// current branch, paging through a branch's staff and firing.
#pragma once

#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/host.h"

namespace gastrolux {

/// Whether any applicant of the pool is still available.
bool bewerberVerfuegbar(const GameState& s);

/// "<" / ">" of the labour market: moves `pos` to the previous / next
/// available applicant, wrapping at both ends. When none is left the position
/// stays and the call returns false at once.
bool blaettereBewerber(const GameState& s, int& pos, bool vorwaerts);

/// "Anstellen": hires the applicant at `pos` into the current branch, shows
/// the message and moves on to the next available applicant. Returns false
/// (after a message, nothing changed) when the applicant cannot be hired.
bool anstellen(GameState& s, int& pos, GameHost& host);

/// The staff screen's refresh for the current branch: false when the branch
/// has no staff (cover panel); otherwise a position beyond the last employee
/// falls back to 0.
bool personalAnzeigen(const GameState& s, int& pos);

/// "<" / ">" of the staff screen, wrapping at both ends.
void blaetterePersonal(const GameState& s, int& pos, bool vorwaerts);

/// "Entlassen": shows the message and removes the employee at `pos`, moving
/// the ones behind up in their order. Returns whether staff remain (the
/// position is then 0); false means the cover panel is shown.
bool entlassen(GameState& s, int& pos, GameHost& host);

}  // namespace gastrolux
