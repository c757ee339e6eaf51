/*
 * Draws a framed bar by cutting a picture to a given width and writing optional text over it.
 * setWert limits the width against the picture present at that moment, so setBild belongs before
 * it.
 */
#include "gastrolux/screens/business/valuebar.h"

#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/style.h"

#include <QPainter>

#include <algorithm>

namespace gastrolux {

ValueBar::ValueBar(QWidget* parent) : QWidget(parent) {
    setFont(comicFont(9.75, true));
}

void ValueBar::setBild(const QImage& bild) {
    bild_ = bild;
    update();
}

void ValueBar::setWert(int breite, const QString& text) {
    // With a widget 204 wide and a picture of 150, the room is min(150, 200) = 150, so a value of
    // 180 becomes 150. A widget 3 wide would give -1; the max below raises that to 0, since
    // std::clamp needs ordered bounds.
    const int platz = std::min(bild_.isNull() ? width() : bild_.width(), width() - 2 * kRahmen);
    breite_ = std::clamp(breite, 0, std::max(platz, 0));
    text_ = text;
    update();
}

void ValueBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    bilderGlaetten(p);
    const QRect innen = rect().adjusted(kRahmen, kRahmen, -kRahmen, -kRahmen);
    p.fillRect(rect(), kDunkelblau);
    p.fillRect(innen, QColor(20, 14, 14));
    if (!bild_.isNull() && breite_ > 0) {
        // The source rectangle cuts the picture at its own scale instead of squeezing it.
        p.drawImage(innen.topLeft(), bild_, QRect(0, 0, breite_, innen.height()));
    }
    if (!text_.isEmpty()) {
        // Light writing with a dark rim reads on the bar and on the empty frame alike.
        p.setPen(QColor(30, 16, 16));
        for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
            p.drawText(innen.translated(d), Qt::AlignCenter, text_);
        }
        p.setPen(QColor(255, 250, 235));
        p.drawText(innen, Qt::AlignCenter, text_);
    }
}

}  // namespace gastrolux
