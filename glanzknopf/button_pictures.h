// The three 243 x 39 pictures of the image button, painted once per process.
#pragma once

#include <QImage>
#include <QSize>

namespace Glanzknopf {

inline constexpr QSize PictureSize{243, 39};

enum class Picture { Normal, Hover, Pressed };

/// The picture for one state; painted at first use and shared by every button.
const QImage& buttonPicture(Picture which);

}  // namespace Glanzknopf
