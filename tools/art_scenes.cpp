// Larger pictures: the title screen, the help viewer's backdrop, the welcome and credits
// backgrounds, the monthly report's background and the eight advertising pictures.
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

// --- title ---------------------------------------------------------------------------------

void skyline(QImage& img, int baseY, const QColor& c, int seed, int minH, int maxH) {
    // The seed fixes the whole row of houses: width, height, roof, windows and gap are drawn from
    // this one generator in that order. Adding or dropping a draw shifts everything after it. The
    // function opens its own painter on img, so a caller must not have another one active on the
    // image.
    DetRandom rng{uint64_t(seed)};
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    // Starts left of the picture so that the edge cuts through the first house. The step is at the
    // bottom of the loop because it depends on the width drawn for this house.
    for (int x = -10; x < img.width();) {
        const int w = rng.between(26, 60), h = rng.between(minH, maxH);
        // Set again for each house, since the window loop leaves a yellow brush behind and the
        // next wall would take that colour.
        p.setBrush(c);
        p.drawRect(x, baseY - h, w, h + 1);
        if (rng.chance(0.3)) {
            QPolygonF roof;
            // The gable's height follows the width: a house 40 wide gets its tip 16 above the
            // wall, over the middle.
            roof << QPointF(x, baseY - h) << QPointF(x + w / 2.0, baseY - h - w * 0.4)
                 << QPointF(x + w, baseY - h);
            p.drawPolygon(roof);
        }
        // Lit windows.
        for (int wy = baseY - h + 8; wy < baseY - 8; wy += 9) {
            // The grid keeps 5 pixels clear at the left and stops short of the right wall. A house
            // 26 wide gets two columns, at x + 5 and x + 13; one 60 high gets five rows, from
            // baseY - 52 to baseY - 16.
            for (int wx = x + 5; wx < x + w - 5; wx += 8) {
                // One draw decides whether the window is lit, and a second draw for the colour
                // happens just for lit ones, so the number of draws per house varies with the
                // result.
                if (rng.chance(0.35)) {
                    p.setBrush(rng.chance(0.5) ? QColor(255, 214, 120) : QColor(255, 190, 96));
                    p.drawRect(wx, wy, 3, 4);
                }
            }
        }
        // The gap may be negative, which lets neighbours overlap a little. The loop still moves
        // on, because the narrowest house is 26 wide and the overlap is at most 4.
        x += w + rng.between(-4, 4);
    }
}

// Hangs a wire from a to b and threads bulbs on it. The end points carry no bulb: a count of 5
// gives four, at 20, 40, 60 and 80 percent of the path, and a count of 1 or less gives a bare
// wire. The painter's pen and brush are changed and not put back.
void stringLights(QPainter& p, QPointF a, QPointF b, double sag, int bulbs) {
    QPainterPath wire;
    wire.moveTo(a);
    // The control point lies sag below the lower end, but the curve does not reach it. From (-4,
    // 236) to (80, 286) with sag 14 the control point is (38, 300), and the middle of the wire
    // passes through (38, 280.5).
    wire.quadTo(QPointF((a.x() + b.x()) / 2, std::max(a.y(), b.y()) + sag), b);
    p.setPen(QPen(QColor(30, 20, 20), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wire);
    for (int i = 1; i < bulbs; ++i) {
        const QPointF q = wire.pointAtPercent(double(i) / bulbs);
        QRadialGradient g(q, 9);
        g.setColorAt(0, QColor(255, 220, 140, 180));
        g.setColorAt(1, QColor(255, 220, 140, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(q, 9, 9);
        p.setBrush(QColor(255, 244, 200));
        // The bulb sits 2 pixels below its point on the wire so that it appears to hang, while the
        // glow stays centred on the wire.
        p.drawEllipse(q + QPointF(0, 2), 2.2, 2.6);
    }
}

// c is the middle of the table top and the foot stands 40 * s below it, so a table is placed by
// its top and not by the ground. Shapes go from back to front, each covering part of the one
// before. Sizes scale with s, apart from the outline of the glasses. Pen and brush are left
// changed.
void table(QPainter& p, QPointF c, double s) {
    // A bistro table with a red-checked cloth and a candle.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 12, 12, 120));
    p.drawEllipse(c + QPointF(0, 40 * s), 34 * s, 7 * s);
    p.setBrush(QColor(40, 28, 24));
    p.drawRect(QRectF(c.x() - 3 * s, c.y(), 6 * s, 40 * s));
    QPainterPath cloth;
    cloth.moveTo(c.x() - 34 * s, c.y());
    cloth.lineTo(c.x() + 34 * s, c.y());
    cloth.lineTo(c.x() + 30 * s, c.y() + 18 * s);
    cloth.lineTo(c.x() - 30 * s, c.y() + 18 * s);
    cloth.closeSubpath();
    p.setBrush(QColor(196, 40, 44));
    p.drawPath(cloth);
    p.setBrush(QColor(246, 238, 226));
    // The step of two leaves a red gap as wide as each white stripe: the left edges lie at -24,
    // -8, 8 and 24 times s from the middle.
    for (int i = -3; i <= 3; i += 2)
        p.drawRect(QRectF(c.x() + i * 8 * s, c.y(), 8 * s, 18 * s));
    // Half-transparent red across the stripes makes the check: white turns pink while the red
    // parts stay nearly as they are.
    p.setBrush(QColor(196, 40, 44, 140));
    p.drawRect(QRectF(c.x() - 32 * s, c.y() + 6 * s, 64 * s, 6 * s));
    p.setBrush(QColor(240, 232, 220));
    // The top comes after the cloth so that it hides the straight upper edge and makes the table
    // look round.
    p.drawEllipse(QPointF(c.x(), c.y() - 1 * s), 36 * s, 7 * s);
    // Candle with its glow.
    QRadialGradient g(QPointF(c.x(), c.y() - 18 * s), 40 * s);
    g.setColorAt(0, QColor(255, 210, 120, 150));
    g.setColorAt(1, QColor(255, 210, 120, 0));
    p.setBrush(g);
    p.drawEllipse(QPointF(c.x(), c.y() - 18 * s), 40 * s, 40 * s);
    p.setBrush(QColor(250, 244, 230));
    p.drawRect(QRectF(c.x() - 2.5 * s, c.y() - 16 * s, 5 * s, 14 * s));
    p.setBrush(QColor(255, 200, 80));
    p.drawEllipse(QPointF(c.x(), c.y() - 19 * s), 2 * s, 3.5 * s);
    // Two wine glasses.
    for (int side : {-1, 1}) {
        const double gx = c.x() + side * 18 * s;
        p.setPen(QPen(QColor(230, 230, 240, 200), 1.2));
        p.setBrush(QColor(140, 20, 40, 200));
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
        // at 180 degrees and running another 180 covers the lower half of the oval, so the glass
        // looks half full; the full outline follows on top.
        p.drawChord(QRectF(gx - 5 * s, c.y() - 18 * s, 10 * s, 12 * s), 180 * 16, 180 * 16);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(gx - 5 * s, c.y() - 18 * s, 10 * s, 12 * s));
        p.drawLine(QPointF(gx, c.y() - 6 * s), QPointF(gx, c.y() - 1 * s));
        p.setPen(Qt::NoPen);
    }
}

// Paints from the sky forward to the lettering, so the order of the blocks decides what hides
// what. The language changes just the line under the name: the seeds are fixed, so stars and
// houses match in both versions and the two pictures can replace each other.
QImage title(Language l = Language::German) {
    QImage img = canvas(800, 600);
    // Evening sky: deep blue above, warm amber at the horizon.
    fillVertical(img, QRect(0, 0, 800, 200), QColor(26, 30, 70), QColor(92, 58, 104));
    // Begins with the colour the upper half ended on, which keeps the join at y = 200 from
    // showing.
    fillVertical(img, QRect(0, 200, 800, 200), QColor(92, 58, 104), QColor(236, 138, 82));
    DetRandom rng(801);
    for (int i = 0; i < 90; ++i) {
        const int x = rng.below(800), y = rng.below(180);
        // Strength varies from 0.3 up to 0.9, so some stars stay faint. They come before the moon
        // and the houses, which then cover those behind them.
        blend(img, x, y, QColor(255, 255, 240), 0.3 + rng.unit() * 0.6);
    }
    {
        // This painter lives in its own block because skyline opens another on the same image, and
        // Qt allows one active painter per image.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient moon(QPointF(120, 90), 40);
        moon.setColorAt(0, QColor(255, 250, 220, 120));
        moon.setColorAt(1, QColor(255, 250, 220, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(moon);
        p.drawEllipse(QPointF(120, 90), 40, 40);
        p.setBrush(QColor(252, 246, 218));
        p.drawEllipse(QPointF(120, 90), 15, 15);
    }
    // The far row is lighter and taller and is drawn first; the darker, lower row then overlaps
    // it, which gives depth. The street is filled afterwards from y = 440 and hides the feet of
    // the near houses.
    skyline(img, 420, QColor(70, 44, 80), 802, 60, 150);
    skyline(img, 440, QColor(44, 28, 54), 803, 40, 110);
    // Street and pavement in the front.
    fillVertical(img, QRect(0, 440, 800, 160), QColor(64, 46, 52), QColor(36, 26, 30));
    for (int y = 446; y < 600; y += 10) {
        // Every second row of joints starts 9 pixels in, half of the 18 pixel pitch, like laid
        // bricks: y = 446 gives 44 and offset 0, y = 456 gives 45 and offset 9. Each dash is 14
        // long, leaving a gap of 4.
        for (int x = (y / 10 % 2) * 9; x < 800; x += 18) {
            for (int k = 0; k < 14; ++k)
                blend(img, x + k, y, QColor(20, 12, 16), 0.35);
        }
    }
    // Opened once the direct pixel work is finished. From here on everything goes through this
    // painter, whose pen, brush and font carry over from block to block.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The restaurant on the right: warm facade, big lit windows, awning.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 60, 50));
    // Runs to x = 810, past the 800 pixel edge, so the house looks cut off by the picture and
    // shows no right-hand wall.
    p.drawRect(QRectF(560, 180, 250, 290));
    p.setBrush(QColor(120, 44, 40));
    p.drawRect(QRectF(560, 170, 250, 14));
    // Three upper windows 72 apart, at x = 582, 654 and 726. The bars are centred in the 44 x 56
    // pane: the upright at 602 to 606 has its middle at 604, which is 582 + 22.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(255, 214, 140));
        p.drawRect(QRectF(582 + i * 72, 205, 44, 56));
        p.setBrush(QColor(120, 44, 40));
        p.drawRect(QRectF(602 + i * 72, 205, 4, 56));
        p.drawRect(QRectF(582 + i * 72, 231, 44, 4));
    }
    // The gradient is fixed in picture coordinates, not per shape, so both panes get the same
    // light from y = 330 to 462.
    QLinearGradient glass(0, 330, 0, 462);
    glass.setColorAt(0, QColor(255, 206, 120));
    glass.setColorAt(1, QColor(236, 140, 60));
    p.setBrush(glass);
    p.drawRect(QRectF(572, 330, 90, 132));
    p.drawRect(QRectF(700, 330, 100, 132));
    p.setBrush(QColor(70, 30, 24));
    p.drawRect(QRectF(668, 340, 26, 122));
    // Guests' silhouettes behind the window.
    p.setBrush(QColor(120, 60, 40, 170));
    // Two guests for each pane, painted after the glass and partly transparent so that its glow
    // shows through them.
    for (QPointF g : {QPointF(600, 400), QPointF(640, 404), QPointF(730, 398), QPointF(770, 402)}) {
        p.drawEllipse(g, 8, 9);
        p.drawRoundedRect(QRectF(g.x() - 12, g.y() + 9, 24, 40), 8, 8);
    }
    // Awning with scalloped edge.
    for (int i = 0; i < 12; ++i) {
        // Each stripe is 22 wide at the top and 30 at the bottom, so the next one covers 8 pixels
        // of its lower edge and no wall shows between them. The half oval below is centred on y =
        // 318, the stripe's lower edge, and adds the scallop down to 326.
        p.setBrush(i % 2 ? QColor(246, 238, 224) : QColor(176, 32, 40));
        QPolygonF stripe;
        stripe << QPointF(556 + i * 22, 286) << QPointF(578 + i * 22, 286)
               << QPointF(582 + i * 22, 318) << QPointF(552 + i * 22, 318);
        p.drawPolygon(stripe);
        p.drawChord(QRectF(552 + i * 22, 310, 30, 16), 180 * 16, 180 * 16);
    }
    // Sign board.
    plate(p, QRectF(590, 262, 190, 24), kWineDeep, 5);
    p.setFont(serif(16, true, true));
    p.setPen(kGoldLight);
    p.drawText(QRectF(590, 262, 190, 24), Qt::AlignCenter, QStringLiteral("Restaurant"));
    p.setPen(Qt::NoPen);
    // Street lamp on the left and string lights over the terrace.
    p.setBrush(QColor(28, 20, 24));
    p.drawRect(QRectF(84, 300, 6, 190));
    p.drawRect(QRectF(76, 486, 22, 8));
    QRadialGradient lamp(QPointF(87, 292), 60);
    lamp.setColorAt(0, QColor(255, 226, 150, 200));
    lamp.setColorAt(1, QColor(255, 226, 150, 0));
    p.setBrush(lamp);
    p.drawEllipse(QPointF(87, 292), 60, 60);
    p.setBrush(QColor(255, 240, 190));
    p.drawEllipse(QPointF(87, 292), 9, 11);
    p.setBrush(QColor(28, 20, 24));
    p.drawRect(QRectF(77, 278, 20, 5));
    // String lights from the lamp to the edge, clear of the buttons' panel.
    stringLights(p, QPointF(-4, 236), QPointF(80, 286), 14, 5);
    p.setPen(Qt::NoPen);
    // Terrace tables in the front.
    table(p, QPointF(650, 520), 1.2);
    table(p, QPointF(150, 525), 1.0);
    // Calm panel behind the column of buttons.
    p.setPen(QPen(QColor(224, 176, 82, 160), 1.5));
    p.setBrush(QColor(20, 12, 20, 150));
    // The half-pixel position keeps the outline within the box at (262, 236) that the description
    // in scenePictures gives for the buttons. If one changes, the other has to follow. It is drawn
    // after the scenery so that it dims whatever lies under it.
    p.drawRoundedRect(QRectF(262.5, 236.5, 279, 282), 14, 14);
    // The game's name.
    QFont f = serif(86, true, true);
    p.setFont(f);
    const QRectF nameBox(0, 50, 800, 120);
    QPainterPath text;
    const QFontMetricsF fm(f);
    const QString name = QStringLiteral("Gastrolux");
    const double tw = fm.horizontalAdvance(name);
    // The name is turned into a path because it needs a gradient filling, an outline and a shadow
    // of the same shape. A path has no alignment, so it is centred by hand: at a width of 420 it
    // would start at x = 190. The y value 140 is the baseline, not the top.
    text.addText(QPointF(400 - tw / 2, 140), f, name);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 8, 12, 160));
    // The same outline moved by (4, 5) serves as the shadow and must come before the gold letters.
    p.drawPath(text.translated(4, 5));
    QLinearGradient gold(0, 70, 0, 150);
    gold.setColorAt(0, QColor(255, 244, 190));
    gold.setColorAt(0.5, kGold);
    gold.setColorAt(1, QColor(170, 100, 30));
    p.setBrush(gold);
    p.setPen(QPen(QColor(90, 30, 20), 2));
    p.drawPath(text);
    p.setFont(serif(20, false, true));
    p.setPen(QColor(252, 236, 200));
    p.drawText(QRectF(0, 150, 800, 40), Qt::AlignCenter,
               words(l, QStringLiteral("Ihr Weg zum Restaurant-Imperium"),
                     QStringLiteral("Your road to a restaurant empire")));
    Q_UNUSED(nameBox);
    // Ended by hand so that no painter is still attached to the image when it is returned.
    p.end();
    return img;
}

// The title's progress bar: a gold-rimmed groove and the warm fill that grows in it.
QImage progressFrame() {
    // The 2 pixel rim leaves a groove of 399 x 12 inside 403 x 16. Its height equals that of the
    // picture from progressBar, so the two have to change together.
    QImage img = canvas(403, 16, kPanel);
    goldFrame(img, img.rect(), 2);
    fillVertical(img, QRect(2, 2, 399, 12), QColor(20, 12, 12), QColor(46, 30, 28));
    return img;
}

QImage progressBar() {
    QImage img = canvas(400, 12);
    for (int x = 0; x < 400; ++x) {
        // The colour depends on the column in the full bar, not on the progress. A bar cut to half
        // its width therefore ends in a middle orange, and the palest gold appears when it is
        // full. Dividing by 399 makes the last column reach exactly 1.
        const QColor c = mix(QColor(236, 120, 40), QColor(252, 210, 90), x / 399.0);
        for (int y = 0; y < 12; ++y) {
            // Rounds the bar by shading: v is near 0 in the middle rows and about 0.92 at the
            // edges. The factor is about 1.10 at y = 5 and 0.81 at y = 0; the bright streak on
            // rows 2 to 4 lifts y = 3 to about 1.16.
            const double v = (y - 5.5) / 6.0;
            plot(img, x, y, shade(c, 1.1 - 0.35 * v * v + (y >= 2 && y <= 4 ? 0.12 : 0)));
        }
    }
    return img;
}

// --- help viewer ---------------------------------------------------------------------------

void windowSymbol(QPainter& p, const QRectF& r, bool close, const QColor& c) {
    // Saves and restores the painter, so callers keep their pen, brush and hints. The sign itself
    // has a fixed size of 4 pixels to each side of the centre and does not grow with r.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(shade(c, 0.6), 1));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, shade(c, 1.15));
    g.setColorAt(1, shade(c, 0.85));
    p.setBrush(g);
    // Moved in by half a pixel so that the 1 pixel outline lies on whole pixels and stays inside
    // r.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setPen(QPen(QColor(40, 40, 50), 2, Qt::SolidLine, Qt::RoundCap));
    const QPointF c0 = r.center();
    if (close) {
        p.drawLine(c0 + QPointF(-4, -4), c0 + QPointF(4, 4));
        p.drawLine(c0 + QPointF(4, -4), c0 + QPointF(-4, 4));
    } else {
        p.drawLine(c0 + QPointF(-4, 4), c0 + QPointF(4, 4));
    }
    p.restore();
}

QImage helpBackdrop(Language l = Language::German) {
    QImage img = canvas(640, 480, QColor(120, 200, 110));
    const QColor blue(36, 78, 160), blueLight(80, 130, 210);
    fillVertical(img, QRect(0, 0, 640, 30), blueLight, blue);
    fillVertical(img, QRect(0, 448, 640, 32), blue, shade(blue, 0.8));
    // The bright green page with a soft texture.
    for (int y = 30; y < 448; ++y) {
        for (int x = 0; x < 640; ++x) {
            // Two effects in one factor: fine grain around 1, and a slow darkening that takes off
            // about 0.083 by the last row, y = 447.
            const double f = 1.0 + (pixelNoise(x, y, 901) - 0.5) * 0.04 - (y - 30) * 0.0002;
            plot(img, x, y, shade(QColor(132, 210, 116), f));
        }
    }
    // Dark bevelled frame around the text areas: the help program's (28, 61)
    // 567 x 369 and the game's own viewer's (30, 58) 573 x 381, which shares
    // this picture; the white page holds both.
    const QRect text = QRect(28, 61, 567, 369).united(QRect(30, 58, 573, 381));
    // The united area is 575 x 381 at (28, 58). The rings grow outwards from it, dark at top and
    // left and bright at bottom and right, which makes the page look sunken; the two outer rings
    // are milder. The white page is filled in afterwards.
    for (int i = 1; i <= 4; ++i) {
        const QRect q = text.adjusted(-i, -i, i - 1, i - 1);
        const QColor tl = i <= 2 ? QColor(30, 60, 30) : QColor(60, 110, 56);
        const QColor br = i <= 2 ? QColor(200, 240, 190) : QColor(90, 150, 84);
        hline(img, q.left(), q.right(), q.top(), tl);
        vline(img, q.left(), q.top(), q.bottom(), tl);
        hline(img, q.left(), q.right(), q.bottom(), br);
        vline(img, q.right(), q.top(), q.bottom(), br);
    }
    box(img, text, QColor(255, 255, 255));
    // These two lines take the first and last row of the green page, so they must follow the
    // texture loop, which would paint over them.
    hline(img, 0, 639, 30, QColor(20, 40, 100));
    hline(img, 0, 639, 447, QColor(20, 40, 100));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(sans(14, true));
    shadowText(p, QRect(12, 2, 400, 26), Qt::AlignVCenter,
               words(l, QStringLiteral("Gastrolux - Hilfe"), QStringLiteral("Gastrolux - Help")),
               QColor(255, 255, 255), QColor(10, 30, 80));
    // The symbols stand side by side at x = 588 and 608, each 20 x 18. helpHighlight draws its
    // pictures in the same size, so moving a symbol here also moves the place where its highlight
    // has to appear.
    windowSymbol(p, QRectF(588, 5, 20, 18), false, QColor(196, 198, 206));
    windowSymbol(p, QRectF(608, 5, 20, 18), true, QColor(196, 198, 206));
    // Heading on the page above the text area.
    p.setFont(serif(20, true, true));
    // The heading's box ends at y = 53, directly above the outermost frame line at y = 54.
    shadowText(p, QRect(28, 30, 400, 24), Qt::AlignVCenter,
               words(l, QStringLiteral("Hilfe zum Gastrolux"), QStringLiteral("Gastrolux Help")),
               QColor(30, 70, 30), QColor(200, 240, 190));
    p.setFont(sans(11));
    p.setPen(QColor(230, 236, 255));
    p.drawText(QRect(12, 450, 400, 28), Qt::AlignVCenter,
               words(l, QStringLiteral("Gastrolux 1.5 \u00b7 Ein Spiel vom Gastrolux-Team"),
                     QStringLiteral("Gastrolux 1.5 \u00b7 A game by the Gastrolux team")));
    // This box overlaps the one for the text on the left; the opposite alignments keep the words
    // apart. It ends at 628, which leaves the same 12 pixel margin as on the left.
    p.drawText(QRect(300, 450, 328, 28), Qt::AlignVCenter | Qt::AlignRight,
               QStringLiteral("www.gastrolux.example"));
    p.end();
    return img;
}

// Uses windowSymbol again with a pink colour, so shape and position match the symbol in the
// backdrop. The blue gradient fills the corners that the rounded button leaves free.
QImage helpHighlight(bool close) {
    QImage img = canvas(20, 18, QColor(52, 96, 180));
    fillVertical(img, img.rect(), QColor(62, 112, 196), QColor(44, 88, 170));
    QPainter p(&img);
    windowSymbol(p, QRectF(0, 0, 20, 18), close, QColor(240, 130, 150));
    p.end();
    return img;
}

// --- dialogs -------------------------------------------------------------------------------

void cutleryWatermark(QPainter& p, QPointF c, double s, const QColor& col) {
    // Plate, fork and knife around c, all scaled by s. Both callers pass a colour of very low
    // opacity; where strokes cross, the tint adds up and is slightly stronger. At s = 1.6 the fork
    // and knife stand 112 pixels from the middle.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(col, 3 * s));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 52 * s, 52 * s);
    p.setPen(QPen(col, 2 * s));
    p.drawEllipse(c, 38 * s, 38 * s);
    p.setPen(QPen(col, 5 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-70 * s, -40 * s), c + QPointF(-70 * s, 50 * s));
    for (int i = -1; i <= 1; ++i)
        p.drawLine(c + QPointF((-70 + i * 6) * s, -48 * s),
                   c + QPointF((-70 + i * 6) * s, -28 * s));
    p.drawLine(c + QPointF(70 * s, -48 * s), c + QPointF(70 * s, 50 * s));
    p.setBrush(col);
    // Starting at 90 degrees and running 180 anticlockwise gives the left half of the oval, so the
    // blade bulges towards the plate and its straight back lies along the handle.
    p.drawChord(QRectF(c.x() + 64 * s, c.y() - 50 * s, 14 * s, 50 * s), 90 * 16, 180 * 16);
    p.restore();
}

QImage welcome() {
    QImage img = canvas(460, 340, kWineDeep);
    for (int y = 0; y < 340; ++y) {
        for (int x = 0; x < 460; ++x) {
            const double dx = (x - 230) / 230.0, dy = (y - 170) / 170.0;
            // Darkens towards the edges by the squared distance from the middle. Apart from the
            // grain, the factor is 0.95 in the centre, 0.60 at the middle of a side and 0.25 in a
            // corner.
            plot(img, x, y,
                 shade(kWine,
                       0.95 - 0.35 * (dx * dx + dy * dy) + (pixelNoise(x, y, 911) - 0.5) * 0.04));
        }
    }
    QPainter p(&img);
    cutleryWatermark(p, QPointF(230, 190), 1.6, QColor(255, 220, 160, 22));
    p.end();
    // The frame works on the image itself, so the painter is ended first. It comes last to cover
    // the darkened border and stay bright.
    goldFrame(img, img.rect(), 4);
    return img;
}

QImage credits() {
    QImage img = canvas(460, 340, kNight);
    fillVertical(img, img.rect(), QColor(28, 36, 76), QColor(14, 18, 40));
    DetRandom rng(921);
    for (int i = 0; i < 70; ++i)
        blend(img, rng.below(460), rng.below(200), QColor(255, 255, 230), 0.2 + rng.unit() * 0.4);
    // The base line equals the picture's height, so the houses stand on the lower edge. Walls
    // reach at most 90 and a gable adds up to 24, so the tops stay below y = 225, clear of the
    // stars, which end at y = 199.
    skyline(img, 340, QColor(34, 30, 60), 922, 30, 90);
    return img;
}

QImage report() {
    QImage img = canvas(484, 361, kNight);
    for (int y = 0; y < 361; ++y) {
        for (int x = 0; x < 484; ++x) {
            // Brightness falls evenly from 1.05 in the top row to about 0.76 in the last one, with
            // light grain on top.
            const double f = 1.05 - y * 0.0008 + (pixelNoise(x, y, 931) - 0.5) * 0.04;
            plot(img, x, y, shade(QColor(26, 36, 84), f));
        }
    }
    QPainter p(&img);
    cutleryWatermark(p, QPointF(380, 250), 1.0, QColor(150, 170, 255, 18));
    p.end();
    return img;
}

// --- advertising ---------------------------------------------------------------------------

QImage adBase(const QColor& top, const QColor& bottom) {
    // The advertising pictures use fixed coordinates laid out for 240 x 160, for example (120, 80)
    // as the middle, so this size cannot change without moving their contents.
    QImage img = canvas(240, 160);
    fillVertical(img, img.rect(), top, bottom);
    return img;
}

// Leaves its font and pen set on the painter, so a caller that goes on to draw shapes has to
// choose its pen again. The text is centred in r but not shrunk to fit. The name does not go
// through words and is the same in both languages.
void logo(QPainter& p, const QRectF& r, const QColor& c, int size) {
    p.setFont(serif(size, true, true));
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("Gastrolux"));
}

// Imitates printed text. Every third line is cut to 60 percent, like the end of a paragraph. The
// depth comes from n and the 6 pixel spacing, not from the height of r: 15 lines span 84 pixels,
// so the caller must choose n to suit the space.
void paperLines(QPainter& p, const QRectF& r, int n, const QColor& c) {
    p.setPen(QPen(c, 1.5));
    for (int i = 0; i < n; ++i) {
        const double w = r.width() * (i % 3 == 2 ? 0.6 : 0.95);
        p.drawLine(QPointF(r.left(), r.top() + i * 6), QPointF(r.left() + w, r.top() + i * 6));
    }
}

QImage adFlyers() {
    QImage img = adBase(QColor(250, 226, 180), QColor(232, 190, 130));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 3; ++i) {
        // Saved and restored for each sheet, otherwise the rotations would add up. The sheets fan
        // out around one point at -14, -2 and 10 degrees.
        p.save();
        p.translate(120, 86);
        p.rotate(-14 + i * 12);
        p.setPen(QPen(QColor(120, 90, 60, 120), 1));
        p.setBrush(QColor(20, 10, 0, 40));
        p.drawRect(QRectF(-42, -52, 90, 118));
        p.setBrush(i == 2 ? QColor(255, 252, 244) : QColor(244, 236, 222));
        p.drawRect(QRectF(-46, -56, 90, 118));
        // Just the last sheet, which lies on top, gets print; the others are mostly hidden.
        if (i == 2) {
            p.setBrush(kWine);
            p.setPen(Qt::NoPen);
            p.drawRect(QRectF(-46, -56, 90, 26));
            logo(p, QRectF(-46, -56, 90, 26), kGoldLight, 15);
            p.setBrush(QColor(240, 180, 80));
            p.drawEllipse(QPointF(-1, -2), 18, 18);
            p.setBrush(QColor(250, 244, 230));
            p.drawEllipse(QPointF(-1, -2), 12, 12);
            paperLines(p, QRectF(-38, 26, 74, 30), 5, QColor(150, 120, 100));
        }
        p.restore();
    }
    p.end();
    return img;
}

QImage adVouchers(Language l = Language::German) {
    QImage img = adBase(QColor(200, 230, 200), QColor(150, 196, 150));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 2; ++i) {
        p.save();
        p.translate(120 + (i ? 8 : -6), 80 + (i ? 10 : -8));
        p.rotate(i ? 4 : -7);
        QPainterPath ticket;
        ticket.addRoundedRect(QRectF(-90, -42, 180, 84), 8, 8);
        QPainterPath notch;
        notch.addEllipse(QPointF(-90, 0), 10, 10);
        notch.addEllipse(QPointF(90, 0), 10, 10);
        // The circles sit on the middle of the short sides, so half of each is cut out of the
        // ticket. Cutting the path itself lets shadow, filling and outline all follow the notches.
        ticket = ticket.subtracted(notch);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 40, 0, 50));
        p.drawPath(ticket.translated(3, 4));
        p.setBrush(i ? QColor(255, 248, 230) : QColor(240, 226, 196));
        p.setPen(QPen(kGoldDark, 1.5));
        p.drawPath(ticket);
        if (i) {
            p.setPen(QPen(kWineLight, 1.5, Qt::DashLine));
            // The dashed line at x = 40 divides the ticket: the words to its left are centred in
            // -82 to 38, the discount to its right in 41 to 87. Moving it means moving those boxes
            // too.
            p.drawLine(QPointF(40, -36), QPointF(40, 36));
            p.setFont(serif(20, true));
            p.setPen(kWine);
            p.drawText(QRectF(-82, -36, 120, 30), Qt::AlignCenter,
                       words(l, QStringLiteral("Gutschein"), QStringLiteral("Voucher")));
            logo(p, QRectF(-82, -6, 120, 20), kGoldDark, 13);
            p.setFont(sans(15, true));
            p.setPen(QColor(190, 40, 40));
            p.drawText(QRectF(41, -30, 46, 60), Qt::AlignCenter, QStringLiteral("-10%"));
            p.setFont(sans(9));
            p.setPen(QColor(90, 70, 60));
            p.drawText(QRectF(-82, 16, 120, 20), Qt::AlignCenter,
                       words(l, QStringLiteral("auf das ganze Men\u00fc"),
                             QStringLiteral("off the whole menu")));
        }
        p.restore();
    }
    p.end();
    return img;
}

QImage adPoster(Language l = Language::German) {
    QImage img = adBase(QColor(150, 190, 230), QColor(214, 226, 236));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(QRectF(0, 140, 240, 20));
    // Advertising pillar.
    QLinearGradient col(70, 0, 170, 0);
    // The light falls at 40 percent of the width, about x = 110. The poster's own gradient peaks
    // at about x = 113, so both highlights nearly line up and the flat poster seems to bend around
    // the pillar.
    col.setColorAt(0, QColor(120, 110, 96));
    col.setColorAt(0.4, QColor(230, 220, 200));
    col.setColorAt(1, QColor(110, 100, 86));
    p.setBrush(col);
    p.drawRect(QRectF(74, 22, 92, 128));
    p.setBrush(QColor(70, 80, 70));
    p.drawRect(QRectF(70, 14, 100, 10));
    p.drawEllipse(QRectF(70, 4, 100, 18));
    p.drawRect(QRectF(70, 146, 100, 8));
    // Poster.
    QLinearGradient poster(86, 0, 154, 0);
    poster.setColorAt(0, QColor(120, 30, 40));
    poster.setColorAt(0.4, QColor(190, 50, 56));
    poster.setColorAt(1, QColor(110, 26, 36));
    p.setBrush(poster);
    p.drawRect(QRectF(86, 34, 68, 100));
    logo(p, QRectF(86, 38, 68, 22), kGoldLight, 13);
    p.setBrush(QColor(250, 240, 220));
    p.drawEllipse(QPointF(120, 84), 18, 18);
    p.setBrush(QColor(230, 160, 60));
    p.drawEllipse(QPointF(120, 84), 11, 11);
    p.setFont(sans(9, true));
    p.setPen(kGoldLight);
    p.drawText(QRectF(86, 106, 68, 24), Qt::AlignCenter,
               words(l, QStringLiteral("Neu er\u00f6ffnet!"), QStringLiteral("Now open!")));
    p.end();
    return img;
}

QImage adNewspaper(Language l = Language::German) {
    QImage img = adBase(QColor(90, 70, 56), QColor(60, 46, 38));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // No save is needed here, because everything that follows belongs to the tilted sheet. From
    // this line on, coordinates count from the middle of the picture.
    p.translate(120, 80);
    p.rotate(-5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRect(QRectF(-96, -62, 196, 132));
    p.setBrush(QColor(242, 238, 226));
    p.drawRect(QRectF(-100, -66, 196, 132));
    p.setFont(serif(16, true));
    p.setPen(QColor(30, 30, 30));
    p.drawText(QRectF(-100, -66, 196, 24), Qt::AlignCenter,
               words(l, QStringLiteral("Stadt-Anzeiger"), QStringLiteral("City Gazette")));
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.drawLine(QPointF(-92, -41), QPointF(88, -41));
    // The longest lines are 95 percent of 80 and end at x = -16, which leaves a gap before the
    // advertisement box at -4.
    paperLines(p, QRectF(-92, -34, 80, 90), 15, QColor(140, 140, 140));
    // The advertisement box.
    p.setPen(QPen(kWine, 2));
    p.setBrush(QColor(255, 246, 220));
    p.drawRect(QRectF(-4, -34, 92, 92));
    logo(p, QRectF(-4, -32, 92, 22), kWine, 14);
    // Needed after logo, whose pen would otherwise draw an outline around the dish.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 160, 60));
    p.drawEllipse(QPointF(42, 8), 14, 10);
    p.setFont(sans(8, true));
    p.setPen(QColor(60, 40, 30));
    p.drawText(QRectF(-4, 22, 92, 34), Qt::AlignCenter,
               words(l, QStringLiteral("Genuss zum\nkleinen Preis"),
                     QStringLiteral("Great taste,\nsmall price")));
    p.end();
    return img;
}

QImage adCinema(Language l = Language::German) {
    QImage img = adBase(QColor(30, 16, 24), QColor(12, 6, 10));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Screen lit by the projector.
    p.setPen(Qt::NoPen);
    QRadialGradient glow(QPointF(120, 60), 90);
    glow.setColorAt(0, QColor(255, 240, 210, 60));
    glow.setColorAt(1, QColor(255, 240, 210, 0));
    p.setBrush(glow);
    // The whole picture is filled, yet no edge shows, because the gradient has faded to nothing at
    // a radius of 90 and stays transparent beyond it.
    p.drawRect(img.rect());
    p.setBrush(QColor(250, 244, 228));
    p.drawRect(QRectF(50, 20, 140, 76));
    p.setBrush(kWine);
    p.drawRect(QRectF(56, 26, 128, 64));
    logo(p, QRectF(56, 30, 128, 30), kGoldLight, 22);
    p.setFont(sans(9));
    p.setPen(kCream);
    p.drawText(
        QRectF(56, 60, 128, 24), Qt::AlignCenter,
        words(l, QStringLiteral("Gleich um die Ecke"), QStringLiteral("Just round the corner")));
    // Curtains.
    for (int side : {0, 1}) {
        QLinearGradient g(side ? 190 : 20, 0, side ? 240 : 50, 0);
        g.setColorAt(0, QColor(150, 24, 34));
        g.setColorAt(0.5, QColor(200, 44, 50));
        g.setColorAt(1, QColor(110, 16, 26));
        p.setBrush(g);
        // The curtains cover 0 to 50 and 190 to 240 and so meet the screen's sides exactly. On the
        // left the gradient starts at x = 20; Qt continues its first colour out to the edge.
        p.drawRect(QRectF(side ? 190 : 0, 0, 50, 120));
    }
    p.setBrush(QColor(170, 30, 40));
    p.drawRect(QRectF(0, 0, 240, 12));
    // Rows of seats in silhouette.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 20, 26));
    for (int r = 0; r < 2; ++r) {
        for (int i = 0; i < 12; ++i) {
            // Seats are 20 apart. The second row is 18 lower and shifted by 10, so its seats fall
            // between those in front; its last one is centred on x = 240 and is cut by the edge.
            p.drawEllipse(QPointF(10 + i * 20 + r * 10, 128 + r * 18), 8, 8);
            p.drawRect(QRectF(2 + i * 20 + r * 10, 128 + r * 18, 16, 20));
        }
    }
    p.end();
    return img;
}

QImage adRadio() {
    QImage img = adBase(QColor(240, 214, 150), QColor(214, 170, 100));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(QRectF(54, 54, 140, 92), 16, 16);
    QLinearGradient wood(0, 50, 0, 140);
    wood.setColorAt(0, QColor(160, 96, 52));
    wood.setColorAt(1, QColor(104, 58, 30));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(50, 50, 140, 92), 16, 16);
    p.setBrush(QColor(236, 220, 180));
    p.drawRoundedRect(QRectF(62, 62, 70, 68), 8, 8);
    p.setPen(QPen(QColor(150, 120, 80), 1.5));
    for (int y = 68; y < 126; y += 5)
        p.drawLine(QPointF(66, y), QPointF(128, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 236, 190));
    p.drawRect(QRectF(140, 64, 40, 18));
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(QRectF(158, 64, 2, 18));
    p.setBrush(QColor(70, 40, 20));
    p.drawEllipse(QPointF(150, 108), 9, 9);
    p.drawEllipse(QPointF(172, 108), 9, 9);
    p.setPen(QPen(QColor(90, 60, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(80, 50), QPointF(60, 18));
    // Sound waves.
    p.setPen(QPen(kWine, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // Each arc runs from -50 to +50 degrees around three o'clock and so opens towards the
        // radio. The boxes grow while their middle stays at y = 94: 66 + 28, 56 + 38 and 46 + 48.
        // Their right edges lie at 196, 212 and 228, an even 16 apart.
        p.drawArc(QRectF(176 + i * 8, 66 - i * 10, 20 + i * 8, 56 + i * 20), -50 * 16, 100 * 16);
    }
    logo(p, QRectF(0, 8, 240, 30), kWine, 18);
    p.end();
    return img;
}

QImage adTv() {
    QImage img = adBase(QColor(70, 90, 130), QColor(40, 50, 80));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 34));
    p.drawRoundedRect(QRectF(40, 16, 160, 118), 12, 12);
    p.drawRect(QRectF(90, 134, 60, 8));
    p.drawRect(QRectF(70, 142, 100, 6));
    // The spot on screen: a steaming plate.
    QLinearGradient scr(0, 26, 0, 124);
    scr.setColorAt(0, QColor(250, 200, 120));
    scr.setColorAt(1, QColor(200, 90, 50));
    p.setBrush(scr);
    p.drawRoundedRect(QRectF(52, 26, 136, 98), 8, 8);
    p.setBrush(QColor(250, 248, 240));
    p.drawEllipse(QPointF(120, 90), 40, 16);
    p.setBrush(QColor(200, 80, 40));
    p.drawEllipse(QPointF(112, 86), 16, 7);
    p.setBrush(QColor(100, 160, 60));
    p.drawEllipse(QPointF(132, 88), 9, 5);
    p.setPen(QPen(QColor(255, 255, 255, 160), 2, Qt::SolidLine, Qt::RoundCap));
    // Without this the curved steam paths would be filled with the green used just before.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        QPainterPath s;
        s.moveTo(106 + i * 10, 74);
        // Each wisp leaves the plate's upper edge at y = 74 and rises to y = 54, pulled first left
        // and then right by control points 6 pixels to either side.
        s.cubicTo(100 + i * 10, 66, 112 + i * 10, 62, 106 + i * 10, 54);
        p.drawPath(s);
    }
    logo(p, QRectF(52, 28, 136, 24), kWineDeep, 16);
    p.end();
    return img;
}

QImage adMega(Language l = Language::German) {
    QImage img = adBase(QColor(20, 20, 50), QColor(60, 30, 70));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Search lights.
    for (int i = 0; i < 3; ++i) {
        QPolygonF beam;
        // The beams stand 80 apart at the bottom but just 20 apart at the top, so they lean
        // together: their upper ends span 60 to 130, 80 to 150 and 100 to 170. Being translucent,
        // they look brighter where they cross.
        const double bx = 40 + i * 80;
        beam << QPointF(bx - 4, 160) << QPointF(bx + 4, 160) << QPointF(bx + 60 - i * 60 + 30, 0)
             << QPointF(bx + 30 - i * 60 - 10, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 246, 200, 50));
        p.drawPolygon(beam);
    }
    // Airship with a banner.
    QLinearGradient hull(0, 30, 0, 80);
    hull.setColorAt(0, QColor(240, 240, 246));
    hull.setColorAt(1, QColor(170, 170, 190));
    p.setBrush(hull);
    p.drawEllipse(QRectF(40, 28, 150, 52));
    p.setBrush(QColor(150, 150, 170));
    QPolygonF fin;
    fin << QPointF(180, 54) << QPointF(206, 34) << QPointF(206, 74);
    p.drawPolygon(fin);
    p.setBrush(kWine);
    p.drawRoundedRect(QRectF(62, 42, 106, 24), 6, 6);
    logo(p, QRectF(62, 42, 106, 24), kGoldLight, 16);
    p.setBrush(QColor(90, 90, 110));
    p.drawRoundedRect(QRectF(100, 80, 30, 9), 3, 3);
    // Fireworks.
    DetRandom rng(941);
    for (QPointF c : {QPointF(30, 30), QPointF(210, 110), QPointF(40, 120)}) {
        // One draw for each burst gives its hue; saturation and brightness are fixed so that the
        // colours stay vivid against the night sky. below(360) suits the hue range of 0 to 359
        // that Qt accepts.
        const QColor col = QColor::fromHsv(rng.below(360), 160, 255);
        p.setPen(QPen(col, 1.5, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 12; ++k) {
            const double a = k * 3.14159265 / 6;
            // Twelve rays, 30 degrees apart, run from radius 5 to 16 and leave the centre open
            // like a burst that has spread.
            p.drawLine(c + QPointF(std::cos(a) * 5, std::sin(a) * 5),
                       c + QPointF(std::cos(a) * 16, std::sin(a) * 16));
        }
    }
    p.setFont(sans(11, true));
    p.setPen(kGoldLight);
    p.drawText(QRectF(0, 128, 240, 28), Qt::AlignCenter,
               words(l, QStringLiteral("Die Mega-Kampagne"), QStringLiteral("The Mega Campaign")));
    p.end();
    return img;
}

}  // namespace

// Paints every picture anew on each call. The first group uses the German default of the builders
// that take a language; the second repeats those same builders in English under the same file
// names. A new picture with translated words needs an entry in both groups. Flyers, radio and
// television carry just the name, so they appear once.
std::vector<Picture> scenePictures() {
    return {
        {"title.png", title(),
         "title screen; calm panel behind the buttons at (262, 236) 280 x 282"},
        {"progressframe.png", progressFrame(), "title screen: frame of the progress bar"},
        {"progressbar.png", progressBar(), "title screen: progress bar, shown cut to its width"},
        {"hilfe_bg.png", helpBackdrop(),
         "help viewer backdrop; text areas (28, 61) 567 x 369 and (30, 58) 573 x 381"},
        {"hilfe_min_hi.png", helpHighlight(false), "help viewer: minimize symbol highlighted"},
        {"hilfe_close_hi.png", helpHighlight(true), "help viewer: close symbol highlighted"},
        {"welcome.png", welcome(), "welcome screen background, gold frame"},
        {"credits.png", credits(), "credits background (night sky); the yellow frame is drawn"},
        {"report.png", report(), "monthly report and messages background, dark blue"},
        {"werbung0.png", adFlyers(), "advertising: flyers"},
        {"werbung1.png", adVouchers(), "advertising: vouchers"},
        {"werbung2.png", adPoster(), "advertising: poster on a pillar"},
        {"werbung3.png", adNewspaper(), "advertising: newspaper"},
        {"werbung4.png", adCinema(), "advertising: cinema"},
        {"werbung5.png", adRadio(), "advertising: radio"},
        {"werbung6.png", adTv(), "advertising: television"},
        {"werbung7.png", adMega(), "advertising: mega campaign"},
        // The pictures with words, in English.
        english("title.png", title(Language::English), "title screen"),
        english("hilfe_bg.png", helpBackdrop(Language::English), "help viewer backdrop"),
        english("werbung1.png", adVouchers(Language::English), "advertising: vouchers"),
        english("werbung2.png", adPoster(Language::English), "advertising: poster on a pillar"),
        english("werbung3.png", adNewspaper(Language::English), "advertising: newspaper"),
        english("werbung4.png", adCinema(Language::English), "advertising: cinema"),
        english("werbung7.png", adMega(Language::English), "advertising: mega campaign"),
    };
}

}  // namespace artui
