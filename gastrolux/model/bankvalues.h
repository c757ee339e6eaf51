// The bank screen's own values: not part of the saved game, they live as long
// as the program runs. The running loan's principal is the loan amount held
// here, which the month-end booking reads for the interest.
#pragma once

#include <cstdint>

namespace gastrolux {

struct BankWerte {
    int32_t festgeldBetrag = 2000;  ///< amount of the next deposit (principal of the running one)
    int festgeldLaufzeit = 1;       ///< term index 0..4: 6, 12, 18, 24, 36 months
    int32_t kreditBetrag = 2000;    ///< amount of the next loan (principal of the running one)
};

}  // namespace gastrolux
