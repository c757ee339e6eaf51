#include "gastrolux/screens/common/picturearea.h"

#include "gastrolux/screens/common/pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace gastrolux {

PictureArea::PictureArea(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setMouseTracking(true);
}

void PictureArea::setBild(const QImage& bild) {
    bild_ = bild;
    update();
}

void PictureArea::setBreite(int breite) {
    resize(breite, height());
}

void PictureArea::paintEvent(QPaintEvent*) {
    if (bild_.isNull()) {
        return;
    }
    QPainter p(this);
    bilderGlaetten(p);
    p.drawImage(0, 0, bild_);
}

void PictureArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit gedrueckt(event->position().toPoint());
    }
}

void PictureArea::mouseDoubleClickEvent(QMouseEvent* event) {
    // A widget gets no press for the second click of a double click, only
    // this event; most areas act once per double click, so it is reported
    // apart from the press.
    if (event->button() == Qt::LeftButton) {
        emit doppelklick(event->position().toPoint());
    }
}

void PictureArea::mouseMoveEvent(QMouseEvent* event) {
    emit bewegt(event->position().toPoint());
}

}  // namespace gastrolux
