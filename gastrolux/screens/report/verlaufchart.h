// The history's four charts, drawn side by side and one above the other in the
// monthly report's colours: value axis with its marks, a label per month,
// a legend above each chart, lines or bars.
#pragma once

#include "gastrolux/model/verlaufansicht.h"

#include <QWidget>

namespace gastrolux {

class VerlaufChart : public QWidget {
    Q_OBJECT

public:
    explicit VerlaufChart(QWidget* parent = nullptr);

    void setAnsicht(const VerlaufAnsicht& a);
    const VerlaufAnsicht& ansicht() const { return ansicht_; }

    /// Where chart `k` (0..3) lies, for the tests.
    QRect tafelRechteck(int k) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void maleTafel(class QPainter& p, const VerlaufTafel& t, const QRect& r) const;

    VerlaufAnsicht ansicht_;
};

}  // namespace gastrolux
