// The stock page's price chart: the eleven prices up to today joined by ten
// blue lines two pixels wide, one price unit a pixel, price 0 at y = 325.
#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <array>
#include <optional>

namespace gastrolux {

class PriceChart : public QWidget {
    Q_OBJECT

public:
    explicit PriceChart(QWidget* parent = nullptr);

    void setHintergrund(const QImage& bild);
    /// The curve's points in the chart's pixels; nothing clears the chart.
    void setPunkte(const std::optional<std::array<QPointF, 11>>& punkte);
    const std::optional<std::array<QPointF, 11>>& punkte() const { return punkte_; }

    static inline const QColor kFarbe{0, 0, 255};
    static constexpr double kBreite = 2;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage hintergrund_;
    std::optional<std::array<QPointF, 11>> punkte_;
};

}  // namespace gastrolux
