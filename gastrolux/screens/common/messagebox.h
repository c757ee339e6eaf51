// The game's message box (Meldung): a text over a darkened copy of the screen,
// with its sound, holding the game clock while it is open.
#pragma once

#include "gastrolux/city/cityview.h"
#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/host.h"

#include "ui_messagebox.h"

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <memory>

namespace Glanzknopf {
class pmbutton;
}

namespace gastrolux {

class ModalRunner;

/// What the screen shows in `r` of `fenster` (in its coordinates): the window
/// itself with every other visible window of the game that lies over it.
QImage bildschirmInhalt(QWidget* fenster, const QRect& r);

/// Darkens every channel c of an RGB888 picture to k * c / 255 (whole part).
void dunkleAb(QImage& bild, int staerke);

/// Frosts an RGB888 picture: three passes of a box blur of `radius` pixels
/// across and down, the edges held. An even area keeps its colour exactly;
/// text and buttons below the box turn into soft light, so nothing under it
/// reads as if it were on it.
void verwische(QImage& bild, int radius);

/// The box itself (PMBOX_): 318 x 226, frameless and modal.
class MessageBoxDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr QSize kGroesse{318, 226};

    explicit MessageBoxDialog(QWidget* parent);

    void setzeText(const QString& text);
    QString text() const;
    /// The darkened screen under the box; frame, title, text and button go over it.
    void setzeHintergrund(const QImage& bild);
    Glanzknopf::pmbutton* okKnopf() const { return ui_->OK; }

public slots:
    /// Closing the window any other way counts as "OK"; Enter and Esc press it.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::MessageBoxDialog> ui_;
    QImage hintergrund_;
};

class MessageBox {
public:
    static constexpr QRect kBox{250, 200, 318, 226};  ///< in main-window coordinates
    static constexpr QRect kStadtBild{60, 90, 560, 500};
    static constexpr int kStaerke = 70;
    /// How far the backdrop is frosted, in pixels.
    static constexpr int kVerwischen = 6;

    /// `mittelHintergrund` is the main screen's centre backdrop panel (may be null),
    /// `stadt` the city view (may be null while there is none).
    MessageBox(QWidget* hauptfenster, GameState& s, ModalRunner& modal, CityView* stadt,
               QWidget* mittelHintergrund);
    ~MessageBox();

    /// Shows `text` and returns when the player has pressed "OK".
    void zeige(const QString& text);

    void setzeStadt(CityView* stadt) { stadt_ = stadt; }
    void setzeMittelHintergrund(QWidget* panel) { mittel_ = panel; }
    /// The box that is open or was shown last (tests drive it).
    MessageBoxDialog* dialog() const { return box_; }
    /// The still picture of the city that stands in for the hidden live view.
    QLabel* stadtStandbild() const { return standbild_; }

private:
    QWidget* hauptfenster_;
    GameState& s_;
    ModalRunner& modal_;
    GameHost& host_;
    QPointer<CityView> stadt_;
    QPointer<QWidget> mittel_;
    QPointer<MessageBoxDialog> box_;  ///< created once, reused; owned by the main window
    QPointer<QLabel> standbild_;
};

}  // namespace gastrolux
