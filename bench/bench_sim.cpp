// What time costs: one month settlement of a full chain, and a hundred game
// years of day ticks for it.
#include "benchchain.h"
#include "gastrolux/sim/clock.h"
#include "gastrolux/sim/settlement.h"

#include <benchmark/benchmark.h>

using namespace gastrolux;
using gastrolux::bench::StillerHost;
using gastrolux::bench::volleKette;

namespace {

void BM_Abrechnung(benchmark::State& state) {
    auto s = volleKette(kMaxFilialen);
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
        auto s = volleKette(kMaxFilialen);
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
