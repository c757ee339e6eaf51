// What the business screens share: their background picture, the heading
// banner and the bar picture, loaded from res/ below the program folder.
#pragma once

#include "gastrolux/model/balken.h"

#include <QImage>
#include <QString>

namespace gastrolux {

/// The business screens' background, 559 x 480.
QImage geschaeftsHintergrund(const QString& ordner);
/// The heading banner, 500 x 30.
QImage bannerBild(const QString& ordner);
/// The value bar, kBalkenBild x 20.
QImage balkenBild(const QString& ordner);
/// The star strip, 110 x 25, cut to show one to three stars.
QImage sterneBild(const QString& ordner);

}  // namespace gastrolux
