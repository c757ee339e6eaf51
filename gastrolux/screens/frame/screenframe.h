// The one top-level window of the game: black, full screen or 800 x 600, with
// the current 800 x 600 screen (title screen, then main screen) in its middle.
// Alt+Enter and F11 switch between full screen and window.
#pragma once

#include <QPointer>
#include <QWidget>

namespace gastrolux {

class Settings;

class ScreenFrame : public QWidget {
    Q_OBJECT

public:
    explicit ScreenFrame(QWidget* parent = nullptr);

    /// Puts `seite` (800 x 600) into the frame, centred; the previous one stays
    /// where it is until its owner closes it.
    void setzeSeite(QWidget* seite);
    void vollbildZeigen(bool vollbild);

    /// Follows the player's settings (kept by the caller): a change of
    /// "Vollbild" applies at once, and switching by the keys is kept there.
    void folge(Settings& einstellungen);
    /// Alt+Enter, F11: full screen becomes a window and a window full screen,
    /// at the scale the game started with.
    void umschalten();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void zentriere(QWidget* seite);

    QPointer<Settings> einstellungen_;
};

}  // namespace gastrolux
