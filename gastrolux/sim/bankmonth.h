// The bank's bookings at a month end: fixed-deposit interest and payout, loan
// interest. Run by the month settlement as its first bookings.
#pragma once

#include "gastrolux/model/bankvalues.h"
#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/host.h"

namespace gastrolux {

/// Books one month of deposit and loan interest and refreshes the bank screen.
/// The loan's principal is the loan amount the bank screen holds.
void bankMonatsende(GameState& s, GameHost& host, const BankWerte& bank);

}  // namespace gastrolux
