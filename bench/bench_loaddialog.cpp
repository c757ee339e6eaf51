// The load dialog over a folder of many savegames: opening it, which lists the
// names only, and choosing one, whose file is read, judged by the reader and
// peeked for the details beside the list. Each savegame is a long game of
// twenty years (342 KiB, five branches, sixteen companies).
#include "gastrolux/screens/options/loaddialog.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

namespace {

/// A save folder with `n` copies of the long game.
struct Ordner {
    QTemporaryDir dir;
    explicit Ordner(int64_t n) {
        QFile quelle(QStringLiteral(GASTROLUX_SOURCE_DIR
                                    "/tests/fuzz/corpus/savegame/kette_zwanzig_jahre.sav"));
        quelle.open(QIODevice::ReadOnly);
        const QByteArray spiel = quelle.readAll();
        for (int64_t i = 0; i < n; ++i) {
            QFile f(dir.filePath(QStringLiteral("Spiel %1.sav").arg(i, 3, 10, QLatin1Char('0'))));
            f.open(QIODevice::WriteOnly);
            f.write(spiel);
        }
    }
};

/// The dialog as the options screen has it, over a screen of its size.
struct Dialog {
    QWidget schirm;
    gastrolux::LoadDialog d{QStringLiteral(GASTROLUX_SOURCE_DIR "/data"), &schirm, false};
    explicit Dialog(const QString& ordner) {
        schirm.resize(559, 480);
        d.setOrdner(ordner);
        schirm.show();
    }
};

void BM_LadeDialogOeffnen(benchmark::State& state) {
    Ordner o(state.range(0));
    Dialog dialog(o.dir.path());
    for (auto _ : state) {
        dialog.d.zeigen();
        dialog.d.repaint();
        dialog.d.hide();
    }
    state.counters["Spielstaende"] =
        double(dialog.d.findChild<QListWidget*>(QStringLiteral("List1"))->count());
}

void BM_LadeDialogAuswahl(benchmark::State& state) {
    Ordner o(state.range(0));
    Dialog dialog(o.dir.path());
    dialog.d.zeigen();
    int zeile = 0;
    for (auto _ : state) {
        dialog.d.findChild<QListWidget*>(QStringLiteral("List1"))->setCurrentRow(zeile);
        dialog.d.repaint();
        zeile = (zeile + 1) % dialog.d.findChild<QListWidget*>(QStringLiteral("List1"))->count();
    }
}

}  // namespace

// Opening must stay under 100 ms with 200 savegames.
BENCHMARK(BM_LadeDialogOeffnen)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LadeDialogAuswahl)->Arg(200)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
