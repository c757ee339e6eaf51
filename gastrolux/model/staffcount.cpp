/*
 * Tallies a branch's staff by job and sums their scores in one pass: each job string becomes a Job
 * once, and that value picks both the score and the counter.
 */
#include "gastrolux/model/staffcount.h"

#include <algorithm>

namespace gastrolux {

Besetzung zaehleBesetzung(const Filiale& f) {
    Besetzung b;
    // Never looks past kMaxAngestellte entries, whatever count the branch reports; zero or less
    // leaves all sums at 0.
    const int anzahl = std::min(f.angestellte(), kMaxAngestellte);
    for (int j = 0; j < anzahl; ++j) {
        const Angestellter& a = f.Angestellte[j];
        const Job job = gastrolux::job(a.Beruf);
        b.punkte += personalWert(job, a);
        switch (job) {
            case Job::Koch:
                ++b.koeche;
                break;
            case Job::Service:
                ++b.service;
                break;
            case Job::Aushilfe:
                ++b.aushilfen;
                break;
            case Job::Andere:
                break;
        }
    }
    return b;
}

}  // namespace gastrolux
