// Shared by the benchmarks of time and saving: a host that shows nothing and a
// chain of full branches that is busy enough to earn its costs.
#pragma once

#include "gastrolux/model/catalogues.h"
#include "gastrolux/model/host.h"
#include "support/builders.h"

#include <memory>

namespace gastrolux::bench {

class StillerHost : public GameHost {
public:
    void meldung(const QString&) override {}
    void uhrStopp() override {}
    void uhrStart() override {}
    bool uhrLaeuft() const override { return true; }
    void beenden() override {}
};

/// `filialen` branches, each with 15 tables, 45 chairs, 16 dishes and 30
/// employees, busy enough to earn their costs without overloading anyone.
inline std::unique_ptr<GameState> volleKette(int filialen) {
    auto s = test::leeresSpiel(1e6);
    schreibeRezepte(*s);
    for (int i = 0; i < filialen; ++i) {
        Filiale& f = test::neueFiliale(*s, QStringLiteral("Filiale Nr. %1").arg(i + 1), 1000, 7000);
        for (int j = 0; j < 10; ++j) {
            test::stelleAn(f, QStringLiteral("Koch"), 70, 20, 400);
            test::stelleAn(f, QStringLiteral("Service"), 20, 70, 400);
            test::stelleAn(f, QStringLiteral("Aushilfe"), 40, 40, 400);
        }
        test::tische(f, 15, 2);
        test::stuehle(f, 45, 2);
        for (int d = 0; d < 16; ++d) {
            test::gericht(f, 6, 9, s->Rezepte[d].Name);
        }
    }
    return s;
}

}  // namespace gastrolux::bench
