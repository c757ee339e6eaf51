// Draws the game's desktop icon: a white plate with a golden "G" between a
// golden knife and fork, on a dark blue rounded square with a dark gold rim.
// Writes gastrolux.png in 256 and 48 pixels (packaging/ unless a folder is given).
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

QImage icon() {
    constexpr int n = 256;
    QImage img(n, n, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // The dark blue rounded square with its dark gold rim.
    QRadialGradient grund(n * 0.4, n * 0.35, n * 0.8);
    grund.setColorAt(0, kBlau.lighter(190));
    grund.setColorAt(1, kBlau);
    p.setPen(QPen(kGoldDunkel, 8));
    p.setBrush(grund);
    p.drawRoundedRect(QRectF(8, 8, n - 16, n - 16), 44, 44);

    // The plate.
    const QPointF mitte(n / 2.0, n / 2.0 + 6);
    QRadialGradient teller(mitte - QPointF(20, 24), 110);
    teller.setColorAt(0, QColor(255, 255, 255));
    teller.setColorAt(1, QColor(206, 212, 226));
    p.setPen(QPen(QColor(120, 128, 150), 3));
    p.setBrush(teller);
    p.drawEllipse(mitte, 84, 84);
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

    // A golden "G" in the middle of the plate.
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setBold(true);
    f.setPixelSize(92);
    p.setFont(f);
    p.setPen(kGoldDunkel);
    p.drawText(QRectF(0, 0, n, n).translated(3, 9), Qt::AlignCenter, QStringLiteral("G"));
    p.setPen(kGold);
    p.drawText(QRectF(0, 0, n, n).translated(0, 6), Qt::AlignCenter, QStringLiteral("G"));
    p.end();
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir ziel(argc > 1 ? QString::fromLocal8Bit(argv[1])
                             : QStringLiteral(GASTROLUX_PACKAGING_DIR));
    const QImage gross = icon();
    const QImage klein = gross.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    bool ok = gross.save(ziel.filePath(QStringLiteral("gastrolux.png")));
    ok = klein.save(ziel.filePath(QStringLiteral("gastrolux-48.png"))) && ok;
    std::printf("icon written to %s\n", qPrintable(ziel.path()));
    return ok ? 0 : 1;
}
