#include "hilfe/dragstrip.h"

#include <QMouseEvent>

namespace hilfe {

DragStrip::DragStrip(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

void DragStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        zieht_ = true;
        start_ = event->position().toPoint();
    }
}

void DragStrip::mouseMoveEvent(QMouseEvent* event) {
    if (!zieht_) {
        emit beruehrt();
        return;
    }
    // The strip moves with the window, so the pointer's offset from where the
    // drag began is the window's movement since the last event.
    QWidget* w = window();
    w->move(w->pos() + (event->position().toPoint() - start_));
}

void DragStrip::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        zieht_ = false;
    }
}

}  // namespace hilfe
