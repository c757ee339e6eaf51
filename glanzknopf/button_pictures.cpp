#include "glanzknopf/button_pictures.h"

#include <QLinearGradient>
#include <QPainter>

#include <array>

namespace Glanzknopf {
namespace {

// One colour scheme per bar: the body runs from `left` to `right` (darker on
// the left, lighter on the right), `edge` is the dark outline around it.
struct BarColours {
    QColor left;
    QColor mid;
    QColor right;
    QColor edge;
};

const BarColours Blue{QColor(0x12, 0x37, 0x86), QColor(0x22, 0x5a, 0xc4), QColor(0x4a, 0x8c, 0xf0),
                      QColor(0x08, 0x1a, 0x45)};
const BarColours Orange{QColor(0xb8, 0x4a, 0x00), QColor(0xe8, 0x78, 0x0a),
                        QColor(0xff, 0xae, 0x3c), QColor(0x5c, 0x24, 0x00)};

QImage blankPicture() {
    QImage image(PictureSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return image;
}

void paintBody(QPainter& p, const QRectF& area, const BarColours& c) {
    QLinearGradient across(area.topLeft(), area.topRight());
    across.setColorAt(0.0, c.left);
    across.setColorAt(0.55, c.mid);
    across.setColorAt(1.0, c.right);
    p.fillRect(area, across);
}

// A soft gloss on the upper half and a little shade along the bottom, so the
// bar reads as rounded rather than flat.
void paintRaisedGloss(QPainter& p, const QRectF& area) {
    QLinearGradient down(area.topLeft(), area.bottomLeft());
    down.setColorAt(0.0, QColor(255, 255, 255, 115));
    down.setColorAt(0.46, QColor(255, 255, 255, 40));
    down.setColorAt(0.54, QColor(255, 255, 255, 6));
    down.setColorAt(0.8, QColor(0, 0, 0, 0));
    down.setColorAt(1.0, QColor(0, 0, 0, 70));
    p.fillRect(area, down);
}

// The light bevel: highlight on top and left, shadow on bottom and right; the
// highlight grows stronger from left to right, matching the body's shading.
void paintRaisedBevel(QPainter& p, const QRect& outer) {
    const QRect r = outer.adjusted(1, 1, -1, -1);
    QLinearGradient light(r.topLeft(), r.topRight());
    light.setColorAt(0.0, QColor(255, 255, 255, 90));
    light.setColorAt(1.0, QColor(255, 255, 255, 230));

    p.setPen(QPen(QBrush(light), 1));
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setOpacity(0.45);
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 2, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 2);
    p.setOpacity(1.0);

    p.setPen(QColor(0, 0, 0, 120));
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.setPen(QColor(0, 0, 0, 55));
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
}

// The pressed bar sits in a sunken frame: shadow on top and left, a faint
// light on bottom and right, and a flatter body lit from below.
void paintSunken(QPainter& p, const QRect& outer) {
    const QRect r = outer.adjusted(1, 1, -1, -1);
    QLinearGradient down(r.topLeft(), r.bottomLeft());
    down.setColorAt(0.0, QColor(0, 0, 0, 70));
    down.setColorAt(0.35, QColor(0, 0, 0, 15));
    down.setColorAt(1.0, QColor(255, 255, 255, 40));
    p.fillRect(r, down);

    p.setPen(QColor(0, 0, 0, 150));
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(QColor(0, 0, 0, 80));
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    p.setPen(QColor(0, 0, 0, 30));
    p.drawLine(r.left() + 2, r.top() + 2, r.right() - 1, r.top() + 2);

    p.setPen(QColor(255, 255, 255, 120));
    p.drawLine(r.left() + 1, r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top() + 1, r.right(), r.bottom());
}

void paintOutline(QPainter& p, const QRect& outer, const QColor& edge) {
    p.setPen(edge);
    p.setBrush(Qt::NoBrush);
    p.drawRect(outer.adjusted(0, 0, -1, -1));
}

QImage paintRaised(const BarColours& colours) {
    QImage image = blankPicture();
    QPainter p(&image);
    const QRect outer(QPoint(0, 0), PictureSize);
    paintBody(p, outer, colours);
    paintRaisedGloss(p, outer.adjusted(1, 1, -1, -1));
    paintRaisedBevel(p, outer);
    paintOutline(p, outer, colours.edge);
    return image;
}

QImage paintPressed(const BarColours& colours) {
    // A pressed bar is a shade darker than the hovered one.
    const BarColours darker{colours.left.darker(112), colours.mid.darker(112),
                            colours.right.darker(112), colours.edge};
    QImage image = blankPicture();
    QPainter p(&image);
    const QRect outer(QPoint(0, 0), PictureSize);
    paintBody(p, outer, darker);
    paintSunken(p, outer);
    paintOutline(p, outer, colours.edge);
    return image;
}

}  // namespace

const QImage& buttonPicture(Picture which) {
    static const std::array<QImage, 3> pictures{paintRaised(Blue), paintRaised(Orange),
                                                paintPressed(Orange)};
    return pictures[static_cast<size_t>(which)];
}

}  // namespace Glanzknopf
