// The one top-level window of the game: black, full screen or 800 x 600, with
// the current 800 x 600 screen (title screen, then main screen) in its middle.
#pragma once

#include <QWidget>

namespace gastrolux {

class ScreenFrame : public QWidget {
    Q_OBJECT

public:
    explicit ScreenFrame(QWidget* parent = nullptr);

    /// Puts `seite` (800 x 600) into the frame, centred; the previous one stays
    /// where it is until its owner closes it.
    void setzeSeite(QWidget* seite);
    void vollbildZeigen(bool vollbild);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void zentriere(QWidget* seite);
};

}  // namespace gastrolux
