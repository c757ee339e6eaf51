/*
 * Paints up to four charts in a two by two grid from one stored view. setAnsicht replaces that
 * view and asks for a repaint; paintEvent then gives each chart its rectangle, and maleTafel draws
 * it from back to front: frame, title, legend, value marks, month labels and finally the series.
 * The months are common to all charts, while each chart brings its own value range. A month
 * without a value is NaN and leaves a gap.
 */
#include "gastrolux/screens/report/verlaufchart.h"

#include "gastrolux/screens/common/style.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace gastrolux {

namespace {

constexpr int kAbstand = 10;      // between the charts
constexpr int kKopf = 38;         // title and legend above a chart's area
constexpr int kMonatsZeile = 30;  // two lines of month labels below it
const QColor kFlaeche(10, 18, 45, 210);
const QColor kGitter(255, 221, 0, 45);

// Yellow leaves the switch and takes the shared kGelb, as would a value outside the enumeration.
QColor farbe(VerlaufReihe::Farbe f) {
    switch (f) {
        case VerlaufReihe::Farbe::Gruen:
            return {90, 230, 90};
        case VerlaufReihe::Farbe::Rot:
            return {255, 96, 80};
        case VerlaufReihe::Farbe::Blau:
            return {110, 170, 255};
        case VerlaufReihe::Farbe::Weiss:
            return {245, 245, 245};
        case VerlaufReihe::Farbe::Gelb:
            break;
    }
    return kGelb;
}

}  // namespace

VerlaufChart::VerlaufChart(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void VerlaufChart::setAnsicht(const VerlaufAnsicht& a) {
    ansicht_ = a;
    update();
}

// Fills the grid row by row. At a width of 770 each chart is 380 wide, and chart 3 (second column,
// second row) starts at x = 390.
QRect VerlaufChart::tafelRechteck(int k) const {
    const int b = (width() - kAbstand) / 2;
    const int h = (height() - kAbstand) / 2;
    return {(k % 2) * (b + kAbstand), (k / 2) * (h + kAbstand), b, h};
}

void VerlaufChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (size_t k = 0; k < ansicht_.tafeln.size() && k < 4; ++k) {
        maleTafel(p, ansicht_.tafeln[k], tafelRechteck(int(k)));
    }
    // The notice is painted last so that it lies over the charts. Its text is measured with the
    // same rectangle and flags it is drawn with, so the box fits around the wrapped lines.
    if (!ansicht_.leer.isEmpty()) {
        const QRect r = rect().adjusted(60, 0, -60, 0);
        p.setFont(comicFont(12, true));
        const QRect text =
            p.fontMetrics().boundingRect(r, Qt::AlignCenter | Qt::TextWordWrap, ansicht_.leer);
        p.setPen(QPen(kGelb, 1));
        p.setBrush(kDunkelblau);
        p.drawRoundedRect(text.adjusted(-16, -10, 16, 10), 6, 6);
        p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, ansicht_.leer);
    }
}

void VerlaufChart::maleTafel(QPainter& p, const VerlaufTafel& t, const QRect& r) const {
    p.setPen(QPen(kGelb.darker(160), 1));
    p.setBrush(kFlaeche);
    // Half a pixel inwards puts the one pixel wide outline on pixel centres, where antialiasing
    // keeps it sharp.
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

    // Title, and the legend below it.
    p.setFont(comicFont(10, true));
    p.setPen(kGelb);
    p.drawText(r.adjusted(8, 2, -8, 0), Qt::AlignLeft | Qt::AlignTop, t.titel);
    p.setFont(comicFont(8.25));
    const QFontMetrics fm = p.fontMetrics();
    int x = r.left() + 8;
    const int legendeY = r.top() + 21;
    for (const VerlaufReihe& reihe : t.reihen) {
        const QColor c = farbe(reihe.farbe);
        if (reihe.balken) {
            p.fillRect(QRect(x, legendeY + 3, 12, 9), c);
        } else {
            p.setPen(QPen(c, 2));
            p.drawLine(x, legendeY + 8, x + 12, legendeY + 8);
        }
        p.setPen(QColor(235, 235, 235));
        p.drawText(QPoint(x + 16, legendeY + fm.ascent()), reihe.name);
        x += 16 + fm.horizontalAdvance(reihe.name) + 14;
    }

    // The area of the values, right of the marks' texts.
    int markenBreite = 0;
    // The widest mark text decides where the value area begins, so charts with long numbers get a
    // narrower area.
    for (const VerlaufMarke& m : t.marken) {
        markenBreite = std::max(markenBreite, fm.horizontalAdvance(m.text));
    }
    const QRect flaeche(r.left() + markenBreite + 14, r.top() + kKopf,
                        r.width() - markenBreite - 24, r.height() - kKopf - kMonatsZeile);
    // Equal bounds would divide by zero below; with 1 instead, each value lands on the bottom
    // edge.
    const double spanne = t.oben - t.unten > 0 ? t.oben - t.unten : 1;
    // Turns a value into a height on screen, where y grows downwards. With a range of 0 to 200 and
    // an area 100 high, 50 lies 25 pixels above the bottom. Values outside the range stick to the
    // nearer edge, so nothing is drawn beyond the area.
    auto y = [&](double w) {
        return flaeche.bottom() -
               (std::clamp(w, t.unten, t.oben) - t.unten) / spanne * flaeche.height();
    };
    for (const VerlaufMarke& m : t.marken) {
        const double my = y(m.wert);
        p.setPen(QPen(m.wert == 0 ? kGelb.darker(130) : kGitter, 1));
        p.drawLine(QPointF(flaeche.left(), my), QPointF(flaeche.right(), my));
        p.setPen(QColor(235, 235, 235));
        p.drawText(QRect(r.left() + 4, int(my) - 8, markenBreite + 4, 16),
                   Qt::AlignRight | Qt::AlignVCenter, m.text);
    }
    p.setPen(QPen(kGelb, 1));
    p.drawLine(flaeche.bottomLeft(), flaeche.topLeft());

    // One slot per month. Labels every month, every other one, every quarter
    // and so on, as the room allows, on the same months in every year; the
    // year stands under January and under the first label.
    const int n = int(ansicht_.monate.size());
    // Without months the frame, legend and marks still stand, but the slot width below would be a
    // division by zero.
    if (n == 0) {
        return;
    }
    const double slot = double(flaeche.width()) / n;
    const QString breitester = QStringLiteral("Mär");  // notr: only measures the room
    const int platz = fm.horizontalAdvance(breitester) + 10;
    int jeder = 12;
    // Takes the smallest step whose labels fit. With slots of 12 pixels and 35 needed, steps 1 and
    // 2 give 12 and 24, and step 3 gives 36, so every third month is labelled. If even 6 is too
    // tight, 12 remains, which labels January only.
    for (const int k : {1, 2, 3, 4, 6}) {
        if (k * slot >= platz) {
            jeder = k;
            break;
        }
    }
    auto mitte = [&](int i) { return flaeche.left() + (i + 0.5) * slot; };
    p.setPen(QColor(235, 235, 235));
    bool erstes = true;
    for (int i = 0; i < n && i < int(ansicht_.monatsNummern.size()); ++i) {
        const int nummer = ansicht_.monatsNummern[size_t(i)];
        // Counts by calendar month, not by position: a step of 3 labels months 1, 4, 7 and 10
        // wherever the history begins. This repeats every year because each step divides 12.
        if ((nummer - 1) % jeder != 0) {
            continue;
        }
        QString text = ansicht_.monate[i];
        if (erstes || nummer == 1) {
            text += QLatin1Char('\n') + ansicht_.jahre[i];
        }
        erstes = false;
        p.drawText(QRectF(mitte(i) - 30, flaeche.bottom() + 3, 60, kMonatsZeile),
                   Qt::AlignHCenter | Qt::AlignTop, text);
    }

    for (const VerlaufReihe& reihe : t.reihen) {
        const QColor c = farbe(reihe.farbe);
        if (reihe.balken) {
            // Bars start at zero, or at the nearer edge of the area when zero lies outside the
            // range.
            const double null = y(std::clamp(0.0, t.unten, t.oben));
            for (int i = 0; i < n && i < int(reihe.werte.size()); ++i) {
                if (!std::isnan(reihe.werte[size_t(i)])) {
                    const double oben = y(reihe.werte[size_t(i)]);
                    // A negative value lies below the zero line, so the upper of the two heights
                    // is the top and the distance is taken without its sign.
                    p.fillRect(QRectF(mitte(i) - slot * 0.32, std::min(oben, null), slot * 0.64,
                                      std::fabs(null - oben)),
                               c);
                }
            }
            continue;
        }
        QPainterPath linie;
        bool offen = false;
        for (int i = 0; i < n && i < int(reihe.werte.size()); ++i) {
            const double w = reihe.werte[size_t(i)];
            if (std::isnan(w)) {
                offen = false;  // a month without a value breaks the line
                continue;
            }
            const QPointF punkt(mitte(i), y(w));
            if (offen) {
                linie.lineTo(punkt);
            } else {
                linie.moveTo(punkt);
                offen = true;
            }
        }
        p.setPen(QPen(c, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(linie);
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        // A month between two gaps has no line to a neighbour; its dot alone makes it visible.
        for (int i = 0; i < n && i < int(reihe.werte.size()); ++i) {
            if (!std::isnan(reihe.werte[size_t(i)])) {
                p.drawEllipse(QPointF(mitte(i), y(reihe.werte[size_t(i)])), 2.4, 2.4);
            }
        }
    }
}

}  // namespace gastrolux
