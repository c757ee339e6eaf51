// What a load rebuilds beside the savegame. The file holds the chain but not
// everything the screens show of it: the bank screen's amounts of a running
// loan or deposit, which applicants are already taken, and last month's
// guests and revenue of each branch. A load works them out from what it read,
// so that every screen shows the loaded game and not the one before it.
#pragma once

#include "gastrolux/model/bankvalues.h"
#include "gastrolux/model/gamestate.h"

namespace gastrolux {

/// Whoever works in one of the loaded branches is no longer an applicant:
/// for each employee the first free applicant of the same name is taken
/// (three names occur twice in the pool, so each occurrence counts once).
void bewerberAbgleichen(GameState& s);

/// Last month's guests and revenue of each branch, from the history's last
/// month when that is the month before the game's date; otherwise they stay
/// 0, as in a new game.
void letztenMonatUebernehmen(GameState& s);

/// Everything above and the bank screen's amounts (bankWerteNachLaden).
void nachDemLaden(GameState& s, BankWerte& bank);

}  // namespace gastrolux
