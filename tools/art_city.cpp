#include "art_city.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "artkit.h"
#include "buildingtypes.h"
#include "detrandom.h"

using namespace artkit;
using namespace buildingtypes;

namespace artcity {

namespace {

// The city's palette: warm stone, terracotta and garden greens under a morning light from
// the upper left.
const QColor kPave(206, 198, 182);
const QColor kPaveJoint(182, 172, 156);
const QColor kKerb(232, 226, 214);
const QColor kAsphalt(98, 97, 104);
const QColor kDash(236, 228, 196);
const QColor kGrass(124, 172, 84);
const QColor kHedge(72, 124, 62);
const QColor kGlass(112, 150, 186);
const QColor kFrame(246, 242, 232);
const QColor kShadowTint(40, 40, 60);

// --- streets -------------------------------------------------------------------------------

// Paving slabs 8 px long in two staggered courses; joints keep their phase from lot to lot
// because every lot starts on the same 16 px grid.
void sidewalkH(QImage& img, int x0, int x1, int y0, int h, bool kerbAbove, bool kerbBelow) {
    fillNoisy(img, QRect(x0, y0, x1 - x0 + 1, h), kPave, 4, 11);
    const int mid = y0 + h / 2;
    hline(img, x0, x1, mid, kPaveJoint);
    for (int x = x0; x <= x1; ++x) {
        if (x % 8 == 0)
            vline(img, x, y0, mid - 1, kPaveJoint);
        if (x % 8 == 4)
            vline(img, x, mid + 1, y0 + h - 1, kPaveJoint);
    }
    if (kerbAbove)
        hline(img, x0, x1, y0, kKerb);
    if (kerbBelow)
        hline(img, x0, x1, y0 + h - 1, kKerb);
}

void sidewalkV(QImage& img, int x0, int w, int y0, int y1, bool kerbLeft, bool kerbRight) {
    fillNoisy(img, QRect(x0, y0, w, y1 - y0 + 1), kPave, 4, 12);
    const int mid = x0 + w / 2;
    vline(img, mid, y0, y1, kPaveJoint);
    for (int y = y0; y <= y1; ++y) {
        if (y % 8 == 0)
            hline(img, x0, mid - 1, y, kPaveJoint);
        if (y % 8 == 4)
            hline(img, mid + 1, x0 + w - 1, y, kPaveJoint);
    }
    if (kerbLeft)
        vline(img, x0, y0, y1, kKerb);
    if (kerbRight)
        vline(img, x0 + w - 1, y0, y1, kKerb);
}

void asphalt(QImage& img, const QRect& r) {
    fillNoisy(img, r, kAsphalt, 5, 21);
}

// Carriageway with a dashed centre line; the gutters are a shade darker.
void roadH(QImage& img, int x0, int x1, int y0) {
    asphalt(img, QRect(x0, y0, x1 - x0 + 1, kRoad));
    hline(img, x0, x1, y0, shade(kAsphalt, 0.82));
    hline(img, x0, x1, y0 + kRoad - 1, shade(kAsphalt, 0.88));
    for (int x = x0; x <= x1; ++x) {
        const int m = x % 16;
        if (m >= 4 && m < 12) {
            plot(img, x, y0 + kRoad / 2 - 1, kDash);
            plot(img, x, y0 + kRoad / 2, shade(kDash, 0.92));
        }
    }
}

// --- shared bits of houses -----------------------------------------------------------------

void lawn(QImage& img, const QRect& r, uint32_t seed) {
    fillNoisy(img, r, kGrass, 9, seed);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (pixelNoise(x, y, seed + 7) < 0.06)
                plot(img, x, y, shade(kGrass, 0.8));
        }
    }
}

// A round crown seen from above: shadow to the lower right, light on the upper left.
void crown(QImage& img, double cx, double cy, double r, const QColor& leaf, uint32_t seed) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QColor sh = kShadowTint;
    sh.setAlpha(90);
    p.setBrush(sh);
    p.drawEllipse(QPointF(cx + r * 0.45, cy + r * 0.45), r, r * 0.9);
    p.setBrush(shade(leaf, 0.78));
    p.drawEllipse(QPointF(cx, cy), r, r);
    p.setBrush(leaf);
    p.drawEllipse(QPointF(cx - r * 0.15, cy - r * 0.15), r * 0.8, r * 0.8);
    p.setBrush(shade(leaf, 1.22));
    p.drawEllipse(QPointF(cx - r * 0.35, cy - r * 0.35), r * 0.4, r * 0.4);
    p.end();
    // A few leaf clusters so the crown does not look like a disc.
    DetRandom rng(seed);
    for (int i = 0; i < int(r * r * 0.6); ++i) {
        const double a = rng.unit() * 6.2832;
        const double d = std::sqrt(rng.unit()) * r * 0.85;
        const int x = int(cx + std::cos(a) * d);
        const int y = int(cy + std::sin(a) * d);
        const bool lit = (x - cx) + (y - cy) < 0;
        plot(img, x, y, shade(leaf, lit ? 1.15 : 0.82));
    }
}

void gableRoof(QImage& img, int x0, int x1, int top, int ridge, int bottom, const QColor& front,
               const QColor& back, uint32_t seed) {
    fillNoisy(img, QRect(x0, top, x1 - x0 + 1, ridge - top), back, 4, seed);
    for (int y = top + 2; y < ridge; y += 3)
        hline(img, x0, x1, y, shade(back, 0.86));
    for (int y = ridge + 1; y < bottom; ++y) {
        const double t = double(y - ridge) / (bottom - ridge);
        const QColor c = shade(front, 0.95 + 0.12 * t);
        for (int x = x0; x <= x1; ++x) {
            const int course = (y - ridge - 1) / 3;
            QColor px = c;
            if ((y - ridge - 1) % 3 == 2)
                px = shade(c, 0.82);
            else if ((x + course * 3) % 6 == 0)
                px = shade(c, 0.9);
            const double n = (pixelNoise(x, y, seed + 3) - 0.5) * 8;
            plot(img, x, y, shade(px, 1 + n / 255));
        }
    }
    hline(img, x0, x1, ridge, shade(front, 0.7));
    hline(img, x0, x1, ridge - 1, shade(back, 1.15));
    hline(img, x0, x1, bottom, shade(front, 0.62));
    vline(img, x0, top, bottom, shade(back, 0.7));
    vline(img, x1, top, bottom, shade(front, 0.72));
}

void chimney(QImage& img, int x, int y) {
    const QColor brick(160, 84, 62);
    box(img, QRect(x, y, 5, 6), brick);
    hline(img, x, x + 4, y, shade(brick, 1.25));
    box(img, QRect(x + 1, y + 1, 3, 1), QColor(58, 46, 44));
    vline(img, x + 4, y + 1, y + 5, shade(brick, 0.75));
    for (int i = 0; i < 4; ++i)
        blend(img, x + 5, y + 2 + i, kShadowTint, 0.35);
}

// A window with a white frame, a sill and a gleam in the upper pane.
void window(QImage& img, int x, int y, int w, int h, const QColor& wall, bool shutters = false,
            const QColor& shutter = QColor(86, 126, 88)) {
    box(img, QRect(x, y, w, h), kFrame);
    box(img, QRect(x + 1, y + 1, w - 2, h - 2), kGlass);
    if (h >= 6)
        hline(img, x + 1, x + w - 2, y + h / 2, kFrame);
    if (w >= 6)
        vline(img, x + w / 2, y + 1, y + h - 2, kFrame);
    plot(img, x + 1, y + 1, QColor(196, 222, 240));
    plot(img, x + 2, y + 1, QColor(168, 200, 226));
    hline(img, x - 1, x + w, y + h, shade(wall, 1.12));
    hline(img, x - 1, x + w, y + h + 1, shade(wall, 0.86));
    if (shutters) {
        vline(img, x - 2, y, y + h - 1, shutter);
        vline(img, x + w + 1, y, y + h - 1, shutter);
        vline(img, x - 1, y, y + h - 1, shade(shutter, 0.8));
    }
}

void door(QImage& img, int x, int y, int w, int h, const QColor& colour) {
    box(img, QRect(x - 1, y - 1, w + 2, h + 1), shade(colour, 0.6));
    box(img, QRect(x, y, w, h), colour);
    vline(img, x + 1, y + 1, y + h - 2, shade(colour, 1.25));
    plot(img, x + w - 2, y + h / 2, QColor(230, 200, 110));
}

void wall(QImage& img, int x0, int x1, int y0, int y1, const QColor& c, uint32_t seed) {
    fillNoisy(img, QRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1), c, 3, seed);
    hline(img, x0, x1, y0, shade(c, 0.62));  // shadow under the eaves
    hline(img, x0, x1, y0 + 1, shade(c, 0.85));
    hline(img, x0, x1, y1, shade(c, 0.78));  // plinth
    vline(img, x0, y0, y1, shade(c, 1.06));
    vline(img, x1, y0, y1, shade(c, 0.84));
}

// Striped awning over a shop front, seen from above and in front.
void awning(QImage& img, int x0, int x1, int y, const QColor& a, const QColor& b) {
    for (int x = x0; x <= x1; ++x) {
        const QColor c = ((x - x0) / 3) % 2 ? b : a;
        vline(img, x, y, y + 2, c);
        plot(img, x, y + 3, ((x - x0) % 3 == 1) ? shade(c, 0.8) : shade(c, 0.9));
        blend(img, x, y + 4, kShadowTint, 0.3);
    }
}

// --- the ten lots ----------------------------------------------------------------------------

void upperGarden(QImage& img, int w, uint32_t seed) {
    lawn(img, QRect(0, kUpperGardenTop, w, kUpperRowH - kUpperGardenTop), seed);
    const QColor fence(150, 118, 84);
    hline(img, 0, w - 1, kUpperRowH - 1, fence);
    for (int x = 2; x < w; x += 5)
        vline(img, x, kUpperRowH - 3, kUpperRowH - 1, shade(fence, 0.8));
    vline(img, 0, kUpperGardenTop, kUpperRowH - 1, fence);
}

void upperStreet(QImage& img, int w) {
    sidewalkH(img, 0, w - 1, 0, kSidewalk, true, false);
}

QImage upperSmall() {
    const int w = 64;
    QImage img = canvas(w, kUpperRowH);
    upperStreet(img, w);
    const QColor wallC(238, 222, 190);
    wall(img, 0, w - 1, kUpperWallTop, kUpperGardenTop - 1, wallC, 31);
    gableRoof(img, 0, w - 1, kUpperRoofTop, kUpperRoofTop + 8, kUpperWallTop, QColor(196, 94, 62),
              QColor(146, 70, 50), 32);
    chimney(img, 44, kUpperRoofTop + 1);
    window(img, 6, 33, 7, 8, wallC, true);
    window(img, 22, 33, 7, 8, wallC, true);
    door(img, 40, 35, 6, 10, QColor(92, 120, 84));
    window(img, 52, 33, 6, 8, wallC, true);
    upperGarden(img, w, 33);
    // Flower bed and a round shrub on the lawn.
    for (int x = 4; x < 30; ++x) {
        const QColor f = (x % 3 == 0)   ? QColor(226, 80, 90)
                         : (x % 3 == 1) ? QColor(244, 206, 80)
                                        : QColor(240, 240, 236);
        plot(img, x, kUpperGardenTop + 2, f);
        plot(img, x, kUpperGardenTop + 3, shade(kHedge, 1.1));
    }
    crown(img, 54, 50, 4.5, QColor(92, 150, 70), 34);
    return img;
}

QImage upperWide() {
    const int w = 80;
    QImage img = canvas(w, kUpperRowH);
    upperStreet(img, w);
    const QColor wallC(242, 212, 150);
    wall(img, 0, w - 1, kUpperWallTop, kUpperGardenTop - 1, wallC, 41);
    gableRoof(img, 0, w - 1, kUpperRoofTop, kUpperRoofTop + 8, kUpperWallTop, QColor(112, 116, 134),
              QColor(84, 86, 102), 42);
    // Two skylights in the slope.
    for (int x : {14, 56}) {
        box(img, QRect(x, 17, 9, 7), QColor(220, 222, 226));
        box(img, QRect(x + 1, 18, 7, 5), QColor(126, 168, 204));
        hline(img, x + 1, x + 7, 18, QColor(188, 214, 236));
    }
    chimney(img, 33, kUpperRoofTop);
    window(img, 5, 33, 7, 8, wallC);
    window(img, 17, 33, 7, 8, wallC);
    window(img, 56, 33, 7, 8, wallC);
    window(img, 68, 33, 7, 8, wallC);
    // Balcony with a railing in the middle.
    box(img, QRect(31, 32, 18, 11), QColor(120, 150, 178));
    box(img, QRect(33, 33, 6, 10), kGlass);
    box(img, QRect(41, 33, 6, 10), kGlass);
    box(img, QRect(29, 41, 22, 3), QColor(226, 226, 230));
    for (int x = 29; x <= 50; x += 2)
        plot(img, x, 42, QColor(150, 150, 160));
    upperGarden(img, w, 43);
    // Patio with a parasol.
    box(img, QRect(28, 46, 24, 6), QColor(214, 186, 150));
    for (int x = 28; x < 52; x += 4)
        vline(img, x, 46, 51, QColor(196, 166, 130));
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 60, 70));
        p.drawEllipse(QPointF(42, 51), 6, 3);
        p.setBrush(QColor(222, 92, 72));
        p.drawEllipse(QPointF(40, 48), 6, 4);
        p.setBrush(QColor(246, 238, 220));
        p.drawPie(QRectF(34, 44, 12, 8), 0, 90 * 16);
        p.drawPie(QRectF(34, 44, 12, 8), 180 * 16, 90 * 16);
    }
    crown(img, 10, 49, 6, QColor(84, 140, 62), 44);
    crown(img, 70, 50, 4, QColor(110, 160, 72), 45);
    return img;
}

void lowerGarden(QImage& img, int w, uint32_t seed) {
    lawn(img, QRect(0, 0, w, kLowerRoofTop), seed);
    vline(img, 0, 0, kLowerRoofTop - 1, QColor(150, 118, 84));
}

void lowerStreet(QImage& img, int w) {
    sidewalkH(img, 0, w - 1, kLowerSidewalkTop, kSidewalk, false, true);
    roadH(img, 0, w - 1, kLowerRoadTop);
}

QImage lowerNarrow() {
    const int w = 64;
    QImage img = canvas(w, kLowerRowH);
    lowerGarden(img, w, 51);
    crown(img, 50, 4, 4, QColor(96, 150, 66), 52);
    const QColor wallC(232, 172, 146);
    wall(img, 0, w - 1, kLowerWallTop, kLowerSidewalkTop - 1, wallC, 53);
    gableRoof(img, 0, w - 1, kLowerRoofTop, kLowerRoofTop + 8, kLowerWallTop, QColor(170, 80, 60),
              QColor(128, 60, 46), 54);
    // Dormer on the front slope.
    box(img, QRect(25, 20, 14, 11), QColor(236, 230, 218));
    box(img, QRect(24, 18, 16, 3), QColor(120, 54, 42));
    window(img, 28, 22, 8, 6, QColor(236, 230, 218));
    chimney(img, 8, kLowerRoofTop + 1);
    window(img, 6, 37, 7, 6, wallC);
    window(img, 28, 37, 7, 6, wallC);
    window(img, 50, 37, 7, 6, wallC);
    // Bakery: a wide shop window with loaves and a wine-red sign board.
    box(img, QRect(4, 45, 36, 2), QColor(128, 40, 44));
    for (int x = 6; x < 38; x += 4)
        plot(img, x, 45, QColor(240, 206, 120));
    box(img, QRect(4, 47, 36, 6), shade(kGlass, 0.9));
    for (int x = 7; x < 38; x += 5) {
        box(img, QRect(x, 50, 3, 2), QColor(214, 156, 82));
        plot(img, x, 50, QColor(236, 190, 120));
    }
    hline(img, 4, 39, 47, QColor(178, 206, 228));
    door(img, 47, 45, 7, 9, QColor(128, 40, 44));
    lowerStreet(img, w);
    return img;
}

QImage lowerShop() {
    const int w = 80;
    QImage img = canvas(w, kLowerRowH);
    lowerGarden(img, w, 61);
    const QColor wallC(246, 242, 232);
    wall(img, 0, w - 1, kLowerWallTop, kLowerSidewalkTop - 1, wallC, 62);
    gableRoof(img, 0, w - 1, kLowerRoofTop, kLowerRoofTop + 8, kLowerWallTop, QColor(118, 122, 138),
              QColor(88, 92, 108), 63);
    chimney(img, 60, kLowerRoofTop);
    for (int x : {6, 22, 51, 67})
        window(img, x, 37, 7, 6, wallC, true, QColor(70, 110, 150));
    // Flower boxes under the upper windows.
    for (int x : {6, 22, 51, 67}) {
        hline(img, x, x + 6, 44, QColor(80, 140, 70));
        for (int i = 0; i < 7; i += 2)
            plot(img, x + i, 44, QColor(230, 90, 110));
    }
    box(img, QRect(4, 47, 72, 6), shade(kGlass, 0.85));
    for (int x = 4; x < 76; x += 12)
        vline(img, x, 47, 52, kFrame);
    door(img, 36, 46, 8, 8, QColor(60, 110, 90));
    awning(img, 3, 76, 45, QColor(70, 140, 96), QColor(240, 236, 224));
    lowerStreet(img, w);
    // Potted bay trees at the door.
    crown(img, 32, 56, 2.2, QColor(80, 140, 62), 64);
    crown(img, 48, 56, 2.2, QColor(80, 140, 62), 65);
    return img;
}

QImage lowerCafe() {
    const int w = 96;
    QImage img = canvas(w, kLowerRowH);
    lowerGarden(img, w, 71);
    crown(img, 14, 3, 4.5, QColor(100, 156, 70), 72);
    crown(img, 78, 4, 3.5, QColor(86, 142, 64), 73);
    const QColor wallC(236, 200, 122);
    wall(img, 0, w - 1, kLowerWallTop, kLowerSidewalkTop - 1, wallC, 74);
    gableRoof(img, 0, w - 1, kLowerRoofTop, kLowerRoofTop + 9, kLowerWallTop, QColor(214, 116, 64),
              QColor(160, 84, 50), 75);
    // Two dormers.
    for (int x : {18, 64}) {
        box(img, QRect(x, 21, 13, 10), QColor(244, 236, 220));
        box(img, QRect(x - 1, 19, 15, 3), QColor(150, 72, 42));
        window(img, x + 3, 23, 7, 6, QColor(244, 236, 220));
    }
    for (int x : {7, 24, 41, 58, 75})
        window(img, x, 37, 7, 6, wallC, true, QColor(150, 60, 54));
    // Cafe front: red awning, wide windows, a gold sign.
    box(img, QRect(30, 44, 36, 2), QColor(60, 44, 36));
    for (int x = 33; x < 63; x += 3)
        plot(img, x, 44, QColor(240, 204, 100));
    box(img, QRect(4, 47, 88, 6), shade(kGlass, 0.8));
    for (int x = 4; x < 92; x += 11)
        vline(img, x, 47, 52, QColor(120, 70, 40));
    for (int x = 8; x < 90; x += 11) {
        plot(img, x, 49, QColor(255, 226, 150));  // warm light inside
        plot(img, x + 1, 49, QColor(255, 226, 150));
    }
    door(img, 44, 46, 8, 8, QColor(110, 56, 40));
    awning(img, 2, 30, 45, QColor(196, 52, 48), QColor(246, 238, 226));
    awning(img, 66, 93, 45, QColor(196, 52, 48), QColor(246, 238, 226));
    lowerStreet(img, w);
    // Little tables on the sidewalk.
    for (int x : {12, 26, 70, 84}) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 60, 60));
        p.drawEllipse(QPointF(x + 1.5, 58), 2.5, 1.5);
        p.setBrush(QColor(250, 250, 246));
        p.drawEllipse(QPointF(x, 56.5), 2.2, 1.6);
        plot(img, x - 3, 56, QColor(150, 90, 50));
        plot(img, x + 3, 56, QColor(150, 90, 50));
    }
    return img;
}

QImage crossing() {
    QImage img = canvas(kCrossingW, kBlockH);
    const int roadX = kSidewalk;
    asphalt(img, QRect(0, 0, kCrossingW, kBlockH));
    sidewalkV(img, 0, kSidewalk, 0, kBlockRoadTop - 1, false, true);
    sidewalkV(img, kCrossingW - kSidewalk, kSidewalk, 0, kBlockRoadTop - 1, true, false);
    // Rounded kerb corners where the sidewalks meet the cross road below.
    plot(img, kSidewalk - 1, kBlockRoadTop - 1, kAsphalt);
    plot(img, kCrossingW - kSidewalk, kBlockRoadTop - 1, kAsphalt);
    vline(img, roadX, 0, kBlockRoadTop - 1, shade(kAsphalt, 0.85));
    vline(img, roadX + kRoad - 1, 0, kBlockRoadTop - 1, shade(kAsphalt, 0.88));
    const int cx = roadX + kRoad / 2;
    for (int y = 14; y < 96; ++y) {
        const int m = y % 16;
        if (m >= 4 && m < 12) {
            plot(img, cx - 1, y, kDash);
            plot(img, cx, y, shade(kDash, 0.92));
        }
    }
    // Zebra crossings in line with the sidewalks of the blocks on either side.
    for (int x = roadX + 2; x < roadX + kRoad - 1; x += 4) {
        box(img, QRect(x, 1, 2, 9), QColor(236, 234, 226));
        box(img, QRect(x, 102, 2, 11), QColor(236, 234, 226));
    }
    // A street lamp and a street tree on the sidewalks.
    vline(img, 2, 40, 44, QColor(70, 70, 80));
    box(img, QRect(1, 38, 3, 2), QColor(250, 236, 170));
    for (int i = 0; i < 4; ++i)
        blend(img, 3 + i, 45, kShadowTint, 0.3);
    crown(img, kCrossingW - 3.5, 66, 5.5, QColor(98, 152, 70), 81);
    vline(img, kCrossingW - 2, 12, 16, QColor(70, 70, 80));
    box(img, QRect(kCrossingW - 3, 10, 3, 2), QColor(250, 236, 170));
    return img;
}

// Flat roofs of the bigger lots: gravel with a parapet and some plant on top.
void flatRoof(QImage& img, const QRect& r, const QColor& c, uint32_t seed) {
    fillNoisy(img, r, c, 8, seed);
    const QColor rim = shade(c, 1.18);
    hline(img, r.left(), r.right(), r.top(), rim);
    hline(img, r.left(), r.right(), r.top() + 1, rim);
    vline(img, r.left(), r.top(), r.bottom(), rim);
    vline(img, r.left() + 1, r.top(), r.bottom(), rim);
    vline(img, r.right(), r.top(), r.bottom(), shade(c, 0.85));
    vline(img, r.right() - 1, r.top(), r.bottom(), rim);
    hline(img, r.left(), r.right(), r.bottom(), shade(c, 0.7));
    hline(img, r.left() + 2, r.right() - 2, r.top() + 2, shade(c, 0.82));
    vline(img, r.left() + 2, r.top() + 2, r.bottom() - 1, shade(c, 0.82));
}

void roofUnit(QImage& img, int x, int y, int w, int h) {
    const QColor c(196, 198, 204);
    box(img, QRect(x, y, w, h), c);
    hline(img, x, x + w - 1, y, shade(c, 1.15));
    for (int i = x + 1; i < x + w - 1; i += 2)
        vline(img, i, y + 1, y + h - 2, shade(c, 0.85));
    for (int i = 0; i < h; ++i)
        blend(img, x + w, y + 1 + i, kShadowTint, 0.4);
    hline(img, x + 1, x + w, y + h, QColor(120, 120, 130));
}

QImage apartments() {
    const int w = kTypes[Apartments].lotW;
    QImage img = canvas(w, kBlockH);
    sidewalkH(img, 0, w - 1, 0, kSidewalk, true, false);
    // Courtyard lawn behind the block, with trees.
    lawn(img, QRect(0, kSidewalk, w, kBlockSidewalkTop - kSidewalk), 91);
    const int roofTop = 22, wallTop = 70;
    crown(img, 22, 14, 7, QColor(90, 146, 66), 92);
    crown(img, 136, 13, 6, QColor(102, 156, 72), 93);
    crown(img, 80, 12, 5, QColor(84, 138, 62), 94);
    flatRoof(img, QRect(4, roofTop, w - 8, wallTop - roofTop), QColor(176, 160, 140), 95);
    roofUnit(img, 20, 34, 14, 8);
    roofUnit(img, 118, 30, 10, 12);
    // Roof garden terrace.
    box(img, QRect(60, 36, 40, 22), QColor(198, 170, 132));
    for (int x = 60; x < 100; x += 4)
        vline(img, x, 36, 57, QColor(182, 152, 116));
    crown(img, 66, 41, 3.5, QColor(96, 150, 70), 96);
    crown(img, 94, 52, 3.5, QColor(96, 150, 70), 97);
    box(img, QRect(76, 44, 8, 6), QColor(232, 96, 80));
    // Stairwell hatch.
    box(img, QRect(140, 52, 7, 7), QColor(150, 136, 120));
    hline(img, 140, 146, 52, QColor(190, 176, 160));
    // Facade: three floors and a shop floor.
    const QColor wallC(226, 196, 164);
    wall(img, 4, w - 5, wallTop, kBlockSidewalkTop - 1, wallC, 100);
    for (int fl = 0; fl < 3; ++fl) {
        for (int x = 9; x < w - 12; x += 12)
            window(img, x, wallTop + 3 + fl * 9, 6, 6, wallC);
    }
    box(img, QRect(4, 99, w - 8, 2), QColor(96, 70, 60));
    box(img, QRect(6, 101, w - 12, 8), shade(kGlass, 0.85));
    for (int x = 6; x < w - 6; x += 16)
        vline(img, x, 101, 108, QColor(96, 70, 60));
    door(img, 76, 101, 8, 8, QColor(70, 90, 120));
    awning(img, 8, 40, 99, QColor(60, 110, 160), QColor(238, 238, 232));
    awning(img, 118, 150, 99, QColor(230, 160, 40), QColor(246, 238, 222));
    sidewalkH(img, 0, w - 1, kBlockSidewalkTop, kSidewalk, false, true);
    roadH(img, 0, w - 1, kBlockRoadTop);
    // Bicycle stands and a tree pit on the sidewalk.
    crown(img, 100, 112, 3.5, QColor(96, 150, 66), 101);
    return img;
}

QImage works() {
    const int w = kTypes[Works].lotW;
    QImage img = canvas(w, kBlockH);
    sidewalkH(img, 0, w - 1, 0, kSidewalk, true, false);
    // Yard of concrete slabs on the left, hall on the right.
    const QColor yard(188, 184, 174);
    fillNoisy(img, QRect(0, kSidewalk, w, kBlockSidewalkTop - kSidewalk), yard, 6, 111);
    for (int y = kSidewalk + 12; y < kBlockSidewalkTop; y += 16)
        hline(img, 0, 70, y, shade(yard, 0.9));
    for (int x = 0; x < 70; x += 16)
        vline(img, x, kSidewalk, kBlockSidewalkTop - 1, shade(yard, 0.9));
    // Hall: a sawtooth roof with north lights.
    const int hx0 = 72, hx1 = w - 6, roofTop = 14, wallTop = 78;
    for (int y = roofTop; y < wallTop; ++y) {
        const int phase = (y - roofTop) % 16;
        QColor c =
            phase < 4 ? QColor(150, 190, 214) : shade(QColor(170, 96, 70), 0.9 + phase * 0.012);
        if (phase == 0)
            c = QColor(200, 226, 240);
        if (phase == 4)
            c = QColor(110, 70, 54);
        hline(img, hx0, hx1, y, c);
        if (phase < 4) {
            for (int x = hx0 + 6; x < hx1; x += 8)
                plot(img, x, y, QColor(120, 150, 170));
        }
    }
    vline(img, hx0, roofTop, wallTop - 1, QColor(120, 70, 54));
    vline(img, hx1, roofTop, wallTop - 1, QColor(110, 64, 50));
    // Brick wall with big doors.
    const QColor brick(178, 92, 66);
    fillNoisy(img, QRect(hx0, wallTop, hx1 - hx0 + 1, 28), brick, 6, 112);
    for (int y = wallTop + 2; y < wallTop + 28; y += 3) {
        hline(img, hx0, hx1, y, shade(brick, 0.85));
        for (int x = hx0 + ((y / 3) % 2) * 3; x <= hx1; x += 6)
            plot(img, x, y - 1, shade(brick, 0.85));
    }
    hline(img, hx0, hx1, wallTop, QColor(90, 52, 40));
    for (int x : {hx0 + 8, hx0 + 52}) {
        box(img, QRect(x, wallTop + 8, 26, 20), QColor(122, 128, 138));
        for (int y = wallTop + 9; y < wallTop + 28; y += 2)
            hline(img, x, x + 25, y, QColor(104, 110, 120));
        hline(img, x - 1, x + 26, wallTop + 7, QColor(80, 60, 50));
    }
    for (int x = hx0 + 38; x < hx0 + 48; x += 5)
        window(img, x, wallTop + 6, 4, 8, brick);
    window(img, hx1 - 18, wallTop + 6, 10, 7, brick);
    hline(img, hx0, hx1, wallTop + 28, shade(brick, 0.6));
    // Chimney stack with its shadow.
    box(img, QRect(hx0 + 80, 8, 8, 30), QColor(160, 80, 60));
    box(img, QRect(hx0 + 80, 8, 8, 3), QColor(70, 50, 46));
    for (int y = 12; y < 38; ++y) {
        for (int x = 0; x < 4; ++x)
            blend(img, hx0 + 88 + x, y + 2, kShadowTint, 0.35);
    }
    // Delivery van and pallets in the yard.
    box(img, QRect(14, 60, 22, 40), QColor(236, 236, 240));
    box(img, QRect(14, 92, 22, 10), QColor(70, 130, 190));
    box(img, QRect(16, 94, 18, 4), QColor(150, 190, 220));
    hline(img, 14, 35, 59, QColor(250, 250, 252));
    for (int y = 61; y < 100; ++y)
        blend(img, 36, y, kShadowTint, 0.4);
    for (int i = 0; i < 3; ++i) {
        const QRect pal(46, 24 + i * 12, 12, 9);
        box(img, pal, QColor(196, 160, 110));
        hline(img, pal.left(), pal.right(), pal.top(), QColor(222, 190, 140));
        vline(img, pal.left() + 4, pal.top(), pal.bottom(), QColor(170, 134, 90));
        vline(img, pal.left() + 8, pal.top(), pal.bottom(), QColor(170, 134, 90));
    }
    // Fence along the street with an open gate.
    const QColor fence(120, 124, 130);
    hline(img, 0, w - 1, kBlockSidewalkTop - 2, fence);
    for (int x = 0; x < w; x += 4)
        plot(img, x, kBlockSidewalkTop - 3, fence);
    hline(img, 8, 44, kBlockSidewalkTop - 2, yard);
    hline(img, 8, 44, kBlockSidewalkTop - 3, yard);
    lawn(img, QRect(w - 6, kSidewalk, 6, kBlockSidewalkTop - kSidewalk - 2), 113);
    sidewalkH(img, 0, w - 1, kBlockSidewalkTop, kSidewalk, false, true);
    roadH(img, 0, w - 1, kBlockRoadTop);
    return img;
}

QImage park() {
    const int w = kTypes[Park].lotW;
    QImage img = canvas(w, kBlockH);
    sidewalkH(img, 0, w - 1, 0, kSidewalk, true, false);
    lawn(img, QRect(0, kSidewalk, w, kBlockSidewalkTop - kSidewalk), 121);
    // Gravel path: a loop from the gate in the south.
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.moveTo(80, 112);
        path.cubicTo(80, 90, 40, 96, 36, 70);
        path.cubicTo(32, 40, 70, 28, 96, 34);
        path.cubicTo(128, 40, 132, 76, 110, 88);
        path.cubicTo(96, 96, 82, 92, 80, 112);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(160, 150, 120), 7, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        p.setPen(QPen(QColor(222, 206, 166), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        // Pond with a rim of stones.
        p.setPen(QPen(QColor(170, 166, 150), 2));
        p.setBrush(QColor(84, 150, 196));
        p.drawEllipse(QPointF(80, 62), 18, 11);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(140, 196, 226));
        p.drawEllipse(QPointF(75, 58), 7, 3);
        p.setBrush(QColor(250, 250, 250));
        p.drawEllipse(QPointF(88, 65), 2, 1.4);  // a duck
    }
    // Benches by the path.
    for (QPoint b : {QPoint(44, 50), QPoint(112, 74)}) {
        box(img, QRect(b.x(), b.y(), 8, 3), QColor(150, 100, 60));
        hline(img, b.x(), b.x() + 7, b.y(), QColor(186, 132, 84));
        hline(img, b.x() + 1, b.x() + 8, b.y() + 3, QColor(80, 110, 60));
    }
    // Flower beds.
    for (int i = 0; i < 40; ++i) {
        const int x = 14 + (i % 10) * 2, y = 96 + (i / 10) * 2;
        plot(img, x, y,
             (i % 3 == 0)   ? QColor(230, 70, 90)
             : (i % 3 == 1) ? QColor(250, 210, 70)
                            : QColor(190, 110, 200));
    }
    DetRandom rng(122);
    const QPoint trees[] = {{14, 22},  {40, 16},   {128, 18}, {150, 40}, {12, 58},
                            {146, 92}, {120, 104}, {24, 80},  {60, 100}, {104, 12}};
    for (QPoint t : trees) {
        const QColor leaf = rng.chance(0.5) ? QColor(78, 136, 58) : QColor(104, 158, 70);
        crown(img, t.x(), t.y(), 6 + rng.below(4), leaf, uint32_t(rng.next()));
    }
    // Hedge along the street with the gate.
    for (int x = 0; x < w; ++x) {
        if (x >= 74 && x <= 86)
            continue;
        const QColor c = shade(kHedge, 0.9 + 0.25 * pixelNoise(x, 0, 123));
        vline(img, x, kBlockSidewalkTop - 4, kBlockSidewalkTop - 2, c);
        plot(img, x, kBlockSidewalkTop - 1, shade(kHedge, 0.6));
    }
    sidewalkH(img, 0, w - 1, kBlockSidewalkTop, kSidewalk, false, true);
    roadH(img, 0, w - 1, kBlockRoadTop);
    return img;
}

QImage riverside() {
    const auto& t = kTypes[Riverside];
    QImage img = canvas(t.lotW, t.lotH);
    const int w = t.lotW;
    // Promenade with trees, lamps and benches; then the quay wall and the water.
    const int quay = 24, water = 40;
    fillNoisy(img, QRect(0, 0, w, quay), QColor(214, 200, 176), 5, 131);
    for (int y = 4; y < quay; y += 5)
        hline(img, 0, w - 1, y, QColor(196, 182, 158));
    for (int x = 0; x < w; x += 10)
        vline(img, x, 0, quay - 1, QColor(200, 186, 162));
    hline(img, 0, w - 1, 0, kKerb);
    const QColor stone(190, 180, 160);
    box(img, QRect(0, quay, w, 3), QColor(226, 218, 200));
    for (int x = 0; x < w; x += 6)
        plot(img, x, quay + 1, QColor(130, 130, 140));  // railing posts
    hline(img, 0, w - 1, quay, QColor(110, 110, 120));
    fillNoisy(img, QRect(0, quay + 3, w, water - quay - 3), stone, 6, 132);
    for (int y = quay + 6; y < water; y += 4) {
        hline(img, 0, w - 1, y, shade(stone, 0.82));
        for (int x = ((y / 4) % 2) * 6; x < w; x += 12)
            vline(img, x, y - 3, y - 1, shade(stone, 0.82));
    }
    for (int y = water; y < t.lotH; ++y) {
        const double d = double(y - water) / (t.lotH - water);
        const QColor base = mix(QColor(52, 110, 150), QColor(70, 138, 176), std::min(1.0, d * 2.5));
        for (int x = 0; x < w; ++x) {
            double wave = std::sin((x + y * 0.7) * 0.21) + std::sin((x * 0.5 - y * 1.3) * 0.11);
            QColor c = shade(base, 1.0 + wave * 0.03 + (pixelNoise(x, y, 133) - 0.5) * 0.04);
            plot(img, x, y, c);
        }
    }
    // Wavelets: short light strokes, placed so that they repeat seamlessly.
    DetRandom rng(134);
    for (int i = 0; i < 70; ++i) {
        const int x = rng.below(w), y = water + 6 + rng.below(t.lotH - water - 8);
        const int len = 3 + rng.below(5);
        for (int k = 0; k < len; ++k)
            blend(img, (x + k) % w, y, QColor(196, 226, 240), 0.55);
    }
    for (int y = water; y < water + 5; ++y)
        hline(img, 0, w - 1, y, shade(QColor(52, 110, 150), 0.8 + (y - water) * 0.04));
    // A rowing boat moored at the quay.
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 60, 90, 80));
        p.drawEllipse(QPointF(142, 58), 16, 5);
        QPainterPath hull;
        hull.moveTo(122, 54);
        hull.quadTo(138, 46, 158, 52);
        hull.quadTo(140, 62, 122, 54);
        p.setBrush(QColor(236, 232, 220));
        p.drawPath(hull);
        p.setBrush(QColor(160, 60, 50));
        p.drawEllipse(QPointF(140, 53), 11, 3);
        p.setPen(QPen(QColor(120, 96, 70), 1));
        p.drawLine(QPointF(126, 53), QPointF(124, 40));
    }
    // Trees and lamps of the promenade.
    crown(img, 40, 10, 8, QColor(88, 146, 64), 135);
    crown(img, 140, 9, 8, QColor(100, 154, 70), 136);
    for (int x : {90, 190}) {
        vline(img, x, 8, 16, QColor(60, 64, 72));
        box(img, QRect(x - 1, 6, 3, 2), QColor(250, 236, 170));
        for (int i = 0; i < 5; ++i)
            blend(img, x + 1 + i, 17, kShadowTint, 0.3);
    }
    box(img, QRect(62, 15, 12, 3), QColor(150, 100, 60));
    hline(img, 62, 73, 15, QColor(190, 136, 86));
    return img;
}

}  // namespace

QImage building(int typ) {
    QImage lot;
    switch (typ) {
        case UpperSmall:
            lot = upperSmall();
            break;
        case UpperWide:
            lot = upperWide();
            break;
        case Crossing:
            lot = crossing();
            break;
        case LowerNarrow:
            lot = lowerNarrow();
            break;
        case LowerShop:
            lot = lowerShop();
            break;
        case LowerCafe:
            lot = lowerCafe();
            break;
        case Apartments:
            lot = apartments();
            break;
        case Works:
            lot = works();
            break;
        case Park:
            lot = park();
            break;
        default:
            lot = riverside();
            break;
    }
    const auto& t = kTypes[typ];
    const QRect lotRect(t.padX, t.padY, t.lotW, t.lotH);
    QImage pic = canvas(t.pictureW(), t.pictureH());
    QPainter p(&pic);
    p.drawImage(lotRect.topLeft(), lot);
    p.end();
    liftBlack(pic, lotRect);
    return pic;
}

QImage backdrop() {
    QImage img = canvas(kBackBuffer, kBackBuffer);
    lawn(img, img.rect(), 141);
    return img;
}

QImage marker() {
    // A small enamel sign in the chain's colours: the city view shows the whole rectangle,
    // so the sign fills it. A plate with knife and fork, and a gold arrow pointing down at
    // the house.
    QImage img = canvas(kMarkerW, kMarkerH, QColor(60, 16, 22));
    fillVertical(img, QRect(2, 2, kMarkerW - 4, kMarkerH - 4), QColor(212, 48, 50),
                 QColor(140, 24, 32));
    const QColor gold(240, 196, 80), goldDark(168, 118, 40);
    hline(img, 1, kMarkerW - 2, 1, gold);
    vline(img, 1, 1, kMarkerH - 2, gold);
    hline(img, 1, kMarkerW - 2, kMarkerH - 2, goldDark);
    vline(img, kMarkerW - 2, 1, kMarkerH - 2, goldDark);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 248, 240));
    p.drawEllipse(QPointF(11, 11.5), 5.6, 5.6);
    p.setBrush(QColor(218, 208, 196));
    p.drawEllipse(QPointF(11, 11.5), 3.3, 3.3);
    p.setPen(QPen(QColor(252, 248, 240), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.2, 6), QPointF(4.2, 17.5));
    p.drawLine(QPointF(17.8, 6), QPointF(17.8, 17.5));
    p.drawLine(QPointF(3.2, 6), QPointF(3.2, 9));
    p.drawLine(QPointF(5.2, 6), QPointF(5.2, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    QPolygonF tip;
    tip << QPointF(5, 21) << QPointF(17, 21) << QPointF(11, 28.5);
    p.drawPolygon(tip);
    p.end();
    liftBlack(img, img.rect());
    return img;
}

}  // namespace artcity
