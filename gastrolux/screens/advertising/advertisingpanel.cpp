#include "gastrolux/screens/advertising/advertisingpanel.h"

#include "gastrolux/model/rules_advertising.h"
#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/screencontext.h"

#include "ui_advertisingpanel.h"

#include <QPainter>

namespace gastrolux {

AdvertisingPanel::AdvertisingPanel(ScreenContext& k, QWidget* parent)
    : QWidget(parent), k_(k), ui_(std::make_unique<Ui::AdvertisingPanel>()) {
    ui_->setupUi(this);
    setObjectName(QStringLiteral("Werbeverlauf"));
    hintergrund_ = ladeBild(k.ordner, QStringLiteral("rightpanel.png"), size(), QColor(30, 36, 66));
    hide();
    connect(&k_.aktualisierung, &Aktualisierung::geaendert, this, [this](Bereich b) {
        if (b == Bereich::Werbung && isVisible()) {
            aktualisieren();
        }
    });
}

AdvertisingPanel::~AdvertisingPanel() = default;

void AdvertisingPanel::aktualisieren() {
    const WerbeAnzeige d = werbeAnzeige(k_.s, WerbeAuswahl{});
    ui_->Label1->setText(d.versuche);
    ui_->Label2->setText(d.ausgaben);
}

void AdvertisingPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, hintergrund_);
}

void AdvertisingPanel::showEvent(QShowEvent* event) {
    aktualisieren();
    QWidget::showEvent(event);
}

}  // namespace gastrolux
