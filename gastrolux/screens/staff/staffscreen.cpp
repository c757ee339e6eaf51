/*
 * Shows one employee of the current branch with two columns of values, and leaves paging and
 * dismissal to the staff rules. Each refresh first passes pos_ to personalAnzeigen, then reads the
 * display data for it and fills the widgets, or stops at the cover when there is nobody.
 */
#include "gastrolux/screens/staff/staffscreen.h"

#include "gastrolux/model/rules_staff.h"
#include "gastrolux/screens/business/look.h"
#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/screencontext.h"
#include "gastrolux/screens/staff/personlook.h"

#include "glanzknopf/pmbutton.h"

namespace gastrolux {

StaffScreen::StaffScreen(ScreenContext& k, QWidget* parent)
    : ContentScreen(k, {Bereich::Personal, Bereich::Filialen}, parent) {
    ui_ = std::make_unique<Ui::Personal>();
    ui_->setupUi(this);
    setGeometry(kFlaeche);
    richtePersonBilderEin(k_.ordner, hintergrund_, ui_->Decke, {ui_->Linie, ui_->Linie2},
                          {ui_->BalkenLinks0, ui_->BalkenLinks1, ui_->BalkenLinks2,
                           ui_->BalkenRechts0, ui_->BalkenRechts1, ui_->BalkenRechts2});
    ui_->Banner->setBild(bannerBild(k_.ordner));
    connect(ui_->Zurueck, &QPushButton::clicked, this, [this] { blaettern(false); });
    connect(ui_->Weiter, &QPushButton::clicked, this, [this] { blaettern(true); });
    connect(ui_->Entlassen, &Glanzknopf::pmbutton::Click, this, &StaffScreen::entlassen);
}

void StaffScreen::aktualisieren() {
    // Runs before the display data is read, so that whatever it changes is already in what
    // personalAnzeige returns.
    personalAnzeigen(k_.s, pos_);
    const PersonalAnzeige a = personalAnzeige(k_.s, pos_);
    ui_->Decke->setVisible(a.leer);
    ui_->DeckeText->setText(a.hinweis);
    if (a.leer) {
        return;
    }
    ui_->NameL->setText(a.name);
    ui_->BerufL->setText(a.beruf);
    ui_->AlterL->setText(a.alter);
    ui_->GehaltL->setText(a.gehalt);
    const WertWidgets links[] = {{ui_->BeschriftungLinks0, ui_->BalkenLinks0, ui_->WertLinks0},
                                 {ui_->BeschriftungLinks1, ui_->BalkenLinks1, ui_->WertLinks1},
                                 {ui_->BeschriftungLinks2, ui_->BalkenLinks2, ui_->WertLinks2}};
    const WertWidgets rechts[] = {{ui_->BeschriftungRechts0, ui_->BalkenRechts0, ui_->WertRechts0},
                                  {ui_->BeschriftungRechts1, ui_->BalkenRechts1, ui_->WertRechts1},
                                  {ui_->BeschriftungRechts2, ui_->BalkenRechts2, ui_->WertRechts2}};
    // One index serves both columns: a.rechts needs at least as many rows as a.links, and a.links
    // may hold three at most, the size of the widget arrays.
    for (size_t i = 0; i < a.links.size(); ++i) {
        zeigeWert(links[i], a.links[i]);
        zeigeWert(rechts[i], a.rechts[i]);
    }
}

void StaffScreen::blaettern(bool vorwaerts) {
    blaetterePersonal(k_.s, pos_, vorwaerts);
    // Paging reports no change through the host here, so the screen refreshes itself.
    aktualisieren();
}

void StaffScreen::entlassen() {
    // Qualified because the member of the same name hides the rule's function.
    gastrolux::entlassen(k_.s, pos_, k_.host);
}

void StaffScreen::paintEvent(QPaintEvent*) {
    // The constructor has filled hintergrund_ before the first paint.
    maleHintergrund(this, hintergrund_);
}

}  // namespace gastrolux
