// The text field of the two name dialogs.
#pragma once

#include <QRect>

class QLineEdit;
class QWidget;

namespace gastrolux {

/// A light text field with the game's font; names are free text, an empty one too.
QLineEdit* namensFeld(QWidget* parent, const QRect& r);

}  // namespace gastrolux
