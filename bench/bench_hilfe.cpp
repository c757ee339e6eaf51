// Reading the help and the tutorial, as both viewers do each time they show
// one: into a bare text document, and into the game's text viewer, laid out
// in its text area, for the shipped documents and for large generated ones
// (many formatted runs in one paragraph, a long table, many paragraphs).
#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/random.h"
#include "gastrolux/screens/frame/mainwindow.h"
#include "gastrolux/screens/frame/topbar.h"
#include "gastrolux/screens/help/textviewer.h"
#include "gastrolux/screens/session/session.h"
#include "hilfe/helpwindow.h"
#include "hilfe/rtf/rtfreader.h"

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

namespace {

QByteArray dokument(const char* name) {
    QFile f(QStringLiteral(GASTROLUX_SOURCE_DIR "/data/hilfe/") + QLatin1String(name));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

/// An RTF document of about `bytes` bytes: `stueck` repeated, then "Bank" as
/// a heading for the online help to find.
QByteArray erzeuge(const QByteArray& stueck, qint64 bytes) {
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\fs20 ";
    rtf.reserve(bytes + 64);
    while (rtf.size() < bytes) {
        rtf += stueck;
    }
    rtf += "\\pard\\par Bank\\par}";
    return rtf;
}

// One paragraph of alternating bold and italic runs, as a word processor
// writes a document where every word has a format of its own.
QByteArray laeufe(qint64 bytes) {
    return erzeuge("{\\b x}{\\i y}", bytes);
}
// One table of two columns and one line per row.
QByteArray tabelle(qint64 bytes) {
    return erzeuge(
        "\\trowd\\cellx1500\\cellx4500\\pard\\intbl Montag\\cell Gulasch mit Brot\\cell\\row ",
        bytes);
}
// Short paragraphs of plain text.
QByteArray absaetze(qint64 bytes) {
    return erzeuge("Ein kurzer Absatz mit etwas Text, wie ihn die Hilfe hat.\\par ", bytes);
}
// Nothing but paragraph marks: the most paragraphs a file of its size can have.
QByteArray leereAbsaetze(qint64 bytes) {
    return erzeuge("\\par ", bytes);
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

/// A game folder whose help is `rtf`.
struct Spielordner {
    QTemporaryDir ordner;
    explicit Spielordner(const QByteArray& rtf) {
        QDir(ordner.path()).mkdir(QStringLiteral("hilfe"));
        QFile f(ordner.filePath(QStringLiteral("hilfe/hilfe.rtf")));
        f.open(QIODevice::WriteOnly);
        f.write(rtf);
    }
};

/// The game's text viewer opening the help, as the options screen does, or at
/// a topic, as the online help does, until the whole document is laid out.
void zeige(benchmark::State& state, const QByteArray& rtf, bool thema) {
    Spielordner spiel(rtf);
    gastrolux::TextViewer viewer(spiel.ordner.path());
    viewer.setAnfrage(thema ? gastrolux::TextAnfrage{QStringLiteral("Bank"), -1}
                            : gastrolux::TextAnfrage::hilfe());
    for (auto _ : state) {
        viewer.show();
        QTextDocument* doc = viewer.text()->document();
        benchmark::DoNotOptimize(doc->documentLayout()->documentSize());
        viewer.hide();
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
    state.counters["KB"] = double(rtf.size()) / 1024;
}

void BM_ViewerLaeufe(benchmark::State& state) {
    zeige(state, laeufe(state.range(0)), false);
}
void BM_ViewerTabelle(benchmark::State& state) {
    zeige(state, tabelle(state.range(0)), false);
}
void BM_ViewerAbsaetze(benchmark::State& state) {
    zeige(state, absaetze(state.range(0)), false);
}
void BM_ViewerLeereAbsaetze(benchmark::State& state) {
    zeige(state, leereAbsaetze(state.range(0)), false);
}
// The online help on a hostile help file: the game opens it at a topic.
void BM_ViewerLaeufeThema(benchmark::State& state) {
    zeige(state, laeufe(state.range(0)), true);
}

void BM_ViewerHilfe(benchmark::State& state) {
    zeige(state, dokument("hilfe.rtf"), true);
}

/// The whole game, a new one on the city map, and its online-help button: from
/// the click until the viewer shows the topic (the game waits for it).
void BM_SpielOnlineHilfe(benchmark::State& state) {
    // The game's data folder, with a help file of formatted runs whose topic
    // for the city map comes at the very end.
    QTemporaryDir ordner;
    const QDir d(ordner.path());
    for (const char* teil : {"city", "res", "sound"}) {
        QFile::link(QStringLiteral(GASTROLUX_SOURCE_DIR "/data/") + QLatin1String(teil),
                    d.filePath(QLatin1String(teil)));
    }
    d.mkdir(QStringLiteral("hilfe"));
    QByteArray rtf = laeufe(state.range(0));
    rtf.insert(rtf.size() - 1, "\\par Stadt\\'fcbersicht\\par");
    QFile f(d.filePath(QStringLiteral("hilfe/hilfe.rtf")));
    f.open(QIODevice::WriteOnly);
    f.write(rtf);
    f.close();

    qputenv("GASTROLUX_STUMM", "1");
    auto s = gastrolux::makeGameState();
    gastrolux::ClockRandom rnd;
    gastrolux::Session sitzung(*s, rnd, ordner.path());
    gastrolux::MainWindow spiel(sitzung);
    QString fehler;
    if (!spiel.neuesSpiel({}, fehler)) {
        state.SkipWithError(qPrintable(fehler));
        return;
    }
    spiel.show();
    for (auto _ : state) {
        // The viewer is modal: it is closed as soon as it shows the topic.
        QTimer::singleShot(0, [] {
            if (auto* viewer =
                    qobject_cast<gastrolux::TextViewer*>(QApplication::activeModalWidget())) {
                viewer->accept();
            }
        });
        emit spiel.findChild<gastrolux::TopBar*>()->hilfeGedrueckt();
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}

/// The stand-alone help program's window, built with its document.
void BM_HilfeProgrammLaeufe(benchmark::State& state) {
    const QByteArray rtf = laeufe(state.range(0));
    Spielordner spiel(rtf);
    const QString pfad = spiel.ordner.filePath(QStringLiteral("hilfe/hilfe.rtf"));
    for (auto _ : state) {
        hilfe::HelpWindow fenster(pfad);
        fenster.show();
        benchmark::DoNotOptimize(fenster.text()->document()->documentLayout()->documentSize());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}

constexpr int64_t kKB = 1024;
constexpr int64_t kMB = int64_t{1024} * 1024;

}  // namespace

BENCHMARK(BM_LeseHilfe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeseTutorial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewerHilfe)->Unit(benchmark::kMillisecond);
// Reading and laying out must grow with the size, not faster: compare the
// sizes. A megabyte of any kind should take well under a second.
BENCHMARK(BM_ViewerLaeufe)
    ->Arg(6 * kKB)
    ->Arg(12 * kKB)
    ->Arg(24 * kKB)
    ->Arg(kMB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewerTabelle)->Arg(64 * kKB)->Arg(kMB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewerAbsaetze)->Arg(64 * kKB)->Arg(kMB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewerLeereAbsaetze)->Arg(kMB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewerLaeufeThema)->Arg(240 * kKB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HilfeProgrammLaeufe)->Arg(240 * kKB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpielOnlineHilfe)->Arg(240 * kKB)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
