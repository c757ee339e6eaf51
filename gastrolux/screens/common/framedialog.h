// The look the game's small dialogs share: borderless, dark blue, a yellow
// frame two pixels wide, centred on the game. The controls come from each
// dialog's form.
#pragma once

#include "gastrolux/screens/common/style.h"

#include <QDialog>
#include <QImage>

namespace gastrolux {

class FrameDialog : public QDialog {
    Q_OBJECT

public:
    FrameDialog(QWidget* parent, QSize groesse);

    /// A background picture, stretched to the dialog; `rahmen` draws the yellow
    /// frame over it (pictures with a frame of their own go without).
    void setHintergrund(const QImage& bild, bool rahmen);

    /// Places the dialog in the middle of the game's screen (its parent's window).
    void zentriere();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    /// The game's dialogs close only through their buttons: Esc does nothing.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage hintergrund_;
    bool rahmen_ = true;
};

}  // namespace gastrolux
