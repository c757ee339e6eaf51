// The title screen: the title picture with the main menu, and the label and
// progress bar that a starting game shows while the world is set up.
#pragma once

#include "ui_titlescreen.h"

#include <QImage>
#include <QWidget>
#include <memory>

namespace gastrolux {

class PictureArea;

class TitleScreen : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRahmenBreite = 403;

    explicit TitleScreen(const QString& ordner, QWidget* parent = nullptr);

    /// Hides the menu and shows the waiting label with the bar (1 pixel wide).
    void zeigeWarten(const QString& text);
    /// The bar is k * einheit pixels wide; pending screen updates happen at once.
    void fortschritt(int k, double einheit);

    Glanzknopf::pmbutton* knopf(int i) const { return knoepfe_[i]; }
    QLabel* warteText() const { return ui_->Label1; }
    PictureArea* balken() const { return balken_; }
    PictureArea* rahmen() const { return rahmen_; }

signals:
    void neuesSpiel();
    void tutorial();
    void spielLaden();
    void hilfe();
    void impressum();
    void beenden();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui::TitleScreen> ui_;
    QImage hintergrund_;
    Glanzknopf::pmbutton* knoepfe_[6];
    PictureArea* rahmen_;
    PictureArea* balken_;
};

}  // namespace gastrolux
