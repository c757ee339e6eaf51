// What the autosave adds to a month end: the settlement alone against the
// settlement with the autosave the game runs once the report is closed, for a
// first branch and for a full chain of a hundred. The game's thread only
// encodes the state; writing, syncing and renaming run on the writer's thread
// and are measured on their own. The extra time should stay below one frame
// (16 ms).
#include "benchchain.h"
#include "gastrolux/model/savegame.h"
#include "gastrolux/screens/session/autosave.h"
#include "gastrolux/sim/settlement.h"
#include "support/testsupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace gastrolux;

namespace {

/// `filialen` branches, each with 15 tables, 45 chairs, 16 dishes and 30
/// employees, and the sixteen companies' price histories that make up most of
/// every savegame.
std::unique_ptr<GameState> kette(int filialen) {
    auto s = bench::volleKette(filialen);
    s->AktienAnzahl = 15;
    for (int a = 0; a <= s->AktienAnzahl; ++a) {
        Aktie& k = s->Aktien[a];
        k.Name = QStringLiteral("Firma %1 AG").arg(a + 1);
        k.Schwankung = 12;
        for (int t = 0; t < kKursTage; ++t) {
            k.Kurs[t] = 40.0 + a + 0.37 * (t % 97) + 0.011 * t;
        }
    }
    return s;
}

struct Monatsende {
    std::unique_ptr<GameState> s;
    bench::StillerHost host;
    test::SeededRandom rnd{7};  // the same numbers in every run
    BankWerte bank;
    Monatsbericht bericht;

    explicit Monatsende(int filialen) : s(kette(filialen)) {}
    void rechne() { Rechne(*s, host, rnd, bank, bericht); }
};

void BM_MonatsendeOhneAutosave(benchmark::State& state) {
    Monatsende m(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        m.rechne();
        benchmark::DoNotOptimize(m.s->geld());
    }
}
BENCHMARK(BM_MonatsendeOhneAutosave)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_MonatsendeMitAutosave(benchmark::State& state) {
    Monatsende m(static_cast<int>(state.range(0)));
    QTemporaryDir ordner;
    Autosave autosave;
    int fehler = 0;
    QObject::connect(&autosave, &Autosave::fehlgeschlagen, [&fehler] { ++fehler; });
    for (auto _ : state) {
        m.rechne();
        autosave.speichere(*m.s, ordner.path());
        // The disk's share runs beside the game; it is not the game's time.
        state.PauseTiming();
        autosave.abwarten();
        state.ResumeTiming();
    }
    if (fehler > 0) {
        state.SkipWithError("the autosave failed");
    }
}
BENCHMARK(BM_MonatsendeMitAutosave)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

/// The writer's thread: a new file written and synced, the older autosave
/// renamed, the new one renamed in, the folder synced.
void BM_AutosaveAufDerPlatte(benchmark::State& state) {
    const auto s = kette(static_cast<int>(state.range(0)));
    QString grund;
    const QByteArray bytes = *savegame::kodiere(*s, grund);
    QTemporaryDir ordner;
    for (auto _ : state) {
        if (!savegame::speichereAutosave(bytes, ordner.path(), grund)) {
            state.SkipWithError(qPrintable(grund));
            break;
        }
    }
    state.SetLabel(std::to_string(bytes.size() / 1024) + " KiB");
}
BENCHMARK(BM_AutosaveAufDerPlatte)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The writer announces its outcome through the event queue.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
