/*
 * Draws its picture only while lit and turns pointer events into signals; its owner decides when
 * it is lit, so the spot never lights itself.
 */
#include "hilfe/hoverspot.h"

#include <QMouseEvent>
#include <QPainter>

namespace hilfe {

HoverSpot::HoverSpot(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

void HoverSpot::setBild(const QImage& bild) {
    bild_ = bild;
    update();
}

void HoverSpot::setLit(bool lit) {
    if (lit_ != lit) {
        lit_ = lit;
        update();
    }
}

void HoverSpot::paintEvent(QPaintEvent*) {
    if (lit_) {
        QPainter(this).drawImage(0, 0, bild_);
    }
}

// The event stays accepted, as the base class is not called; passed on to HelpWindow, the move
// would put the light out again.
void HoverSpot::mouseMoveEvent(QMouseEvent*) {
    emit beruehrt();
}

void HoverSpot::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit geklickt();
    }
}

}  // namespace hilfe
