// Pictures of the branch screens: the furniture list's window and scroll arrows
// and the storeroom shelf under the warehouse list.
#include <QPainterPath>

#include "art_ui.h"
#include "artkit.h"
#include "detrandom.h"
#include "uistyle.h"

using namespace artkit;
using namespace uistyle;

namespace artui {
namespace {

QImage listWindow() {
    // The sunken panel behind the 479 x 313 list, with its rim around it.
    QImage img = canvas(483, 317, kContentBack);
    sunken(img, QRect(2, 2, 479, 313), kPanel);
    return img;
}

QImage scrollArrow(bool up, bool lit) {
    QImage img = canvas(30, 30, kContentBack);
    fillNoisy(img, img.rect(), kContentBack, 2, 611);
    QPainter p(&img);
    plate(p, QRectF(1.5, 1.5, 27, 27), lit ? kWineLight : kWine, 7);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF tri;
    const double tip = up ? 8 : 22, base = up ? 20 : 10;
    tri << QPointF(15, tip) << QPointF(22, base) << QPointF(8, base);
    QLinearGradient g(0, 8, 0, 22);
    g.setColorAt(0, lit ? QColor(255, 248, 210) : kGoldLight);
    g.setColorAt(1, kGold);
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(g);
    p.drawPolygon(tri);
    p.end();
    liftBlack(img, img.rect());
    return img;
}

void crate(QPainter& p, const QRectF& r, const QColor& wood) {
    p.setPen(QPen(shade(wood, 0.55), 1));
    p.setBrush(wood);
    p.drawRect(r);
    p.setPen(QPen(shade(wood, 0.7), 1));
    for (double y = r.top() + r.height() / 3; y < r.bottom() - 1; y += r.height() / 3) {
        p.drawLine(QPointF(r.left() + 1, y), QPointF(r.right() - 1, y));
    }
    p.drawLine(r.topLeft() + QPointF(2, 2), r.bottomRight() - QPointF(2, 2));
}

void sack(QPainter& p, const QRectF& r, const QColor& cloth) {
    QPainterPath path;
    path.moveTo(r.left() + r.width() * 0.3, r.top());
    path.quadTo(r.left() - 2, r.bottom() - r.height() * 0.2, r.left() + 3, r.bottom());
    path.lineTo(r.right() - 3, r.bottom());
    path.quadTo(r.right() + 2, r.bottom() - r.height() * 0.2, r.right() - r.width() * 0.3, r.top());
    path.closeSubpath();
    p.setPen(QPen(shade(cloth, 0.6), 1));
    p.setBrush(cloth);
    p.drawPath(path);
    p.setPen(QPen(shade(cloth, 0.45), 2));
    p.drawLine(QPointF(r.left() + r.width() * 0.32, r.top() + 4),
               QPointF(r.right() - r.width() * 0.32, r.top() + 4));
}

void barrel(QPainter& p, const QRectF& r) {
    const QColor wood(128, 78, 40);
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0, shade(wood, 0.6));
    g.setColorAt(0.45, shade(wood, 1.25));
    g.setColorAt(1, shade(wood, 0.55));
    p.setPen(QPen(shade(wood, 0.45), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, r.width() * 0.25, 6);
    p.setPen(QPen(QColor(70, 70, 76), 2));
    for (double f : {0.2, 0.8}) {
        const double y = r.top() + r.height() * f;
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
    }
}

void jar(QPainter& p, const QRectF& r, const QColor& content) {
    p.setPen(QPen(QColor(200, 210, 210, 160), 1));
    p.setBrush(content);
    p.drawRoundedRect(r.adjusted(0, 4, 0, 0), 3, 3);
    p.setBrush(QColor(190, 60, 50));
    p.drawRect(QRectF(r.left() + 1, r.top(), r.width() - 2, 5));
    p.setPen(QPen(QColor(255, 255, 255, 90), 2));
    p.drawLine(QPointF(r.left() + 3, r.top() + 8), QPointF(r.left() + 3, r.bottom() - 3));
}

QImage storeroom() {
    // Two shelves of crates, sacks and preserves with barrels beside them.
    const int w = 519, h = 112;
    QImage img = canvas(w, h, kContentBack);
    fillNoisy(img, img.rect(), kContentBack, 2, 733);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    DetRandom rnd(4711);
    const QColor plank(112, 70, 38);
    const QColor woods[] = {{176, 128, 72}, {160, 112, 60}, {190, 146, 88}};
    const QColor cloths[] = {{206, 186, 140}, {188, 166, 120}, {214, 196, 156}};
    const QColor preserves[] = {{200, 70, 50}, {230, 170, 40}, {110, 150, 60}, {150, 40, 60}};
    // Uprights and shelves.
    for (int x : {60, 270, 458}) {
        p.fillRect(QRectF(x, 4, 6, h - 8), shade(plank, 0.8));
    }
    for (int y : {50, 104}) {
        p.fillRect(QRectF(60, y, 404, 6), plank);
        p.fillRect(QRectF(60, y, 404, 1.5), shade(plank, 1.3));
    }
    // Upper shelf: preserves and sacks; lower shelf: crates.
    double x = 72;
    while (x < 262) {
        const double jw = 12 + rnd.below(5);
        const double jh = 22 + rnd.below(14);
        jar(p, QRectF(x, 50 - jh, jw, jh), preserves[rnd.below(4)]);
        x += jw + 4;
    }
    x = 280;
    while (x < 440) {
        const double sw = 30 + rnd.below(10);
        sack(p, QRectF(x, 50 - 34 - rnd.below(8), sw, 34), cloths[rnd.below(3)]);
        x += sw + 6;
    }
    x = 72;
    while (x < 430) {
        const double cw = 46 + rnd.below(24);
        const double ch = 30 + rnd.below(14);
        if (x + cw > 452) {
            break;
        }
        crate(p, QRectF(x, 104 - ch, cw, ch), woods[rnd.below(3)]);
        x += cw + 8;
    }
    barrel(p, QRectF(8, 46, 42, 58));
    barrel(p, QRectF(472, 40, 40, 64));
    p.end();
    liftBlack(img, img.rect());
    return img;
}

}  // namespace

std::vector<Picture> branchPictures() {
    return {
        {"listwindow.png", listWindow(), "furniture list: sunken window behind the 479 x 313 list"},
        {"scrollup.png", scrollArrow(true, false), "furniture list: scroll up"},
        {"scrolldown.png", scrollArrow(false, false), "furniture list: scroll down"},
        {"scrollup_hi.png", scrollArrow(true, true), "furniture list: scroll up, held"},
        {"scrolldown_hi.png", scrollArrow(false, true), "furniture list: scroll down, held"},
        {"lager.png", storeroom(), "warehouse assignment: storeroom shelf under the list"},
    };
}

}  // namespace artui
