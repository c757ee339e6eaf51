// How long a new world takes (city file included) and how long a chain of 20
// branches takes to save and to load. Each should stay well under 5 ms.
#include "gastrolux/city/cityfile.h"
#include "gastrolux/model/newworld.h"
#include "gastrolux/model/savegame.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

using namespace gastrolux;

namespace {

/// A program folder with a city: the game's own when it has been generated,
/// otherwise a made-up one of 800 buildings in blocks.
class ProgrammOrdner {
public:
    ProgrammOrdner() {
        const QString echt = QStringLiteral(GASTROLUX_SOURCE_DIR "/data/city/city01.cty");
        QDir(tmp_.path()).mkdir(QStringLiteral("city"));
        const QString ziel = stadtdateiPfad(tmp_.path());
        if (QFile::exists(echt)) {
            QFile::copy(echt, ziel);
            herkunft_ = "data/city/city01.cty";
        } else {
            QFile f(ziel);
            f.open(QIODevice::WriteOnly);
            for (int k = 0; k < 800; ++k) {
                const int x = 250 + (k % 40) * 70;
                const int y = 250 + (k / 40) * 55;
                f.write(QByteArray::number(x) + "\r\n" + QByteArray::number(y) + "\r\n" +
                        QByteArray::number(k % 10) + "\r\n");
            }
            herkunft_ = "generated";
        }
    }
    QString pfad() const { return tmp_.path(); }
    const char* herkunft() const { return herkunft_; }

private:
    QTemporaryDir tmp_;
    const char* herkunft_ = "";
};

ProgrammOrdner& ordner() {
    static ProgrammOrdner o;
    return o;
}

std::unique_ptr<GameState> neueWelt(RandomSource& rnd) {
    auto s = makeGameState();
    NewWorldHooks hooks;
    const QString programm = ordner().pfad();
    hooks.stadtErzeugen = [programm](GameState& st, QString& fehler) {
        return erzeugeStadt(st, programm, fehler);
    };
    QString fehler;
    if (!setupNewWorld(*s, rnd, hooks, &fehler)) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        std::abort();
    }
    return s;
}

/// A chain of 20 branches, each with staff, furniture and a menu.
std::unique_ptr<GameState> kette() {
    ClockRandom rnd;
    auto s = neueWelt(rnd);
    s->FilialenAnzahl = 19;
    int bewerber = 0;
    for (int i = 0; i < 20; ++i) {
        Filiale& f = s->Filialen[i];
        f.Name = QStringLiteral("Gaststätte Nr. %1").arg(i + 1);
        f.HausNr = static_cast<int16_t>(i + 1);
        f.AngestelltenAnzahl = 5;
        for (int j = 0; j <= 5; ++j) {
            f.Angestellte[j] = s->Bewerber[bewerber % 120];
            f.Angestellte[j].Vergeben = true;
            s->Bewerber[bewerber++ % 120].Vergeben = true;
        }
        f.GerichtAnzahl = 12;
        for (int j = 0; j < 12; ++j) {
            f.Gerichte[j] = s->Rezepte[(i + j) % 20];
            f.Gerichte[j].Verkauf = 8.5 + j * 0.75;
        }
        f.StuhlAnzahl = 24;
        for (int j = 0; j < 24; ++j) {
            f.Stuehle[j] = {QStringLiteral("Lederstuhl (180$)"), 3, static_cast<int16_t>(100 - j)};
        }
        f.TischAnzahl = 8;
        for (int j = 0; j < 8; ++j) {
            f.Tische[j] = {QStringLiteral("großer Holztisch (240$)"), 1, 90, 4};
        }
        s->ZufPreise[i] = 1.15 + i * 0.01;
    }
    s->LagerAnzahl = 4;
    for (int i = 0; i <= 4; ++i) {
        s->Lagerhaeuser[i] = {static_cast<int16_t>(30 + i), QStringLiteral("Lager %1").arg(i), 0};
    }
    s->DepotAnzahl = 2;
    s->KreditZins = DynamicValue::text(QStringLiteral("7,8"));
    s->setGeld(48213.75);
    return s;
}

void BM_NeueWelt(benchmark::State& state) {
    ClockRandom rnd;
    for (auto _ : state) {
        state.PauseTiming();
        auto s = makeGameState();
        state.ResumeTiming();
        NewWorldHooks hooks;
        const QString programm = ordner().pfad();
        hooks.stadtErzeugen = [&programm](GameState& st, QString& fehler) {
            return erzeugeStadt(st, programm, fehler);
        };
        benchmark::DoNotOptimize(setupNewWorld(*s, rnd, hooks));
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
    state.SetLabel(ordner().herkunft());
}
BENCHMARK(BM_NeueWelt)->Unit(benchmark::kMillisecond);

void BM_SpielstandKodieren(benchmark::State& state) {
    const auto s = kette();
    QString fehler;
    size_t bytes = 0;
    for (auto _ : state) {
        auto b = savegame::kodiere(*s, fehler);
        bytes = b->size();
        benchmark::DoNotOptimize(b);
    }
    state.SetLabel(std::to_string(bytes / 1024) + " KiB");
}
BENCHMARK(BM_SpielstandKodieren)->Unit(benchmark::kMillisecond);

/// The CPU time this thread has taken so far: its own code's and the
/// kernel's on its behalf, in seconds.
struct CpuZeit {
    double programm = 0;
    double kernel = 0;
};
CpuZeit cpuZeit() {
    rusage r{};
    getrusage(RUSAGE_THREAD, &r);
    auto sekunden = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return {sekunden(r.ru_utime), sekunden(r.ru_stime)};
}

// The CPU column is the program's encoding and the kernel's work for the
// write, the syncs and the rename; the two are shown apart, in ms per save.
// The wall time beyond it is the disk's.
void BM_SpielstandSpeichern(benchmark::State& state) {
    const auto s = kette();
    QTemporaryDir tmp;
    QString fehler;
    const CpuZeit vorher = cpuZeit();
    for (auto _ : state) {
        if (!savegame::speichere(*s, savegame::speicherOrdner(tmp.path()), QStringLiteral("kette"),
                                 fehler)) {
            state.SkipWithError(qPrintable(fehler));
            break;
        }
    }
    const CpuZeit nachher = cpuZeit();
    const double n = std::max<double>(1, double(state.iterations()));
    state.counters["Programm_ms"] = (nachher.programm - vorher.programm) * 1e3 / n;
    state.counters["Kernel_ms"] = (nachher.kernel - vorher.kernel) * 1e3 / n;
}
BENCHMARK(BM_SpielstandSpeichern)->Unit(benchmark::kMillisecond);

void BM_SpielstandLaden(benchmark::State& state) {
    const auto s = kette();
    QTemporaryDir tmp;
    const QString pfad = savegame::pfad(tmp.path(), QStringLiteral("kette"));
    QString fehler;
    savegame::speichere(*s, savegame::speicherOrdner(tmp.path()), QStringLiteral("kette"), fehler);
    ClockRandom rnd;
    auto ziel = neueWelt(rnd);
    for (auto _ : state) {
        const auto e = savegame::lade(*ziel, pfad);
        if (!e.ok) {
            state.SkipWithError(qPrintable(e.fehler));
            break;
        }
    }
}
BENCHMARK(BM_SpielstandLaden)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
