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

/// The language of the words drawn into a picture. German is the game's own; a picture with
/// words has an English variant beside it, `<name>_en.png`, which the game shows in English.
enum class Language { German, English };

/// The German or the English wording of a text drawn into a picture.
inline QString words(Language l, const QString& german, const QString& english) {
    return l == Language::English ? english : german;
}

/// The English variant of a picture with words: "monat.png" becomes "monat_en.png".
inline Picture english(const QString& file, const QImage& image, const QString& use) {
    QString name = file;
    name.insert(name.lastIndexOf(u'.'), QStringLiteral("_en"));
    return {name, image, use + QStringLiteral(", English")};
}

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
