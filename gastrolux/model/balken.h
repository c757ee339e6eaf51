// The value bars of the business screens: a picture 200 pixels wide, shown
// cut to 2 pixels per point of its value.
#pragma once

namespace gastrolux {

/// Width of the bar picture; a bar is never wider than it.
inline constexpr int kBalkenBild = 200;

/// Width of a bar for `wert`: 2 pixels per point, to the nearest pixel, cut to 0..200.
int balkenBreite(double wert);

}  // namespace gastrolux
