/*
 * Shows two text lines computed from the game state and repaints them over a prepared background.
 * Changes in Bereich::Werbung refresh it only while it is visible; showEvent refreshes it again on
 * each showing, so changes that arrived while it was hidden are caught up then.
 */
#include "gastrolux/screens/advertising/advertisingpanel.h"

#include "gastrolux/model/rules_advertising.h"
#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/screencontext.h"
#include "gastrolux/screens/common/style.h"

#include "ui_advertisingpanel.h"

namespace gastrolux {

AdvertisingPanel::AdvertisingPanel(ScreenContext& k, QWidget* parent)
    : QWidget(parent), k_(k), ui_(std::make_unique<Ui::AdvertisingPanel>()) {
    ui_->setupUi(this);
    setObjectName(QStringLiteral("Werbeverlauf"));
    // Must follow setupUi, which gives the widget the form size that the background is made for.
    hintergrund_ = panelHintergrund(k.ordner, size());
    hide();
    connect(&k_.aktualisierung, &Aktualisierung::geaendert, this, [this](Bereich b) {
        if (b == Bereich::Werbung && isVisible()) {
            aktualisieren();
        }
    });
}

AdvertisingPanel::~AdvertisingPanel() = default;

void AdvertisingPanel::aktualisieren() {
    ui_->Label1->setText(werbeVersucheText(k_.s));
    ui_->Label2->setText(ohneUmbruchVorEinheit(werbeAusgabenText(k_.s)));
}

void AdvertisingPanel::paintEvent(QPaintEvent*) {
    maleHintergrund(this, hintergrund_);
}

void AdvertisingPanel::showEvent(QShowEvent* event) {
    aktualisieren();
    QWidget::showEvent(event);
}

}  // namespace gastrolux
