/*
 * Shows one applicant, picked by pos_, and leaves paging and hiring to the staff rules. Paging
 * refreshes the widgets directly, while hiring calls no refresh here; the screen names
 * Bereich::Personal to its base class as the area it depends on.
 */
#include "gastrolux/screens/staff/labourmarketscreen.h"

#include "gastrolux/model/rules_staff.h"
#include "gastrolux/screens/business/look.h"
#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/screencontext.h"
#include "gastrolux/screens/staff/personlook.h"

#include "glanzknopf/pmbutton.h"

namespace gastrolux {

LabourMarketScreen::LabourMarketScreen(ScreenContext& k, QWidget* parent)
    : ContentScreen(k, {Bereich::Personal}, parent) {
    ui_ = std::make_unique<Ui::Arbeitsmarkt>();
    ui_->setupUi(this);
    setGeometry(kFlaeche);
    // Has to follow setupUi, which creates the widgets passed here. It also fills hintergrund_,
    // which paintEvent draws.
    richtePersonBilderEin(k_.ordner, hintergrund_, ui_->Decke, {ui_->Linie, ui_->Linie2},
                          {ui_->Balken0, ui_->Balken1, ui_->Balken2, ui_->Balken3});
    connect(ui_->Zurueck, &QPushButton::clicked, this, [this] { blaettern(false); });
    connect(ui_->Weiter, &QPushButton::clicked, this, [this] { blaettern(true); });
    connect(ui_->Anstellen, &Glanzknopf::pmbutton::Click, this, &LabourMarketScreen::anstellen);
}

void LabourMarketScreen::aktualisieren() {
    const BewerberAnzeige a = bewerberAnzeige(k_.s, pos_);
    ui_->Decke->setVisible(a.leer);
    ui_->DeckeText->setText(a.hinweis);
    // With nobody to show, the labels keep their old contents underneath the cover.
    if (a.leer) {
        return;
    }
    ui_->NameL->setText(a.name);
    ui_->BerufL->setText(a.beruf);
    ui_->AlterL->setText(a.alter);
    ui_->GehaltL->setText(a.gehalt);
    const WertWidgets w[] = {{ui_->Beschriftung0, ui_->Balken0, ui_->Wert0},
                             {ui_->Beschriftung1, ui_->Balken1, ui_->Wert1},
                             {ui_->Beschriftung2, ui_->Balken2, ui_->Wert2},
                             {ui_->Beschriftung3, ui_->Balken3, ui_->Wert3}};
    // The rules decide the number of rows, but w has four entries, so a.werte must not hold more
    // than four.
    for (size_t i = 0; i < a.werte.size(); ++i) {
        zeigeWert(w[i], a.werte[i]);
    }
}

void LabourMarketScreen::blaettern(bool vorwaerts) {
    blaettereBewerber(k_.s, pos_, vorwaerts);
    aktualisieren();
}

void LabourMarketScreen::anstellen() {
    // The namespace is needed: inside the class the plain name finds this member, which takes no
    // arguments.
    gastrolux::anstellen(k_.s, pos_, k_.host);
}

void LabourMarketScreen::paintEvent(QPaintEvent*) {
    maleHintergrund(this, hintergrund_);
}

}  // namespace gastrolux
