/*
 * Gives the picture generators their colour arithmetic, clipped pixel fills, fonts and file
 * output. The fills end in plot, which drops pixels outside the image, so a rectangle may overhang
 * an edge. No state is kept between calls; results depend on the arguments and the pixels already
 * there. Run liftBlack after painting and before saveBmp, because saving does not lift black
 * itself.
 */
#include "artkit.h"

#include <QFont>
#include <algorithm>

#include "detrandom.h"

namespace artkit {

namespace {
// Rounds, then limits to a valid channel: 127.5 gives 128, 300 gives 255, -20 gives 0.
int clamp255(double v) {
    // The committed pictures were made with this rounding (it differs from
    // lround only a hair below a half, where the sum itself rounds up); kept so
    // that the generators reproduce them byte for byte.
    return std::clamp(int(v + 0.5), 0, 255);  // NOLINT(bugprone-incorrect-roundings)
}
}  // namespace

QColor shade(const QColor& c, double f) {
    // Channels clamp separately, so strong lightening can shift the hue: (200, 100, 50) at 1.5
    // becomes (255, 150, 75).
    return QColor(clamp255(c.red() * f), clamp255(c.green() * f), clamp255(c.blue() * f));
}

QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor(clamp255(a.red() + (b.red() - a.red()) * t),
                  clamp255(a.green() + (b.green() - a.green()) * t),
                  clamp255(a.blue() + (b.blue() - a.blue()) * t));
}

void plot(QImage& img, int x, int y, const QColor& c) {
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height())
        img.setPixel(x, y, c.rgb());
}

void blend(QImage& img, int x, int y, const QColor& c, double a) {
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
        return;
    // Reads the current pixel back, so repeated blends build up: white at 0.5 over black gives
    // 128, then 192.
    img.setPixel(x, y, mix(QColor(img.pixel(x, y)), c, a).rgb());
}

void fillNoisy(QImage& img, const QRect& r, const QColor& c, int amp, uint32_t seed) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            // One offset serves all three channels, so brightness varies rather than hue. Noise
            // uses image coordinates, not positions within r.
            const double n = (pixelNoise(x, y, seed) * 2 - 1) * amp;
            plot(img, x, y,
                 QColor(clamp255(c.red() + n), clamp255(c.green() + n), clamp255(c.blue() + n)));
        }
    }
}

void fillVertical(QImage& img, const QRect& r, const QColor& top, const QColor& bottom) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
        // Dividing by height - 1 makes the last row exactly bottom; a single row takes top instead
        // of dividing by zero.
        const double t = r.height() > 1 ? double(y - r.top()) / (r.height() - 1) : 0;
        hline(img, r.left(), r.right(), y, mix(top, bottom, t));
    }
}

void hline(QImage& img, int x0, int x1, int y, const QColor& c) {
    for (int x = x0; x <= x1; ++x)
        plot(img, x, y, c);
}

void vline(QImage& img, int x, int y0, int y1, const QColor& c) {
    for (int y = y0; y <= y1; ++y)
        plot(img, x, y, c);
}

void box(QImage& img, const QRect& r, const QColor& c) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        hline(img, r.left(), r.right(), y, c);
}

void liftBlack(QImage& img, const QRect& r) {
    const QRgb black = qRgb(0, 0, 0);
    // Clipped here because pixels are read directly, without plot's bounds check.
    for (int y = std::max(0, r.top()); y <= std::min(img.height() - 1, r.bottom()); ++y) {
        for (int x = std::max(0, r.left()); x <= std::min(img.width() - 1, r.right()); ++x) {
            // The mask ignores alpha, so only the colour decides.
            if ((img.pixel(x, y) & 0xFFFFFF) == (black & 0xFFFFFF))
                img.setPixel(x, y, qRgb(1, 1, 1));
        }
    }
}

bool saveBmp(const QImage& img, const QString& path) {
    return img.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
}

bool savePng(const QImage& img, const QString& path) {
    // A picture with transparent parts keeps them; every other one is stored opaque.
    const QImage::Format f = img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB888;
    // PNG is lossless; Qt's low quality value asks for stronger compression, not poorer pixels.
    return img.convertToFormat(f).save(path, "PNG", 9);
}

QImage canvas(int w, int h, const QColor& c) {
    // This format has no alpha channel, so savePng stores such a canvas opaque.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

QFont sans(int pixelSize, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont serif(int pixelSize, bool bold, bool italic) {
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void shadowText(QPainter& p, const QRect& r, int flags, const QString& text, const QColor& fg,
                const QColor& shadow, int dx, int dy) {
    // The shadow goes first so that the text covers it; the painter keeps fg as its pen.
    p.setPen(shadow);
    p.drawText(r.translated(dx, dy), flags, text);
    p.setPen(fg);
    p.drawText(r, flags, text);
}

}  // namespace artkit
