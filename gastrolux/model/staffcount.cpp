#include "gastrolux/model/staffcount.h"

#include <algorithm>

namespace gastrolux {

Besetzung zaehleBesetzung(const Filiale& f) {
    Besetzung b;
    const int anzahl = std::min(f.angestellte(), kMaxAngestellte);
    for (int j = 0; j < anzahl; ++j) {
        const QString& beruf = f.Angestellte[j].Beruf;
        if (istBeruf(beruf, u"Koch")) {
            ++b.koeche;
        } else if (istBeruf(beruf, u"Service")) {
            ++b.service;
        } else if (istBeruf(beruf, u"Aushilfe")) {
            ++b.aushilfen;
        }
    }
    return b;
}

}  // namespace gastrolux
