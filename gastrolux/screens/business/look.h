// What the business screens share: their background picture, the heading
// banner and the bar picture, loaded from res/ below the program folder.
#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace gastrolux {

class PictureArea;

/// The business screens' background, 559 x 480.
QImage geschaeftsHintergrund(const QString& ordner);
/// The heading banner, 500 x 30.
QImage bannerBild(const QString& ordner);
/// The value bar, 200 x 20.
QImage balkenBild(const QString& ordner);
/// The star strip, 110 x 25, cut to show one to three stars.
QImage sterneBild(const QString& ordner);

/// Paints `bild` as the background of `w` (call from its paintEvent).
void maleHintergrund(QWidget* w, const QImage& bild);

}  // namespace gastrolux
