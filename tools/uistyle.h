// The look shared by all screen pictures: a wine-red and gold frame with dark, calm panels
// under light text.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

namespace uistyle {

const QColor kWineDeep(52, 18, 26);
const QColor kWine(104, 28, 40);
const QColor kWineLight(146, 46, 54);
const QColor kGold(224, 176, 82);
const QColor kGoldLight(252, 226, 150);
const QColor kGoldDark(140, 96, 38);
const QColor kPanel(34, 22, 22);
const QColor kCream(248, 236, 210);
const QColor kStripBack(70, 24, 34);    ///< plain background of the menu strip
const QColor kContentBack(44, 30, 30);  ///< business screens' background
const QColor kNight(24, 32, 64);        ///< dark blue of report and message windows

/// Wine-red cloth with a faint diamond weave.
void cloth(QImage& img, const QRect& r, const QColor& base, int seed);
/// A sunken panel: dark fill with a shadowed top-left and a light lower-right rim.
void sunken(QImage& img, const QRect& r, const QColor& fill);
/// A raised gold frame of the given width.
void goldFrame(QImage& img, const QRect& r, int width);
/// Rounded gold-rimmed plate behind a symbol or caption.
void plate(QPainter& p, const QRectF& r, const QColor& fill, double radius);

}  // namespace uistyle
