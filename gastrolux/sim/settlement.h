// The month settlement: closes a game month for all branches at once (bank
// interest, wear, costs, closures, satisfaction, guests, revenue, tax) and fills
// the monthly report.
#pragma once

#include "gastrolux/model/bankvalues.h"
#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/host.h"
#include "gastrolux/model/random.h"
#include "gastrolux/sim/monthlyreport.h"

namespace gastrolux {

/// Runs one settlement. The report belongs to the caller and keeps what an
/// early exit does not overwrite; the bank values give the loan's principal.
void Rechne(GameState& s, GameHost& host, RandomSource& rnd, const BankWerte& bank,
            Monatsbericht& bericht);

/// Profit after tax for a positive profit p (the caller keeps the whole part).
double DFRech(double p);

}  // namespace gastrolux
