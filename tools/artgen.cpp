// gastrolux_artgen: paints every picture of the game into data/res.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "art_city.h"
#include "art_ui.h"
#include "artkit.h"
#include "buildingtypes.h"

namespace {

bool ok = true;

void saveBmp(const QImage& img, const QDir& dir, const QString& name) {
    if (!artkit::saveBmp(img, dir.filePath(name))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(dir.filePath(name)));
        ok = false;
    }
}

// The picture list in res/README.md is written from the same lists, so it cannot go stale.
QString readme(const std::vector<artui::Picture>& pictures) {
    QString t = QStringLiteral(
        "# Pictures\n\n"
        "Made by `gastrolux_artgen` (see tools/README.md); do not edit by hand, change the\n"
        "generator and run it again.\n\n"
        "## City view (BMP, 24 bit)\n\n"
        "Pure black (0, 0, 0) is the transparent colour of the building pictures. Each building\n"
        "picture is an opaque lot with a black margin on its left and top, so that the branch\n"
        "marker (drawn 100 px right of and 160 px below the picture's corner) sits on the roof.\n\n"
        "| file | size | content | lot inside the picture |\n|---|---|---|---|\n");
    for (const auto& b : buildingtypes::kTypes) {
        t += QStringLiteral("| res%1.bmp | %2 x %3 | kind %4: %5 | (%6, %7) %8 x %9 |\n")
                 .arg(b.typ + 1)
                 .arg(b.pictureW())
                 .arg(b.pictureH())
                 .arg(b.typ)
                 .arg(QString::fromLatin1(b.name))
                 .arg(b.padX)
                 .arg(b.padY)
                 .arg(b.lotW)
                 .arg(b.lotH);
    }
    t += QStringLiteral(
        "| resbg.bmp | 800 x 800 | start picture of the back buffer (lawn) | |\n"
        "| ress.bmp | 22 x 32 | branch marker, opaque | |\n\n"
        "## Screens (PNG)\n\n"
        "A picture with words drawn into it comes in English too, as `<name>_en.png` (listed\n"
        "after the German ones); the game shows it while it speaks English and falls back to\n"
        "`<name>.png` for every picture without such a variant.\n\n"
        "| file | size | use |\n|---|---|---|\n");
    for (const auto& pic : pictures) {
        t += QStringLiteral("| %1 | %2 x %3 | %4 |\n")
                 .arg(pic.file)
                 .arg(pic.image.width())
                 .arg(pic.image.height())
                 .arg(pic.use);
    }
    t += QStringLiteral(
        "\n## Menu strip and glow\n\n"
        "Entry e (0..11) has its symbol plate centred at (30, 34 + 48 e); the glow goes at\n"
        "(0, 5 + 48 e). Draw the mask with AND, then the glow with XOR: the mask is black on a "
        "ring\n"
        "around the plate and white elsewhere, the glow is black outside that ring and holds the\n"
        "ring's finished colours, so only the ring changes.\n\n"
        "## Top bar layout (pixels inside topbar.png, which sits at screen (60, 0))\n\n"
        "The panels are dark and meant for light text (yellow, cream or white).\n\n"
        "| control | place |\n|---|---|\n"
        "| money `Geld`, right-aligned | (36, 10) 92 x 24, the \"$\" label at (130, 10) 16 x 24 |\n"
        "| branch arrows (already drawn; highlight pictures branch*_hi.png) | left (161, 11), "
        "right (299, 11), 22 x 22 each |\n"
        "| branch name `Label3` | (186, 10) 110 x 24 |\n"
        "| speed bar: speedframe, `Image10` fill, `Image11` preview, `Image12` click area | (336, "
        "12), 12 px high |\n"
        "| speed caption `Label11` | (330, 28) 56 x 14, centred |\n"
        "| help button (help.png, help_glow.png over it when hovered) | (436, 7) 32 x 30 |\n"
        "| \"Monat beenden\" (monat.png, monat_glow.png over it) | (474, 7) 80 x 30 |\n"
        "| date `DatumL2` | (38, 50) 164 x 24 |\n"
        "| view title `Label6` (slides from x 560 to 352) | y 50, 24 high, panel to the right edge "
        "|\n\n"
        "bar.png has the background colour of content.png, RGB (44, 30, 30); stars.png is "
        "transparent around its stars.\n");
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    // Text is drawn into images only; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir res(argc > 1 ? QString::fromLocal8Bit(argv[1])
                            : QStringLiteral(GASTROLUX_DATA_DIR "/res"));
    if (!res.exists() && !QDir().mkpath(res.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(res.path()));
        return 1;
    }

    for (int typ = 0; typ < 10; ++typ) {
        saveBmp(artcity::building(typ), res, QStringLiteral("res%1.bmp").arg(typ + 1));
    }
    saveBmp(artcity::backdrop(), res, QStringLiteral("resbg.bmp"));
    saveBmp(artcity::marker(), res, QStringLiteral("ress.bmp"));

    std::vector<artui::Picture> pictures = artui::framePictures();
    for (auto& pic : artui::scenePictures())
        pictures.push_back(std::move(pic));
    for (auto& pic : artui::businessPictures())
        pictures.push_back(std::move(pic));
    for (auto& pic : artui::branchPictures())
        pictures.push_back(std::move(pic));
    for (const artui::Picture& pic : pictures) {
        if (!artkit::savePng(pic.image, res.filePath(pic.file))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(res.filePath(pic.file)));
            ok = false;
        }
    }
    QFile list(res.filePath(QStringLiteral("README.md")));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        list.write(readme(pictures).toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(list.fileName()));
        ok = false;
    }

    std::printf("pictures written to %s\n", qPrintable(res.path()));
    return ok ? 0 : 1;
}
