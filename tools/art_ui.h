// Pictures of the game's screens: menu strip and its glow, top bar with its buttons, panels,
// backgrounds, bars, arrows, title, help viewer backdrop, welcome, credits and advertising.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace artui {

struct Picture {
    QString file;  ///< file name in res/
    QImage image;
    QString use;  ///< one line for the table in res/README.md
};

/// The frame of the main screen and its controls.
std::vector<Picture> framePictures();
/// Title, help viewer backdrop, welcome, credits, report and the advertising pictures.
std::vector<Picture> scenePictures();
/// The branch screens: furniture list window and arrows, the storeroom shelf.
std::vector<Picture> branchPictures();
/// The business screens: the menu, the trends, the advertising screen, the bank's three
/// pages with the price chart's backdrop, and the target markers.
std::vector<Picture> businessPictures();

}  // namespace artui
