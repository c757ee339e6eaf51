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

/// The three jobs the rules know; anything else a savegame may hold is `Andere`.
enum class Job { Koch, Service, Aushilfe, Andere };

/// The job of `beruf`, by the same comparisons as istBeruf. The three names
/// differ in length, so the length picks the one name to compare with.
inline Job job(const QString& beruf) {
    switch (beruf.size()) {
        case 4:
            return istBeruf(beruf, u"Koch") ? Job::Koch : Job::Andere;
        case 7:
            return istBeruf(beruf, u"Service") ? Job::Service : Job::Andere;
        case 8:
            return istBeruf(beruf, u"Aushilfe") ? Job::Aushilfe : Job::Andere;
        default:
            return Job::Andere;
    }
}

struct Besetzung {
    int koeche = 0;     ///< Beruf "Koch"
    int service = 0;    ///< Beruf "Service"
    int aushilfen = 0;  ///< Beruf "Aushilfe"
    int punkte = 0;     ///< sum of the staff scores (see personalWert)
};

/// What an employee adds to the staff score of the satisfaction: a cook's
/// cooking, a waiter's serving, both for an Aushilfe (one person doing both
/// jobs: up to 198), nothing for any other job.
inline int personalWert(Job j, const Angestellter& a) {
    switch (j) {
        case Job::Koch:
            return a.Kochen;
        case Job::Service:
            return a.Servieren;
        case Job::Aushilfe:
            return a.Kochen + a.Servieren;
        case Job::Andere:
            break;
    }
    return 0;
}

/// Counts the branch's employees by job (other jobs count nowhere) and sums
/// their staff scores, in one look at each.
Besetzung zaehleBesetzung(const Filiale& f);

}  // namespace gastrolux
