/*
 * Paints backgrounds, recessed panels and rims for the screen pictures. Three of the functions set
 * pixels, lines and fills directly on a QImage, while the rounded plate goes through a QPainter.
 * No state is kept between calls, so whatever is drawn later covers what lies beneath it.
 */
#include "uistyle.h"

#include <cmath>

#include "artkit.h"
#include "detrandom.h"

using namespace artkit;

namespace uistyle {

void cloth(QImage& img, const QRect& r, const QColor& base, int seed) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
        // The weave follows image coordinates, not the rectangle, so neighbouring cloths line up.
        // Adding 1200, a multiple of 12, keeps the remainder non-negative while y - x is at most
        // 1200: x 0, y 5 gives 7, not -5.
        for (int x = r.left(); x <= r.right(); ++x) {
            // Diamonds of 12 px with a thin lighter outline, and fine thread noise.
            const int u = (x + y) % 12, v = (x - y + 1200) % 12;
            double f = 1.0;
            if (u == 0 || v == 0)
                f = 1.07;
            f += (pixelNoise(x, y, uint32_t(seed)) - 0.5) * 0.05;
            plot(img, x, y, shade(base, f));
        }
    }
}

void sunken(QImage& img, const QRect& r, const QColor& fill) {
    fillNoisy(img, r, fill, 2, 501);
    hline(img, r.left(), r.right(), r.top(), shade(fill, 0.5));
    hline(img, r.left(), r.right(), r.top() + 1, shade(fill, 0.75));
    vline(img, r.left(), r.top(), r.bottom(), shade(fill, 0.55));
    hline(img, r.left(), r.right(), r.bottom(), kGoldDark);
    vline(img, r.right(), r.top(), r.bottom(), kGoldDark);
    // These last four lines lie one pixel outside r, so the caller must leave that margin.
    hline(img, r.left() - 1, r.right() + 1, r.bottom() + 1, shade(kGold, 0.8));
    vline(img, r.right() + 1, r.top() - 1, r.bottom() + 1, shade(kGold, 0.8));
    hline(img, r.left() - 1, r.right(), r.top() - 1, shade(kWineDeep, 0.8));
    vline(img, r.left() - 1, r.top() - 1, r.bottom(), shade(kWineDeep, 0.8));
}

void goldFrame(QImage& img, const QRect& r, int width) {
    for (int i = 0; i < width; ++i) {
        // Width 4 gives mix weights of about 0.39, 0.04, 0.48 and 0.91 from outside in; width 1
        // would divide by zero, hence the fixed 0.5.
        const double t = width > 1 ? double(i) / (width - 1) : 0.5;
        // Light on the outer upper-left edges, darker inside: a rounded moulding.
        const QColor c = mix(kGoldLight, kGoldDark, std::abs(t - 0.3) * 1.3);
        const QRect q = r.adjusted(i, i, -i, -i);
        hline(img, q.left(), q.right(), q.top(), c);
        vline(img, q.left(), q.top(), q.bottom(), c);
        hline(img, q.left(), q.right(), q.bottom(), shade(c, 0.8));
        vline(img, q.right(), q.top(), q.bottom(), shade(c, 0.8));
    }
}

void plate(QPainter& p, const QRectF& r, const QColor& fill, double radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kGoldDark, 3));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(kGold, 1.2));
    // Without this, the second pass would fill over the inner half of the dark rim.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, radius, radius);
    p.restore();
}

}  // namespace uistyle
