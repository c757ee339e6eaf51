// What time costs: one month settlement of a full chain, and a hundred game
// years of day ticks for it.
#include "gastrolux/model/catalogues.h"
#include "gastrolux/sim/clock.h"
#include "gastrolux/sim/settlement.h"
#include "support/builders.h"

#include <benchmark/benchmark.h>

using namespace gastrolux;

namespace {

class StillerHost : public GameHost {
public:
    void meldung(const QString&) override {}
    void uhrStopp() override {}
    void uhrStart() override {}
    bool uhrLaeuft() const override { return true; }
    void beenden() override {}
};

/// 100 branches, each with 15 tables, 45 chairs, 16 dishes and 30 employees,
/// busy enough to earn their costs without overloading anyone.
std::unique_ptr<GameState> volleKette() {
    auto s = test::leeresSpiel(1e6);
    schreibeRezepte(*s);
    for (int i = 0; i < kMaxFilialen; ++i) {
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

void BM_Abrechnung(benchmark::State& state) {
    auto s = volleKette();
    StillerHost host;
    // The game's own generator from a fixed start, so that every run takes
    // the same path.
    ClockRandom rnd(42);
    BankWerte bank;
    Monatsbericht bericht;
    for (auto _ : state) {
        Rechne(*s, host, rnd, bank, bericht);
        benchmark::DoNotOptimize(s->geld());
    }
}
BENCHMARK(BM_Abrechnung)->Unit(benchmark::kMicrosecond);

void BM_HundertJahre(benchmark::State& state) {
    int64_t tage = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto s = volleKette();
        StillerHost host;
        // The game's own generator from a fixed start, so that every run takes
        // the same path.
        ClockRandom rnd(42);
        BankWerte bank;
        Monatsbericht bericht;
        Spieluhr uhr(*s, host, rnd, bank, bericht);
        const QDate ende = s->Datum.addYears(100);
        state.ResumeTiming();
        while (s->Datum < ende && uhr.tick()) {
            ++tage;
        }
        if (uhr.beendet()) {
            state.SkipWithError("the chain went broke");
        }
    }
    state.counters["Tage"] =
        benchmark::Counter(static_cast<double>(tage), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HundertJahre)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
