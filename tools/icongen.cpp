// Draws the game's desktop icon: a white plate with a golden "G" between a
// golden knife and fork, on a dark blue rounded square with a dark gold rim.
// Every size a desktop asks for is drawn at its own size, not scaled from a
// big picture; below 48 pixels knife, fork and the plate's inner ring are left
// out, the plate and the "G" grow and the rim gets thicker, so that the icon
// still reads in a menu or a task bar.
// Writes packaging/icons/<size>.png (or into the folder given), one per size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

const QColor kBlau(16, 28, 72);
const QColor kGold(255, 204, 40);
const QColor kGoldDunkel(176, 120, 16);

constexpr int kGroessen[] = {16, 24, 32, 48, 64, 128, 256, 512};

/// The icon at n x n pixels, drawn on a 256 x 256 grid scaled to n.
QImage icon(int n) {
    const bool klein = n < 48;
    QImage img(n, n, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(n / 256.0, n / 256.0);

    // The dark blue rounded square with its dark gold rim, a pixel and a half
    // wide on the small icons.
    const double rand = klein ? 1.5 * 256 / n : 8;
    QRadialGradient grund(256 * 0.4, 256 * 0.35, 256 * 0.8);
    grund.setColorAt(0, kBlau.lighter(190));
    grund.setColorAt(1, kBlau);
    p.setPen(QPen(kGoldDunkel, rand));
    p.setBrush(grund);
    const double innen = 4 + rand / 2;
    p.drawRoundedRect(QRectF(innen, innen, 256 - 2 * innen, 256 - 2 * innen), 44, 44);

    // The plate.
    const QPointF mitte(128, klein ? 128 : 134);
    const double radius = klein ? 92 : 84;
    QRadialGradient teller(mitte - QPointF(20, 24), radius * 1.3);
    teller.setColorAt(0, QColor(255, 255, 255));
    teller.setColorAt(1, QColor(206, 212, 226));
    p.setPen(klein ? Qt::NoPen : QPen(QColor(120, 128, 150), 3));
    p.setBrush(teller);
    p.drawEllipse(mitte, radius, radius);
    if (!klein) {
        p.setPen(QPen(QColor(170, 178, 198), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(mitte, 58, 58);

        // Knife (right) and fork (left) in gold.
        p.setPen(QPen(kGoldDunkel, 3));
        p.setBrush(kGold);
        QPainterPath messer;
        messer.moveTo(198, 52);
        messer.cubicTo(222, 84, 220, 128, 206, 146);
        messer.lineTo(206, 214);
        messer.arcTo(QRectF(194, 206, 16, 16), 0, -180);
        messer.lineTo(194, 60);
        messer.closeSubpath();
        p.drawPath(messer);
        QPainterPath gabel;
        gabel.addRoundedRect(QRectF(52, 120, 14, 100), 7, 7);
        gabel.addRoundedRect(QRectF(40, 104, 38, 26), 10, 10);
        for (int z = 0; z < 4; ++z) {
            gabel.addRoundedRect(QRectF(40 + z * 10.5, 50, 7, 64), 3.5, 3.5);
        }
        p.drawPath(gabel.simplified());
    }

    // A golden "G" in the middle of the plate with a dark gold shadow. Pale
    // gold vanishes on the white plate at a few pixels: the small icon shows
    // the letter in dark gold, without a shadow.
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setBold(true);
    f.setPixelSize(klein ? 140 : 92);
    p.setFont(f);
    const QRectF feld = QRectF(0, 0, 256, 256).translated(0, klein ? 2 : 6);
    p.setPen(kGoldDunkel);
    if (!klein) {
        p.drawText(feld.translated(3, 3), Qt::AlignCenter, QStringLiteral("G"));
        p.setPen(kGold);
    }
    p.drawText(feld, Qt::AlignCenter, QStringLiteral("G"));
    p.end();
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir ziel(argc > 1 ? QString::fromLocal8Bit(argv[1])
                             : QStringLiteral(GASTROLUX_PACKAGING_DIR "/icons"));
    if (!ziel.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(ziel.path()));
        return 1;
    }
    bool ok = true;
    for (const int n : kGroessen) {
        ok = icon(n).save(ziel.filePath(QString::number(n) + QStringLiteral(".png"))) && ok;
    }
    std::printf("icons written to %s\n", qPrintable(ziel.path()));
    return ok ? 0 : 1;
}
