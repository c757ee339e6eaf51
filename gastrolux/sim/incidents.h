// What interrupts the player besides the month report: the daily incident in a
// branch and the month end's overload warnings about too few employees.
#pragma once

#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/host.h"
#include "gastrolux/model/random.h"
#include "gastrolux/model/staffcount.h"

namespace gastrolux {

/// The day's incident draw (one per day tick). Shows the message first and
/// applies its effect after the box has been closed.
void taeglicherVorfall(GameState& s, GameHost& host, RandomSource& rnd);

/// The overload checks of every branch, in index order: for each group of
/// Aushilfen, waiters and cooks that has too many guests (or nobody at all),
/// one draw decides between the guests' complaint and a warning.
void pruefeUeberlastung(GameState& s, GameHost& host, RandomSource& rnd);

/// The same checks for one branch whose staff has been counted already.
void pruefeUeberlastung(const Filiale& f, const Besetzung& besetzung, GameHost& host,
                        RandomSource& rnd);

}  // namespace gastrolux
