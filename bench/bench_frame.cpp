// What the screen costs: the whole main window of a new game on the city map
// (city view, top bar, menu strip, right-hand panel) painted at the device
// pixel ratio a 1920 x 1080 screen gives the game (1.8) and at a whole factor
// (2); and the view title's slide after a menu click, as the share of a core
// it takes while it slides, at 1 and at 1.8. The offscreen platform has one
// screen for each ratio, and the window moves between them.
#include "gastrolux/city/cityview.h"
#include "gastrolux/model/ansicht.h"
#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/random.h"
#include "gastrolux/screens/frame/mainwindow.h"
#include "gastrolux/screens/frame/menustrip.h"
#include "gastrolux/screens/frame/topbar.h"
#include "gastrolux/screens/session/session.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>

using namespace gastrolux;

namespace {

constexpr double kFaktoren[] = {1.0, 1.8, 2.0};

/// A screen configuration of the offscreen platform: side by side, one
/// screen of 1920 x 1080 logical pixels for each factor.
QByteArray bildschirme() {
    QByteArray json = R"({"screens": [)";
    for (size_t i = 0; i < std::size(kFaktoren); ++i) {
        json += QByteArray(i ? "," : "") + R"({"name": "f)" + QByteArray::number(int(i)) +
                R"(", "x": )" + QByteArray::number(int(i) * 1920) +
                R"(, "y": 0, "width": 1920, "height": 1080, "dpr": )" +
                QByteArray::number(kFaktoren[i]) + "}";
    }
    return json + "]}";
}

/// A new game on the city map, built as the screen tests build one. This is
/// the benchmark's one tie to the main window: everything after it finds the
/// window's parts by their object names, as a player finds them by sight.
std::unique_ptr<QWidget> neuesSpiel(Session& sitzung) {
    auto w = std::make_unique<MainWindow>(sitzung);
    QString fehler;
    if (!w->neuesSpiel({}, fehler)) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        std::abort();
    }
    w->show();
    w->findChild<CityView*>()->zeigen();
    return w;
}

struct Spiel {
    std::unique_ptr<GameState> s = makeGameState();
    ClockRandom rnd{20240601};
    std::unique_ptr<Session> sitzung = [this] {
        qputenv("GASTROLUX_STUMM", "1");
        return std::make_unique<Session>(*s, rnd, QStringLiteral(GASTROLUX_SOURCE_DIR "/data"));
    }();
    std::unique_ptr<QWidget> fenster = neuesSpiel(*sitzung);  ///< goes before its session
};

// Built on first use and torn down in main() while the application still
// exists: a widget must not outlive QApplication.
std::unique_ptr<Spiel> gSpiel;

QWidget& fenster() {
    if (!gSpiel) {
        gSpiel = std::make_unique<Spiel>();
    }
    return *gSpiel->fenster;
}

/// Puts the window on the screen of factor `faktor`; false if Qt did not
/// give it that device pixel ratio.
bool aufFaktor(QWidget& w, double faktor) {
    const auto screens = QGuiApplication::screens();
    for (size_t i = 0; i < std::size(kFaktoren) && i < size_t(screens.size()); ++i) {
        if (kFaktoren[i] == faktor) {
            w.setScreen(screens[qsizetype(i)]);
            w.move(screens[qsizetype(i)]->geometry().topLeft() + QPoint(40, 40));
        }
    }
    QCoreApplication::processEvents();
    return std::abs(w.devicePixelRatioF() - faktor) < 0.01;
}

double sekunden(clockid_t uhr) {
    timespec t{};
    clock_gettime(uhr, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_GanzesBild(benchmark::State& state, double faktor) {
    QWidget& w = fenster();
    if (!aufFaktor(w, faktor)) {
        state.SkipWithError("the window did not get the device pixel ratio");
        return;
    }
    for (auto _ : state) {
        w.repaint();
    }
    state.counters["Geraetepixel"] =
        std::round(w.width() * faktor) * std::round(w.height() * faktor);
}

/// One slide per iteration: a click on the city map's entry of the menu
/// strip, then the events until the title has stopped. The time is the
/// slide's; "CPU_Prozent" is the share of a core the process used meanwhile
/// (Qt's painting may hand work to helper threads).
void BM_TitelGleiten(benchmark::State& state, double faktor) {
    QWidget& w = fenster();
    if (!aufFaktor(w, faktor)) {
        state.SkipWithError("the window did not get the device pixel ratio");
        return;
    }
    auto* menu = w.findChild<MenuStrip*>(QStringLiteral("MenuStrip"));
    auto* leiste = w.findChild<TopBar*>();
    auto* titel = leiste ? leiste->findChild<QLabel*>(QStringLiteral("Label6")) : nullptr;
    if (!menu || !titel) {
        state.SkipWithError("no menu strip or no view title");
        return;
    }
    const QPoint eintrag =
        MenuStrip::klickFlaeche(static_cast<int>(MenuEintrag::Stadtuebersicht)).center();
    double cpu = 0;
    double wand = 0;
    for (auto _ : state) {
        QMouseEvent druck(QEvent::MouseButtonPress, QPointF(eintrag),
                          QPointF(menu->mapToGlobal(eintrag)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(menu, &druck);
        const double wand0 = sekunden(CLOCK_MONOTONIC);
        const double cpu0 = sekunden(CLOCK_PROCESS_CPUTIME_ID);
        // The slide ends with the step that takes the title left of its goal.
        while (titel->x() >= TopBar::kTitelZiel) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        // The last step's paint.
        QCoreApplication::processEvents();
        const double dauer = sekunden(CLOCK_MONOTONIC) - wand0;
        cpu += sekunden(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
        wand += dauer;
        state.SetIterationTime(dauer);
    }
    state.counters["CPU_Prozent"] = wand > 0 ? 100 * cpu / wand : 0;
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir ordner;
    const QString konfiguration = ordner.filePath(QStringLiteral("bildschirme.json"));
    {
        QFile f(konfiguration);
        if (!f.open(QIODevice::WriteOnly) || f.write(bildschirme()) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(konfiguration));
            return 1;
        }
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(konfiguration));
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));

    // The time of a frame is the wall time; the CPU column counts every
    // thread, Qt's painting helpers included.
    for (const double f : {1.8, 2.0}) {
        benchmark::RegisterBenchmark(f == 2.0 ? "BM_GanzesBild/2" : "BM_GanzesBild/1.8",
                                     BM_GanzesBild, f)
            ->UseRealTime()
            ->MeasureProcessCPUTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_TitelGleiten/1", BM_TitelGleiten, 1.0)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_TitelGleiten/1.8", BM_TitelGleiten, 1.8)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gSpiel.reset();
    return 0;
}
