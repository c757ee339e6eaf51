#include "gastrolux/sim/staffcount.h"

#include <algorithm>
#include <cstring>

namespace gastrolux {

namespace {

/// Compares a job with a fixed name. Every employee of every branch is
/// looked at several times per settlement; with the length known at compile
/// time the comparison becomes a couple of loads instead of a library call.
template <std::size_t N>
bool ist(const QString& beruf, const char16_t (&name)[N]) {
    return beruf.size() == static_cast<qsizetype>(N - 1) &&
           std::memcmp(beruf.constData(), name, (N - 1) * sizeof(char16_t)) == 0;
}

}  // namespace

Besetzung zaehleBesetzung(const Filiale& f) {
    Besetzung b;
    const int anzahl = std::min(f.angestellte(), kMaxAngestellte);
    for (int j = 0; j < anzahl; ++j) {
        const QString& beruf = f.Angestellte[j].Beruf;
        if (ist(beruf, u"Koch")) {
            ++b.koeche;
        } else if (ist(beruf, u"Service")) {
            ++b.service;
        } else if (ist(beruf, u"Aushilfe")) {
            ++b.aushilfen;
        }
    }
    return b;
}

}  // namespace gastrolux
