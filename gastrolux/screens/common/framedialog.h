// The look the game's small dialogs share: borderless, dark blue, a yellow
// frame two pixels wide, centred on the game. The controls come from each
// dialog's form.
#pragma once

#include "gastrolux/screens/common/style.h"

#include <QDialog>
#include <QImage>
#include <QPointer>

namespace Glanzknopf {
class pmbutton;
}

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

    /// The buttons Enter and Esc press (see dialogTaste); without them,
    /// neither key does anything.
    void setTasten(Glanzknopf::pmbutton* standard, Glanzknopf::pmbutton* abbruch);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    /// The game's dialogs close only through their buttons, which Enter and
    /// Esc press where setTasten named them.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage hintergrund_;
    bool rahmen_ = true;
    QPointer<Glanzknopf::pmbutton> standard_;
    QPointer<Glanzknopf::pmbutton> abbruch_;
};

}  // namespace gastrolux
