// One full redraw of the city map with the real city and pictures, at the
// start position and in the middle of the town.
#include "gastrolux/city/cityfile.h"
#include "gastrolux/city/cityview.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace gastrolux;

namespace {

struct Stadt {
    std::unique_ptr<GameState> s = makeGameState();
    std::unique_ptr<CityView> view;

    Stadt() {
        const QString daten = QStringLiteral(GASTROLUX_SOURCE_DIR "/data");
        QString fehler;
        view = std::make_unique<CityView>(*s);
        if (!view->ladeBilder(daten, fehler) || !erzeugeStadt(*s, daten, fehler)) {
            std::fprintf(stderr, "%s\n", qPrintable(fehler));
            std::abort();
        }
        // A few branches, so that markers are part of the work.
        s->FilialenAnzahl = 2;
        for (int j = 0; j <= 2; ++j) {
            s->Filialen[j].HausNr = int16_t(100 + 50 * j);
        }
    }
};

// Built on first use and torn down in main() while the application still
// exists: a widget must not outlive QApplication.
std::unique_ptr<Stadt> gStadt;

Stadt& stadt() {
    if (!gStadt) {
        gStadt = std::make_unique<Stadt>();
    }
    return *gStadt;
}

/// Composing the back buffer; with `anzeigen` also painting the visible part
/// into the shown widget at once, as a drag step does.
void redraw(benchmark::State& state, int links, int oben, bool anzeigen) {
    Stadt& st = stadt();
    st.s->ScrollLinks = int16_t(links);
    st.s->ScrollOben = int16_t(oben);
    st.view->setVisible(anzeigen);
    for (auto _ : state) {
        st.view->redraw();
        if (anzeigen) {
            st.view->repaint();
        }
        benchmark::ClobberMemory();
    }
    state.counters["Gebaeude"] = double(st.s->HausAnzahl + 1);
}

void BM_RedrawStart(benchmark::State& state) {
    redraw(state, 230, 230, false);
}
void BM_RedrawStadtmitte(benchmark::State& state) {
    redraw(state, 1500, 800, false);
}
void BM_RedrawStadtmitteMitAnzeige(benchmark::State& state) {
    redraw(state, 1500, 800, true);
}
BENCHMARK(BM_RedrawStart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawStadtmitte)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawStadtmitteMitAnzeige)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gStadt.reset();
    return 0;
}
