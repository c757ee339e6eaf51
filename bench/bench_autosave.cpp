// What the autosave adds to a month end: the settlement alone against the
// settlement with the autosave the game runs once the report is closed, for a
// first branch and for a full chain of a hundred. The game's thread only
// encodes the state; writing, syncing and renaming run on the writer's thread
// and are measured on their own. The extra time should stay below one frame
// (16 ms).
#include "gastrolux/model/catalogues.h"
#include "gastrolux/model/savegame.h"
#include "gastrolux/screens/session/autosave.h"
#include "gastrolux/sim/settlement.h"
#include "support/builders.h"

#include <QCoreApplication>
#include <QTemporaryDir>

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

/// Deterministic numbers, so that every run takes the same path.
class FesteZufallszahlen : public RandomSource {
public:
    float Rnd() override {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return uniformFromBits(static_cast<uint32_t>((z ^ (z >> 31)) >> 40));
    }

private:
    uint64_t state_ = 7;
};

/// `filialen` branches, each with 15 tables, 45 chairs, 16 dishes and 30
/// employees, and the sixteen companies' price histories that make up most of
/// every savegame.
std::unique_ptr<GameState> kette(int filialen) {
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
    StillerHost host;
    FesteZufallszahlen rnd;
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
