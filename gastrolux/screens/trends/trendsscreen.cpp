/*
 * Shows the trend lists taken from the game state in two columns of four labels. aktualisieren()
 * computes the lists anew on each call and keeps no copy, and paintEvent() draws the background
 * loaded at construction.
 */
#include "gastrolux/screens/trends/trendsscreen.h"

#include "gastrolux/model/trends.h"
#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/screencontext.h"

#include "ui_trendsscreen.h"

namespace gastrolux {

TrendsScreen::TrendsScreen(ScreenContext& k, QWidget* parent)
    : ContentScreen(k, {Bereich::Trends}, parent), ui_(std::make_unique<Ui::TrendsScreen>()) {
    ui_->setupUi(this);
    hintergrund_ = ladeBild(k.ordner, QStringLiteral("trends_bg.png"), size());
}

// Defined here because the header only forward-declares Ui::TrendsScreen, and unique_ptr needs the
// complete type to delete it.
TrendsScreen::~TrendsScreen() = default;

void TrendsScreen::aktualisieren() {
    const TrendListen l = trendListen(k_.s);
    const std::array<QLabel*, 4> in{ui_->Label3, ui_->Label4, ui_->Label5, ui_->Label6};
    const std::array<QLabel*, 4> out{ui_->Label8, ui_->Label9, ui_->Label10, ui_->Label11};
    for (size_t n = 0; n < in.size(); ++n) {
        // value() returns an empty string past the end, so a shorter list clears the leftover
        // labels.
        in[n]->setText(l.in.value(static_cast<qsizetype>(n)));
        out[n]->setText(l.out.value(static_cast<qsizetype>(n)));
    }
}

void TrendsScreen::paintEvent(QPaintEvent*) {
    maleHintergrund(this, hintergrund_);
}

}  // namespace gastrolux
