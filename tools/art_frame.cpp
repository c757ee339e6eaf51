// The main screen's frame: menu strip with glow and mask, top bar and its buttons, status
// line, right-hand panel, content background, banner, speed bar, bars, stars and arrows.
#include <QPainterPath>
#include <cmath>

#include "art_ui.h"
#include "artkit.h"
#include "detrandom.h"
#include "uistyle.h"

using namespace artkit;
using namespace uistyle;

namespace artui {

namespace {

// --- menu strip ----------------------------------------------------------------------------

constexpr int kEntries = 12;
// The glow picture is 59 px high while entries sit only 48 px apart, so neighbouring pictures
// overlap by 11 rows; it is also 4 px wider than the 60 px strip. This works only while everything
// outside the ring stays neutral: black in glow(), white in glowMask().
constexpr int kGlowW = 64, kGlowH = 59;
// The radii depend on each other. A plate's outline in menuStrip() reaches about 18.05 px, inside
// the ring's inner edge at 19.5, and the next plate begins 48 - 18 = 30 px from this centre,
// beyond the outer edge at 27. A larger plate or ring must keep both gaps, or the glow paints over
// a plate.
constexpr double kMedalR = 18.0;     ///< the round plate behind each symbol
constexpr double kHaloInner = 19.5;  ///< the glow ring lies between these radii
constexpr double kHaloOuter = 27.0;
// menuStrip(), glow() and glowMask() all measure from this point, so moving it shifts plates and
// rings together. Sideways the ring covers pixel columns 3 to 56 and so stops just short of the
// strip's edge lines at 57 to 59.
constexpr QPointF kGlowCentre(30, 29);  ///< symbol centre inside the glow picture
// Top edge of entry e's glow picture in strip coordinates. Adding kGlowCentre.y() gives the plate
// centre: 5 + 29 = 34 for entry 0 and 533 + 29 = 562 for entry 11, whose ring ends at 589, still
// inside the 600 px strip.
int glowY(int e) {
    return 5 + 48 * e;
}

QPen ink(double w = 2.0) {
    return QPen(kWine, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// All offsets scale with s around c. The body's control points lie at -1 s, but a cubic covers
// only three quarters of the way to them, so the shoulders peak at 8 - 6.75 = 1.25 s below c. The
// head ends 1.4 s above c, which leaves a visible neck gap.
void person(QPainter& p, QPointF c, double s, bool chefHat) {
    p.setPen(Qt::NoPen);
    p.setBrush(kWine);
    p.drawEllipse(QPointF(c.x(), c.y() - 5 * s), 3.6 * s, 3.6 * s);
    QPainterPath body;
    body.moveTo(c.x() - 7 * s, c.y() + 8 * s);
    body.cubicTo(c.x() - 7 * s, c.y() - 1 * s, c.x() + 7 * s, c.y() - 1 * s, c.x() + 7 * s,
                 c.y() + 8 * s);
    body.closeSubpath();
    p.drawPath(body);
    // The hat comes last so that its white band covers the top of the head. Pen and brush are left
    // changed on return, with different values depending on chefHat, so callers have to set their
    // own before drawing on.
    if (chefHat) {
        p.setBrush(QColor(255, 255, 255));
        p.setPen(QPen(kWine, 1));
        p.drawRect(QRectF(c.x() - 3 * s, c.y() - 10.5 * s, 6 * s, 3 * s));
        p.drawEllipse(QPointF(c.x() - 2 * s, c.y() - 12 * s), 2.6 * s, 2.2 * s);
        p.drawEllipse(QPointF(c.x() + 2 * s, c.y() - 12 * s), 2.6 * s, 2.2 * s);
    }
}

// Draws entry e's symbol with c as the origin, so the coordinates in the cases are offsets from
// the plate's centre and should stay well within its radius of about 17 px. The save and restore
// pair undoes the translation, pen and brush for the caller's next plate.
void symbol(QPainter& p, int e, QPointF c) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(c);
    p.setBrush(Qt::NoBrush);
    p.setPen(ink());
    switch (e) {
        case 0: {  // city
            p.setPen(Qt::NoPen);
            p.setBrush(kWine);
            p.drawRect(QRectF(-11, -2, 7, 12));
            p.drawRect(QRectF(-3, -10, 8, 20));
            p.drawRect(QRectF(6, -4, 6, 14));
            QPolygonF roof;
            roof << QPointF(-12, -2) << QPointF(-7.5, -7) << QPointF(-3, -2);
            p.drawPolygon(roof);
            p.setBrush(kGoldLight);
            for (int i = 0; i < 3; ++i) {
                p.drawRect(QRectF(-1, -7 + i * 5, 1.8, 2.2));
                p.drawRect(QRectF(2, -7 + i * 5, 1.8, 2.2));
            }
            p.drawRect(QRectF(-9, 2, 2, 2.5));
            p.drawRect(QRectF(8, 0, 2, 2.5));
            p.drawRect(QRectF(8, 5, 2, 2.5));
            break;
        }
        case 1: {  // labour market: a person and a magnifying glass
            person(p, QPointF(-3, 1), 1.0, false);
            p.setPen(QPen(kWine, 2.2));
            // The lens is slightly transparent (alpha 200) and is drawn after the person, so the
            // part of the body behind it still shows through.
            p.setBrush(QColor(255, 250, 235, 200));
            p.drawEllipse(QPointF(6, 2), 5, 5);
            p.setPen(QPen(kWine, 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(9.5, 5.5), QPointF(13, 9.5));
            break;
        }
        case 2:  // staff: a cook and a waiter
            person(p, QPointF(-5, 2), 0.9, true);
            person(p, QPointF(6, 3), 0.9, false);
            p.setPen(QPen(kGoldLight, 1.2));
            p.drawLine(QPointF(6, 4), QPointF(6, 10));
            break;
        case 3: {  // furniture: a chair at a round table
            p.setPen(Qt::NoPen);
            p.setBrush(kWine);
            p.drawRoundedRect(QRectF(-13, -9, 3.2, 12), 1.2, 1.2);
            p.drawRect(QRectF(-13, 1.5, 9, 2.6));
            p.setPen(QPen(kWine, 1.8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(-12, 4), QPointF(-12, 10));
            p.drawLine(QPointF(-5, 4), QPointF(-5, 10));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(5, -2), 8.5, 3);
            p.drawRect(QRectF(3.8, -1, 2.4, 10));
            p.drawEllipse(QPointF(5, 9.5), 4.5, 1.5);
            break;
        }
        case 4: {  // menu card
            p.setPen(QPen(kWine, 1.8));
            p.setBrush(QColor(255, 252, 240));
            p.drawRoundedRect(QRectF(-9, -11, 18, 22), 2, 2);
            p.setPen(QPen(kWine, 1.2));
            for (int i = 0; i < 4; ++i)
                p.drawLine(QPointF(-5, -1 + i * 3.2), QPointF(5, -1 + i * 3.2));
            p.setPen(QPen(kWine, 1.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(-3, -8), QPointF(-3, -4));
            p.drawLine(QPointF(-4.5, -8), QPointF(-4.5, -6));
            p.drawLine(QPointF(-1.5, -8), QPointF(-1.5, -6));
            p.drawLine(QPointF(3, -8), QPointF(3, -4));
            break;
        }
        case 5: {  // warehouse: a crate
            p.setPen(QPen(kWine, 2));
            p.setBrush(QColor(226, 180, 110));
            p.drawRect(QRectF(-10, -8, 20, 17));
            p.drawLine(QPointF(-10, -8), QPointF(10, 9));
            p.drawLine(QPointF(10, -8), QPointF(-10, 9));
            p.drawLine(QPointF(-10, -3), QPointF(10, -3));
            break;
        }
        case 6: {  // trends: a rising line with an arrow
            p.setPen(QPen(kWine, 1.6));
            p.drawLine(QPointF(-11, -11), QPointF(-11, 10));
            p.drawLine(QPointF(-11, 10), QPointF(12, 10));
            p.setPen(QPen(QColor(40, 130, 60), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            QPolygonF line;
            line << QPointF(-8, 6) << QPointF(-3, 0) << QPointF(1, 3) << QPointF(9, -7);
            p.drawPolyline(line);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 130, 60));
            QPolygonF head;
            head << QPointF(11, -10) << QPointF(4, -8) << QPointF(10, -3);
            p.drawPolygon(head);
            break;
        }
        case 7: {  // budget report: a stack of coins
            // Coins are stacked from the bottom up, each 4.2 px higher than the last and covering
            // part of it. Only the top one (i == 3) shows its whole face, hence the lighter
            // colour.
            for (int i = 0; i < 4; ++i) {
                p.setPen(QPen(kWine, 1.3));
                p.setBrush(i == 3 ? kGoldLight : kGold);
                p.drawEllipse(QPointF(-3, 8 - i * 4.2), 8, 3.2);
            }
            p.setBrush(kGold);
            p.drawEllipse(QPointF(7, 6), 5.5, 5.5);
            p.setFont(sans(8, true));
            p.setPen(kWine);
            p.drawText(QRectF(2, 1, 10, 10), Qt::AlignCenter, QStringLiteral("$"));
            break;
        }
        case 8: {  // branch overview: a clipboard with three lines
            p.setPen(QPen(kWine, 1.8));
            p.setBrush(QColor(255, 252, 240));
            p.drawRoundedRect(QRectF(-9, -10, 18, 21), 2, 2);
            p.setBrush(kWine);
            p.drawRect(QRectF(-4, -12, 8, 4));
            for (int i = 0; i < 3; ++i) {
                p.setPen(Qt::NoPen);
                p.setBrush(kWineLight);
                p.drawEllipse(QPointF(-5, -3 + i * 5), 1.6, 1.6);
                p.setPen(QPen(kWine, 1.4));
                p.drawLine(QPointF(-2, -3 + i * 5), QPointF(6, -3 + i * 5));
            }
            break;
        }
        case 9: {  // advertising: a megaphone
            p.setPen(QPen(kWine, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(kWineLight);
            QPolygonF horn;
            horn << QPointF(-10, -2) << QPointF(3, -9) << QPointF(3, 9) << QPointF(-10, 3);
            p.drawPolygon(horn);
            p.setBrush(kWine);
            p.drawRect(QRectF(-12, -3, 3, 7));
            p.setBrush(Qt::NoBrush);
            // Qt counts arc angles in sixteenths of a degree from three o'clock, so this runs from
            // -60 to +60 degrees and opens away from the horn. The second, wider arc spans -50 to
            // +50.
            p.drawArc(QRectF(2, -7, 8, 14), -60 * 16, 120 * 16);
            p.drawArc(QRectF(2, -11, 14, 22), -50 * 16, 100 * 16);
            break;
        }
        case 10: {  // bank
            p.setPen(Qt::NoPen);
            p.setBrush(kWine);
            QPolygonF roof;
            roof << QPointF(-12, -5) << QPointF(0, -12) << QPointF(12, -5);
            p.drawPolygon(roof);
            p.drawRect(QRectF(-12, 8, 24, 3));
            for (int i = 0; i < 4; ++i)
                p.drawRect(QRectF(-9.5 + i * 5.6, -3, 2.8, 10));
            break;
        }
        // Entry 11 lands here, and so does any other number without a case of its own. Raising
        // kEntries without adding a case would therefore draw a second cog.
        default: {  // options: a cog
            QPainterPath cog;
            // One tooth, a rectangle reaching from 6 to 12 px above the origin, is turned in steps
            // of 45 degrees. Its foot starts inside the 8.5 px disc added below, so no gap can
            // open between tooth and disc.
            for (int i = 0; i < 8; ++i) {
                const double a = i * 3.14159265 / 4;
                QTransform t;
                t.rotateRadians(a);
                cog.addPolygon(t.map(QPolygonF(QRectF(-2.6, -12, 5.2, 6))));
            }
            cog.addEllipse(QPointF(0, 0), 8.5, 8.5);
            p.setPen(Qt::NoPen);
            p.setBrush(kWine);
            p.drawPath(cog.simplified());
            p.setBrush(QColor(250, 238, 208));
            p.drawEllipse(QPointF(0, 0), 3.4, 3.4);
            break;
        }
    }
    p.restore();
}

// Builds the strip in its unlit state. The plate positions come from glowY() and kGlowCentre, the
// same values the glow pictures are laid out with, so a glow placed at (0, glowY(e)) is centred on
// plate e.
QImage menuStrip() {
    QImage img = canvas(60, 600, kStripBack);
    // Plain background where the glow ring falls, so the glow can be painted ready-mixed.
    hline(img, 0, 59, 0, kGoldDark);
    // The three edge lines run the full height and are drawn after the top line, so they own the
    // corner pixels at columns 57 to 59.
    vline(img, 57, 0, 599, kGold);
    vline(img, 58, 0, 599, kGoldDark);
    vline(img, 59, 0, 599, kWineDeep);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int e = 0; e < kEntries; ++e) {
        const QPointF c(kGlowCentre.x(), glowY(e) + kGlowCentre.y());
        // The gradient's centre is shifted up and to the left of the plate's, which makes the
        // plate look domed and lit from that side.
        QRadialGradient g(c + QPointF(-5, -6), kMedalR * 1.4);
        g.setColorAt(0, QColor(255, 248, 228));
        g.setColorAt(1, QColor(226, 196, 150));
        p.setPen(QPen(kGoldDark, 2.5));
        p.setBrush(g);
        p.drawEllipse(c, kMedalR - 1.2, kMedalR - 1.2);
        p.setPen(QPen(kGold, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, kMedalR - 0.5, kMedalR - 0.5);
        symbol(p, e, c);
    }
    // Small gold studs between the entries.
    p.setPen(Qt::NoPen);
    // Studs go only between entries, so there is one fewer than there are plates. For e = 0 the
    // stud sits at y = 58.5, practically midway between the plate centres at 34 and 82.
    for (int e = 0; e < kEntries - 1; ++e) {
        p.setBrush(kGoldDark);
        p.drawEllipse(QPointF(30, glowY(e) + 53.5), 1.8, 1.8);
    }
    p.end();
    return img;
}

// Strength is 1 at the ring's inner edge and falls to 0 at the outer one, faster than linearly at
// first: halfway, at r = 23.25, it is 0.5 to the power 1.6, about 0.33. The range check also keeps
// the base of pow() from going negative.
double haloStrength(double r) {
    if (r < kHaloInner || r > kHaloOuter)
        return 0;
    const double t = (r - kHaloInner) / (kHaloOuter - kHaloInner);
    return std::pow(1 - t, 1.6);
}

// Colours the ring as a finished mix of strip background and gold instead of using alpha. The
// result therefore fits only a strip painted in kStripBack; changing that colour means producing
// both pictures again.
QImage glow() {
    QImage img = canvas(kGlowW, kGlowH);
    for (int y = 0; y < kGlowH; ++y) {
        for (int x = 0; x < kGlowW; ++x) {
            // Adding 0.5 measures from the pixel's centre. Columns 29 and 30 are then both 0.5 px
            // from the centre at 30, which keeps the ring symmetrical.
            const double r = std::hypot(x + 0.5 - kGlowCentre.x(), y + 0.5 - kGlowCentre.y());
            if (r < kHaloInner || r > kHaloOuter)
                continue;
            plot(img, x, y, mix(kStripBack, QColor(255, 214, 110), haloStrength(r)));
        }
    }
    liftBlack(img, img.rect());
    // Outside the ring the glow must be pure black, so that XOR leaves the strip alone.
    for (int y = 0; y < kGlowH; ++y) {
        // This pass has to come after liftBlack(), which is given the whole picture and not just
        // the ring. It repeats the first loop's test, so a pixel is either ring or exactly black.
        for (int x = 0; x < kGlowW; ++x) {
            const double r = std::hypot(x + 0.5 - kGlowCentre.x(), y + 0.5 - kGlowCentre.y());
            if (r < kHaloInner || r > kHaloOuter)
                img.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    return img;
}

// Companion to glow(): with the usual AND of the mask followed by XOR of the glow, black first
// clears the ring's pixels and white keeps the rest of the strip.
QImage glowMask() {
    QImage img = canvas(kGlowW, kGlowH, Qt::white);
    for (int y = 0; y < kGlowH; ++y) {
        for (int x = 0; x < kGlowW; ++x) {
            const double r = std::hypot(x + 0.5 - kGlowCentre.x(), y + 0.5 - kGlowCentre.y());
            // This is the exact opposite of the skip test in glow(), boundaries included. If the
            // two differed, some pixels would be combined with the strip's colour instead of
            // replacing it, or would be cleared and stay black.
            if (r >= kHaloInner && r <= kHaloOuter)
                img.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    return img;
}

// --- top bar -------------------------------------------------------------------------------

void coinIcon(QPainter& p, QPointF c, double r) {
    // The painter belongs to the caller, so its pen, brush, font and hints are put back at the
    // end; topBar() goes on drawing with the same painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kGoldDark, 1.2));
    QRadialGradient g(c + QPointF(-r / 3, -r / 3), r * 1.4);
    g.setColorAt(0, kGoldLight);
    g.setColorAt(1, kGold);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(kGoldDark);
    // The sign grows with the coin and its size is cut to a whole number: r = 9 gives int(11.7) =
    // 11.
    p.setFont(sans(int(r * 1.3), true));
    p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QStringLiteral("$"));
    p.restore();
}

// Width and height are treated differently: the columns of day marks spread with r's width, while
// the rows have a fixed 4 px step. The last row ends at 0.4 h + 10, so r must be about 17 px high
// or more to hold it. The callers pass heights of 20 and 18.
void calendarIcon(QPainter& p, QRectF r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(kCream);
    p.drawRoundedRect(r, 2, 2);
    p.setBrush(kWineLight);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(kWine);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            p.drawRect(QRectF(r.left() + 3 + j * (r.width() - 6) / 3,
                              r.top() + r.height() * 0.4 + i * 4, 3, 2));
        }
    }
    p.restore();
}

// Fits the triangle to the centre of r, so a caller chooses size and place with the rectangle
// alone. In branchArrow(), r = (1, 1, 20, 20) gives c = (11, 11) and s = 10, so the left arrow's
// tip is at x = 4 and its base at x = 16, from y = 3.5 to 18.5.
void arrow(QPainter& p, QRectF r, bool left, bool lit) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = r.center();
    // Half of the shorter side, so the arrow keeps its proportions and stays inside r even when r
    // is not square.
    const double s = std::min(r.width(), r.height()) / 2;
    QPolygonF tri;
    if (left)
        tri << QPointF(c.x() - s * 0.7, c.y()) << QPointF(c.x() + s * 0.5, c.y() - s * 0.75)
            << QPointF(c.x() + s * 0.5, c.y() + s * 0.75);
    else
        tri << QPointF(c.x() + s * 0.7, c.y()) << QPointF(c.x() - s * 0.5, c.y() - s * 0.75)
            << QPointF(c.x() - s * 0.5, c.y() + s * 0.75);
    // The halo has to be painted before the triangle, or it would tint it. It reaches 1.1 s,
    // slightly outside r: for the 20 px square that is 11 px, exactly to the edge of the 22 px
    // picture.
    if (lit) {
        QRadialGradient g(c, s * 1.2);
        g.setColorAt(0, QColor(255, 220, 120, 200));
        g.setColorAt(1, QColor(255, 220, 120, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, s * 1.1, s * 1.1);
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, lit ? QColor(255, 246, 200) : kGoldLight);
    g.setColorAt(1, lit ? QColor(255, 190, 70) : kGold);
    p.setPen(QPen(lit ? QColor(120, 60, 20) : kGoldDark, 1.2));
    p.setBrush(g);
    p.drawPolygon(tri);
    p.restore();
}

// The lit and plain versions have the same size and arrow shape, so one can take the other's place
// without a jump. The background is the panel colour because topBar() sets these pictures into a
// sunken box of that colour.
QImage branchArrow(bool left, bool lit) {
    QImage img = canvas(22, 22, kPanel);
    fillNoisy(img, img.rect(), kPanel, 2, 501);
    QPainter p(&img);
    arrow(p, QRectF(1, 1, 20, 20), left, lit);
    // Painting ends before liftBlack() so that it works on finished pixels, and so that the image
    // is returned with no painter still open on it.
    p.end();
    liftBlack(img, img.rect());
    return img;
}

QImage helpButton(bool lit) {
    QImage img = canvas(32, 30, kWine);
    cloth(img, img.rect(), kWine, 3);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (lit) {
        // The halo is solid out to 0.6 x 16 = 9.6 px and gone at 16 px. The disc drawn later has
        // radius 12 and hides the solid part, so only the fading rim shows. Past 16 px the
        // gradient stays transparent, which is why filling the whole rectangle leaves the corners
        // as cloth.
        QRadialGradient g(QPointF(16, 15), 16);
        g.setColorAt(0.6, QColor(255, 230, 140, 255));
        g.setColorAt(1, QColor(255, 230, 140, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(img.rect());
    }
    QRadialGradient g(QPointF(12, 10), 16);
    g.setColorAt(0, lit ? QColor(255, 255, 236) : QColor(255, 246, 220));
    g.setColorAt(1, lit ? QColor(255, 212, 110) : QColor(220, 186, 130));
    p.setPen(QPen(kGoldDark, 2));
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 15), 12, 12);
    p.setFont(serif(18, true));
    p.setPen(kWine);
    p.drawText(QRectF(4, 2, 24, 26), Qt::AlignCenter, QStringLiteral("?"));
    p.end();
    liftBlack(img, img.rect());
    return img;
}

// The language changes only the caption; shape and colours depend on lit alone. Calls that leave l
// out get the German picture.
QImage monthButton(bool lit, Language l = Language::German) {
    QImage img = canvas(80, 30, kWine);
    cloth(img, img.rect(), kWine, 4);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(1.5, 1.5, 77, 27);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, lit ? QColor(255, 236, 170) : QColor(246, 220, 160));
    g.setColorAt(1, lit ? QColor(250, 180, 70) : QColor(206, 156, 80));
    p.setPen(QPen(lit ? QColor(255, 250, 220) : kGoldDark, 1.5));
    p.setBrush(g);
    p.drawRoundedRect(body, 6, 6);
    calendarIcon(p, QRectF(6, 6, 16, 18));
    // Fast-forward marks over the calendar's corner.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 120, 60));
    // The second mark ends at x = 26, exactly where the caption's rectangle begins, so a third
    // mark or a wider step would run into the text.
    for (int i = 0; i < 2; ++i) {
        QPolygonF t;
        t << QPointF(16 + i * 5, 17) << QPointF(21 + i * 5, 21) << QPointF(16 + i * 5, 25);
        p.drawPolygon(t);
    }
    p.setPen(kWineDeep);
    p.setFont(sans(10, true));
    // The line break inside the caption is honoured because the flags ask only for centring, not
    // for a single line.
    p.drawText(QRectF(26, 2, 52, 26), Qt::AlignCenter,
               words(l, QStringLiteral("Monat\nbeenden"), QStringLiteral("End\nmonth")));
    p.end();
    liftBlack(img, img.rect());
    return img;
}

// An empty bar on a 10 px pitch: cells start at x = 1, 11, 21 and 31 and are 8 px wide.
// speedCells() uses the same pitch and rows, so its cells land exactly on these when both pictures
// share a corner.
QImage speedFrame() {
    QImage img = canvas(43, 12, QColor(30, 18, 18));
    hline(img, 0, 42, 0, QColor(14, 8, 8));
    hline(img, 0, 42, 11, kGoldDark);
    vline(img, 42, 0, 11, kGoldDark);
    for (int s = 0; s < 4; ++s) {
        const QRect cell(s * 10 + 1, 2, 8, 8);
        box(img, cell, QColor(58, 40, 38));
        // A dark top and left edge makes the empty cell look recessed. QRect's right() and
        // bottom() are inclusive, so the lines end on the cell's own last pixel.
        hline(img, cell.left(), cell.right(), cell.top(), QColor(20, 12, 12));
        vline(img, cell.left(), cell.top(), cell.bottom(), QColor(20, 12, 12));
    }
    return img;
}

// Each cell, with its gaps, fills its own 10 px slice, so a cut at ten times the level never
// splits one: level 3 shows the first 30 px, cells 0 to 2. Changing the pitch here means changing
// speedFrame() and the cut width too.
QImage speedCells(bool preview) {
    QImage img = canvas(50, 12, QColor(30, 18, 18));
    hline(img, 0, 49, 0, QColor(14, 8, 8));
    hline(img, 0, 49, 11, kGoldDark);
    const QColor lit[5] = {
        {90, 200, 90}, {190, 220, 70}, {250, 190, 60}, {240, 100, 50}, {220, 50, 50}};
    for (int s = 0; s < 5; ++s) {
        const QRect cell(s * 10 + 1, 2, 8, 8);
        const QColor c = preview ? mix(lit[s], QColor(255, 255, 240), 0.55) : lit[s];
        fillVertical(img, cell, shade(c, 1.2), shade(c, 0.8));
        plot(img, cell.left() + 1, cell.top() + 1, QColor(255, 255, 255));
        // The bright lines run one pixel past the cell on both sides, for the first cell columns 0
        // to 9. They join up with the next cell's lines, yet stay inside the slice that is cut off
        // per level.
        if (preview) {
            hline(img, cell.left() - 1, cell.right() + 1, cell.top() - 1, QColor(255, 240, 190));
            hline(img, cell.left() - 1, cell.right() + 1, cell.bottom() + 1, QColor(255, 240, 190));
        }
    }
    liftBlack(img, img.rect());
    return img;
}

// Lays out the bar in two kinds of step: direct pixel work for cloth, frames and sunken boxes,
// then painter work for icons, text and the finished button pictures. Arrows and buttons are
// placed in their unlit form; the language reaches only monthButton().
QImage topBar(Language l = Language::German) {
    QImage img = canvas(560, 89, kWine);
    cloth(img, QRect(0, 0, 560, 84), kWine, 7);
    hline(img, 0, 559, 0, kGoldLight);
    hline(img, 0, 559, 1, kGoldDark);
    // The rectangle overhangs the picture by 4 px on the left and right, so the frame's short
    // sides fall outside and only a gold band across the full width is seen. It covers rows 83 to
    // 86, between the cloth and the two closing lines.
    goldFrame(img, QRect(-4, 83, 568, 4), 3);
    hline(img, 0, 559, 87, kWineDeep);
    hline(img, 0, 559, 88, kWineDeep);

    // Money.
    sunken(img, QRect(8, 8, 142, 28), kPanel);
    // Branch: name between two arrows.
    sunken(img, QRect(158, 8, 166, 28), kPanel);
    // Speed bar with its caption below.
    sunken(img, QRect(330, 8, 56, 36), kPanel);
    // The painter is opened just for this picture and closed again, because the next two boxes are
    // written straight into the image.
    QPainter p(&img);
    p.drawImage(336, 12, speedFrame());
    p.end();
    // Date.
    sunken(img, QRect(8, 48, 198, 28), kPanel);
    // View title: the label slides in from the right edge.
    sunken(img, QRect(346, 48, 216, 28), kPanel);

    // begin() resets the painter to its defaults, so the antialiasing hint has to be set again.
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    coinIcon(p, QPointF(21, 22), 9);
    // At (161, 11) the 22 px arrow keeps 3 px to the left, top and bottom edges of the branch box;
    // the right arrow at x = 299 ends at 321, likewise 3 px before the box's edge at 324.
    // Highlighted arrows must be shown at the same positions.
    p.drawImage(161, 11, branchArrow(true, false));
    p.drawImage(299, 11, branchArrow(false, false));
    calendarIcon(p, QRectF(13, 52, 18, 20));
    // The game's name as a signature in the free space.
    p.setFont(serif(22, true, true));
    shadowText(p, QRect(212, 44, 130, 36), Qt::AlignCenter, QStringLiteral("Gastrolux"), kGoldLight,
               kWineDeep, 2, 2);
    p.drawImage(436, 7, helpButton(false));
    p.drawImage(474, 7, monthButton(false, l));
    p.end();
    return img;
}

QImage bottomBar() {
    QImage img = canvas(560, 32, kPanel);
    // As in topBar(), the frame overhangs both sides so that just a band remains. It takes rows 0
    // to 2, and the gradient starts right below at row 3.
    goldFrame(img, QRect(-4, 0, 568, 3), 3);
    fillVertical(img, QRect(0, 3, 560, 29), QColor(40, 24, 24), QColor(26, 16, 16));
    hline(img, 0, 559, 31, kWineDeep);
    return img;
}

// The inner box spans x = 10 to 172, so it fits completely into the left 180 px that appear on
// screen; the remaining width is plain cloth.
QImage rightPanel() {
    QImage img = canvas(207, 600, kWine);
    cloth(img, img.rect(), kWine, 9);
    vline(img, 0, 0, 599, kGoldDark);
    vline(img, 1, 0, 599, kGold);
    vline(img, 2, 0, 599, kGoldLight);
    vline(img, 3, 0, 599, kGoldDark);
    sunken(img, QRect(10, 10, 162, 580), QColor(40, 24, 26));
    // Corner ornaments of the inner panel.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kGoldDark, 1.2));
    // The centres lie 4 px inside each corner of the inner box: 10 + 4 = 14 and 172 - 4 = 168
    // across, 14 and 586 down. No brush has been set, so these are open rings.
    for (QPointF c : {QPointF(14, 14), QPointF(168, 14), QPointF(14, 586), QPointF(168, 586)}) {
        p.drawEllipse(c, 2.2, 2.2);
    }
    p.end();
    return img;
}

QImage content() {
    QImage img = canvas(559, 480, kContentBack);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 559; ++x) {
            // A faint vignette and linen weave keep the large area calm but alive.
            const double dx = (x - 279.5) / 280.0, dy = (y - 240.0) / 240.0;
            // Brightness falls with the squared distance from the middle: 1.08 at the centre,
            // about 0.92 halfway along an edge and about 0.76 in the corners. Dividing by half the
            // width and height makes the vignette follow the picture's shape.
            double f = 1.08 - 0.16 * (dx * dx + dy * dy);
            // Every fourth row and column is a thread. The inequality brightens a pixel on exactly
            // one thread and leaves crossings at normal brightness, which gives the woven look.
            if ((x % 4 == 0) != (y % 4 == 0))
                f *= 1.02;
            f += (pixelNoise(x, y, 601) - 0.5) * 0.03;
            plot(img, x, y, shade(kContentBack, f));
        }
    }
    goldFrame(img, QRect(0, 0, 559, 480), 2);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(shade(kGoldDark, 0.8), 1));
    // Half-pixel coordinates put the 1 px line squarely on one row or column instead of smearing
    // it over two. It must come before the loop below sets a brush, since a filled rectangle would
    // hide the weave.
    p.drawRect(QRectF(6.5, 6.5, 545, 466));
    for (QPointF c :
         {QPointF(6.5, 6.5), QPointF(552.5, 6.5), QPointF(6.5, 473.5), QPointF(552.5, 473.5)}) {
        p.setBrush(kGoldDark);
        p.drawEllipse(c, 2.5, 2.5);
    }
    p.end();
    return img;
}

QImage banner() {
    QImage img = canvas(500, 30, kContentBack);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Ribbon ends folded behind the band.
    p.setPen(Qt::NoPen);
    p.setBrush(kGoldDark);
    QPolygonF l, r;
    // Five points per end: the last one, at x = 8, pulls the outer edge inwards and forms the
    // ribbon's notch. The right end mirrors it, with 500 - 8 = 492.
    l << QPointF(0, 6) << QPointF(24, 6) << QPointF(24, 28) << QPointF(0, 28) << QPointF(8, 17);
    r << QPointF(500, 6) << QPointF(476, 6) << QPointF(476, 28) << QPointF(500, 28)
      << QPointF(492, 17);
    p.drawPolygon(l);
    p.drawPolygon(r);
    QLinearGradient g(0, 2, 0, 26);
    g.setColorAt(0, kGoldLight);
    g.setColorAt(0.5, kGold);
    g.setColorAt(1, shade(kGold, 0.78));
    p.setBrush(g);
    p.setPen(QPen(kGoldDark, 1));
    // The band goes over the folded ends. It starts at x = 14.5 and so hides the inner part of
    // each end, while the ends hang about 2.5 px below its lower edge and remain visible there.
    p.drawRect(QRectF(14.5, 2.5, 471, 23));
    p.setPen(QPen(shade(kGoldLight, 1.05), 1));
    p.drawLine(QPointF(16, 5.5), QPointF(484, 5.5));
    p.setPen(QPen(kGoldDark, 1, Qt::DashLine));
    p.drawLine(QPointF(18, 22.5), QPointF(482, 22.5));
    p.end();
    return img;
}

// The colour depends only on x, so cutting the picture at 2 px per point shows a short red bar for
// a low value and reaches green only near 100 points, the full 200 px.
QImage valueBar() {
    QImage img = canvas(200, 20, kContentBack);
    const QColor stops[] = {
        {206, 52, 44}, {238, 140, 48}, {244, 210, 70}, {150, 206, 70}, {70, 176, 80}};
    for (int x = 0; x < 200; ++x) {
        const double t = x / 199.0 * 4;
        // At x = 199, t is exactly 4 and int(t) would make stops[i + 1] read past the array.
        // Capping i at 3 gives a fraction of 1 instead, which is the last colour. At x = 100, t is
        // about 2.01, so the middle yellow has just begun to turn.
        const int i = std::min(3, int(t));
        const QColor c = mix(stops[i], stops[i + 1], t - i);
        for (int y = 0; y < 20; ++y) {
            // Rounded, glossy tube.
            const double v = (y - 9.5) / 10.0;
            // Brightness is highest between rows 9 and 10, at about 1.12, and drops to about 0.71
            // at the top and bottom rows. The extra 0.14 on rows 3 to 6 is the highlight.
            double f = 1.12 - 0.45 * v * v;
            if (y >= 3 && y <= 6)
                f += 0.14;
            plot(img, x, y, shade(c, f));
        }
    }
    // The dark rims are blended over the finished colours, so they keep a hint of the gradient
    // beneath.
    for (int x = 0; x < 200; ++x) {
        blend(img, x, 0, QColor(20, 10, 10), 0.45);
        blend(img, x, 19, QColor(20, 10, 10), 0.55);
    }
    return img;
}

QImage stars() {
    // Transparent around the stars: they sit on the shop panel and in the
    // furniture list's window, two different backgrounds.
    QImage img(110, 25, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size and format starts with undefined pixels, so it has to be cleared
    // before painting.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Whole stars at x 2..27, 43..68 and 84..109: cut at 29, 70 and 110 pixels they show
    // one, two and three stars.
    for (int i = 0; i < 3; ++i) {
        const QPointF c(14.5 + i * 41, 13);
        QPolygonF star;
        for (int k = 0; k < 10; ++k) {
            // Ten points, 36 degrees apart, start at the top because y grows downwards and the
            // first angle is -90 degrees. Even points lie on the outer radius and odd ones on the
            // inner, which gives five tips.
            const double a = -3.14159265 / 2 + k * 3.14159265 / 5;
            const double r = (k % 2 == 0) ? 12.3 : 5.2;
            star << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        }
        QRadialGradient g(c + QPointF(-3, -4), 14);
        g.setColorAt(0, QColor(255, 250, 200));
        g.setColorAt(0.6, kGold);
        g.setColorAt(1, shade(kGold, 0.8));
        p.setPen(QPen(kGoldDark, 1));
        p.setBrush(g);
        p.drawPolygon(star);
    }
    p.end();
    return img;
}

// Lighting changes both the plate's colour and the arrow, while the geometry stays the same, so
// the hovered picture can replace the plain one in place.
QImage houseArrow(bool left, bool lit) {
    QImage img = canvas(40, 30, QColor(40, 24, 26));
    fillNoisy(img, img.rect(), QColor(40, 24, 26), 2, 501);
    QPainter p(&img);
    plate(p, QRectF(1.5, 1.5, 37, 27), lit ? kWineLight : kWine, 8);
    // The 24 px square is centred on (20, 15), the middle of the 40 x 30 picture, so the left and
    // right versions mirror each other.
    arrow(p, QRectF(8, 3, 24, 24), left, lit);
    p.end();
    liftBlack(img, img.rect());
    return img;
}

}  // namespace

// Draws all the pictures afresh on each call and pairs each with its file name and a description.
// Some descriptions repeat layout numbers as plain text, such as 34 + 48 e for the plates, so they
// must be edited by hand when the constants change. English entries exist only for pictures with
// translated words; the top bar is one because the month button is drawn into it.
std::vector<Picture> framePictures() {
    return {
        {"menustrip.png", menuStrip(),
         "menu strip, twelve symbols on plates centred at (30, 34 + 48 e)"},
        {"glow.png", glow(), "menu glow: a gold ring around a symbol's plate, black elsewhere"},
        {"glowmask.png", glowMask(),
         "menu glow mask: black on the ring, white where the strip stays"},
        {"topbar.png", topBar(), "top bar background, controls laid out as listed below"},
        {"help.png", helpButton(false), "top bar help button"},
        {"help_glow.png", helpButton(true), "help button lit, shown over it while hovered"},
        {"monat.png", monthButton(false), "top bar \"Monat beenden\" button"},
        {"monat_glow.png", monthButton(true), "\"Monat beenden\" lit, shown over it while hovered"},
        {"branchleft.png", branchArrow(true, false), "branch arrow left (already in the top bar)"},
        {"branchright.png", branchArrow(false, false),
         "branch arrow right (already in the top bar)"},
        {"branchleft_hi.png", branchArrow(true, true), "branch arrow left, highlighted"},
        {"branchright_hi.png", branchArrow(false, true), "branch arrow right, highlighted"},
        {"speedframe.png", speedFrame(), "speed bar frame, four cells of 10 px"},
        {"speedfill.png", speedCells(false), "speed bar fill, shown cut to 10 px per level"},
        {"speedpreview.png", speedCells(true), "speed bar hover preview, cut like the fill"},
        {"bottombar.png", bottomBar(), "status line background"},
        {"rightpanel.png", rightPanel(), "right-hand panel background (left 180 px on screen)"},
        {"content.png", content(), "business screens' background and centre backdrop panel"},
        {"banner.png", banner(), "heading banner for the business screens"},
        {"bar.png", valueBar(), "value bar, red to green, shown cut to 2 px per point"},
        {"stars.png", stars(), "three stars; cut to 29, 70, 110 px for 1, 2, 3 stars"},
        {"arrowleft.png", houseArrow(true, false), "house panel: previous offer"},
        {"arrowright.png", houseArrow(false, false), "house panel: next offer"},
        {"arrowleft_hi.png", houseArrow(true, true), "house panel: previous offer, hovered"},
        {"arrowright_hi.png", houseArrow(false, true), "house panel: next offer, hovered"},
        // The frame's pictures with words, in English.
        english("topbar.png", topBar(Language::English), "top bar background"),
        english("monat.png", monthButton(false, Language::English), "top bar \"End month\" button"),
        english("monat_glow.png", monthButton(true, Language::English), "\"End month\" lit"),
    };
}

}  // namespace artui
