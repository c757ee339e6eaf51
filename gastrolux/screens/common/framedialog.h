// The look the game's small dialogs share: borderless, dark blue, a yellow
// frame two pixels wide, yellow texts in "Comic Sans MS", centred on the game.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QImage>

class QLabel;

namespace Glanzknopf {
class pmbutton;
}

namespace gastrolux {

inline const QColor kGelb(255, 221, 0);
inline const QColor kDunkelblau(16, 28, 72);

/// "Comic Sans MS" at `punkte` points.
QFont comicFont(double punkte, bool fett = false);

class FrameDialog : public QDialog {
    Q_OBJECT

public:
    FrameDialog(QWidget* parent, QSize groesse);

    /// A yellow, word-wrapped text at `r`.
    QLabel* text(const QString& inhalt, const QRect& r, double punkte = 9.75, bool fett = false);
    /// A pmbutton with its top-left corner at `pos`.
    Glanzknopf::pmbutton* knopf(const QString& caption, QPoint pos);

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
