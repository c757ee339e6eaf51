// How many of a branch's employees work in each job; the closure checks, the
// overload checks and the branch overview judge a branch on these numbers.
#pragma once

#include "gastrolux/model/gamestate.h"

#include <cstring>

namespace gastrolux {

/// Compares a job with a fixed name. Every employee of every branch is
/// looked at several times per settlement; with the length known at compile
/// time the comparison becomes a couple of loads instead of a library call.
template <std::size_t N>
bool istBeruf(const QString& beruf, const char16_t (&name)[N]) {
    return beruf.size() == static_cast<qsizetype>(N - 1) &&
           std::memcmp(beruf.constData(), name, (N - 1) * sizeof(char16_t)) == 0;
}

struct Besetzung {
    int koeche = 0;     ///< Beruf "Koch"
    int service = 0;    ///< Beruf "Service"
    int aushilfen = 0;  ///< Beruf "Aushilfe"
};

/// Counts the branch's employees by job; other jobs count nowhere.
Besetzung zaehleBesetzung(const Filiale& f);

}  // namespace gastrolux
