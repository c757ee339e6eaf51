// How many of a branch's employees work in each job; the closure checks and
// the overload checks both judge a branch on these numbers.
#pragma once

#include "gastrolux/model/gamestate.h"

namespace gastrolux {

struct Besetzung {
    int koeche = 0;     ///< Beruf "Koch"
    int service = 0;    ///< Beruf "Service"
    int aushilfen = 0;  ///< Beruf "Aushilfe"
};

/// Counts the branch's employees by job; other jobs count nowhere.
Besetzung zaehleBesetzung(const Filiale& f);

}  // namespace gastrolux
