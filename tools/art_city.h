// Pictures of the city view: the ten building pictures, the map backdrop and the marker.
#pragma once

#include <QImage>

namespace artcity {

/// The whole picture of building kind typ (0..9), transparent margin included.
QImage building(int typ);
/// The back buffer's start picture, 800 x 800.
QImage backdrop();
/// The branch marker, 22 x 32, opaque.
QImage marker();

}  // namespace artcity
