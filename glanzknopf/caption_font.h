// The button's lettering: "Comic Sans MS", which this platform maps to the
// free Comic Neue font.
#pragma once

#include <QFont>

namespace Glanzknopf {

/// "Comic Sans MS" at the given size in points (sizes below 1 point are drawn at 1).
QFont comicFont(double points);

}  // namespace Glanzknopf
