// Pictures of the business screens: the menu, the trends, the advertising screen, the
// bank's three pages with the price chart's backdrop, and the target markers.
#pragma once

#include <vector>

#include "art_ui.h"

namespace artui {

std::vector<Picture> businessPictures();

}  // namespace artui
