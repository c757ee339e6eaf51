// Reading the help and the tutorial into a text document, as both viewers do
// each time they show one.
#include "hilfe/rtf/rtfreader.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>

namespace {

QByteArray dokument(const char* name) {
    QFile f(QStringLiteral(GASTROLUX_SOURCE_DIR "/data/hilfe/") + QLatin1String(name));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void lese(benchmark::State& state, const char* name) {
    const QByteArray rtf = dokument(name);
    if (rtf.isEmpty()) {
        state.SkipWithError("document missing");
        return;
    }
    for (auto _ : state) {
        QTextDocument doc;
        benchmark::DoNotOptimize(rtf::read(rtf, doc));
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}

void BM_LeseHilfe(benchmark::State& state) {
    lese(state, "hilfe.rtf");
}

void BM_LeseTutorial(benchmark::State& state) {
    lese(state, "tutorial.rtf");
}

}  // namespace

BENCHMARK(BM_LeseHilfe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeseTutorial)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
