// gastrolux_artgen: paints every picture of the game into data/res.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "art_city.h"
#include "art_ui.h"
#include "artkit.h"

namespace {

bool ok = true;

void saveBmp(const QImage& img, const QDir& dir, const QString& name) {
    if (!artkit::saveBmp(img, dir.filePath(name))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(dir.filePath(name)));
        ok = false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Text is drawn into images only; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir res(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(GASTROLUX_DATA_DIR "/res"));
    if (!res.exists() && !QDir().mkpath(res.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(res.path()));
        return 1;
    }

    for (int typ = 0; typ < 10; ++typ) {
        saveBmp(artcity::building(typ), res, QStringLiteral("res%1.bmp").arg(typ + 1));
    }
    saveBmp(artcity::backdrop(), res, QStringLiteral("resbg.bmp"));
    saveBmp(artcity::marker(), res, QStringLiteral("ress.bmp"));

    for (const auto& list : {artui::framePictures(), artui::scenePictures()}) {
        for (const artui::Picture& pic : list) {
            if (!artkit::savePng(pic.image, res.filePath(pic.file))) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(res.filePath(pic.file)));
                ok = false;
            }
        }
    }

    std::printf("pictures written to %s\n", qPrintable(res.path()));
    return ok ? 0 : 1;
}
