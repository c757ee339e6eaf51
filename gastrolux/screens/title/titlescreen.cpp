/*
 * Builds the title screen and switches it from menu to progress display. The constructor loads the
 * pictures, wires the six buttons to the screen's signals and leaves frame and bar hidden. A
 * caller that starts a long setup calls zeigeWarten() first and then fortschritt() for each step;
 * both push their changes to the screen themselves, because the event loop is not running
 * meanwhile. Nothing here brings the menu back afterwards.
 */
#include "gastrolux/screens/title/titlescreen.h"

#include "gastrolux/screens/common/picturearea.h"
#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/style.h"
#include "glanzknopf/pmbutton.h"

#include <QCoreApplication>

namespace gastrolux {

namespace {

// Centres the frame on the 800 pixel wide screen; integer division gives x = (800 - 403) / 2 =
// 198.
constexpr QPoint kRahmen{(800 - TitleScreen::kRahmenBreite) / 2, 556};

}  // namespace

TitleScreen::TitleScreen(const QString& ordner, QWidget* parent) : QWidget(parent) {
    setFixedSize(800, 600);
    hintergrund_ = ladeBild(ordner, QStringLiteral("title.png"), size(), QColor(40, 20, 12));

    ui_ = std::make_unique<Ui::TitleScreen>();
    ui_->setupUi(this);
    genaueSchriften(this);
    knoepfe_[0] = ui_->Knopf1;
    knoepfe_[1] = ui_->Knopf2;
    knoepfe_[2] = ui_->Knopf3;
    knoepfe_[3] = ui_->Knopf4;
    knoepfe_[4] = ui_->Knopf5;
    knoepfe_[5] = ui_->Knopf6;
    // Paired with knoepfe_ by index, so both lists must keep the same order: Knopf3, at index 2,
    // emits spielLaden.
    void (TitleScreen::*signale[6])() = {&TitleScreen::neuesSpiel, &TitleScreen::tutorial,
                                         &TitleScreen::spielLaden, &TitleScreen::hilfe,
                                         &TitleScreen::impressum,  &TitleScreen::beenden};
    for (int i = 0; i < 6; ++i) {
        connect(knoepfe_[i], &Glanzknopf::pmbutton::Click, this, signale[i]);
    }

    // The progress frame and bar take the size of their pictures.
    rahmen_ = new PictureArea(this, QStringLiteral("Image2"));
    const QImage rahmenBild = ladeBild(ordner, QStringLiteral("progressframe.png"),
                                       {kRahmenBreite, 16}, QColor(60, 40, 20));
    rahmen_->setGeometry(QRect(kRahmen, rahmenBild.size()));
    rahmen_->setBild(rahmenBild);
    rahmen_->hide();
    // Created after the frame, so that it lies above it as the later sibling.
    balken_ = new PictureArea(this, QStringLiteral("Image3"));
    const QImage balkenBild = ladeBild(ordner, QStringLiteral("progressbar.png"),
                                       {kRahmenBreite - 3, 12}, QColor(255, 190, 40));
    // Starts one pixel wide, two pixels inside the frame's left edge, and is centred vertically:
    // pictures 16 and 12 pixels high put it at y = 556 + 2 = 558.
    balken_->setGeometry(kRahmen.x() + 2,
                         kRahmen.y() + (rahmenBild.height() - balkenBild.height()) / 2, 1,
                         balkenBild.height());
    balken_->setBild(balkenBild);
    balken_->hide();
}

void TitleScreen::zeigeWarten(const QString& text) {
    for (auto* b : knoepfe_) {
        b->hide();
    }
    ui_->Label1->setText(text);
    ui_->Label1->show();
    rahmen_->show();
    balken_->setBreite(1);
    balken_->show();
    // Paints at once, where update() would only queue a paint event.
    repaint();
    // The setup that follows holds the event loop: the waiting text must be on
    // the screen before it starts.
    QCoreApplication::processEvents();
}

void TitleScreen::fortschritt(int k, double einheit) {
    // The cast drops the fraction: k = 3 with einheit = 2.5 gives 7 pixels. The width is absolute,
    // so rounding losses do not add up from step to step.
    balken_->setBreite(static_cast<int>(k * einheit));
    balken_->repaint();
    // Each step of the bar reaches the screen while the setup still runs.
    QCoreApplication::processEvents();
}

void TitleScreen::paintEvent(QPaintEvent*) {
    maleHintergrund(this, hintergrund_);
}

}  // namespace gastrolux
