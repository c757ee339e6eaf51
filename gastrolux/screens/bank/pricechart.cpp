#include "gastrolux/screens/bank/pricechart.h"

#include "gastrolux/screens/common/pictures.h"

#include <QPainter>

namespace gastrolux {

PriceChart::PriceChart(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PriceChart::setHintergrund(const QImage& bild) {
    hintergrund_ = bild;
    update();
}

void PriceChart::setPunkte(const std::optional<std::array<QPointF, 11>>& punkte) {
    punkte_ = punkte;
    update();
}

void PriceChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    bilderGlaetten(p);
    if (hintergrund_.isNull()) {
        p.fillRect(rect(), QColor(250, 244, 228));
    } else {
        p.drawImage(0, 0, hintergrund_);
    }
    if (!punkte_) {
        return;
    }
    // Drawn as vectors on every showing, so the line stays sharp at any
    // display scale; the segments meet without gaps.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kFarbe, kBreite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(punkte_->data(), static_cast<int>(punkte_->size()));
}

}  // namespace gastrolux
