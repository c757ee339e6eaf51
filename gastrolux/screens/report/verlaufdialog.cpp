/*
 * Pages through the charts of the chain and its branches. Opening and both paging buttons end in
 * zeige, which fetches a fresh view from the game state and uses that one view for the heading,
 * the selection's name and the chart, so the three agree.
 */
#include "gastrolux/screens/report/verlaufdialog.h"

#include "gastrolux/model/verlaufansicht.h"

#include "glanzknopf/pmbutton.h"

#include <algorithm>

namespace gastrolux {

VerlaufDialog::VerlaufDialog(const GameState& s, QWidget* parent)
    : FrameDialog(parent, kGroesse), s_(s) {
    ui_ = std::make_unique<Ui::VerlaufDialog>();
    ui_->setupUi(this);
    genaueSchriften(this);
    connect(ui_->Vorige, &Glanzknopf::pmbutton::Click, this, [this] { blaettern(-1); });
    connect(ui_->Naechste, &Glanzknopf::pmbutton::Click, this, [this] { blaettern(1); });
    connect(ui_->Schliessen, &Glanzknopf::pmbutton::Click, this, &QDialog::accept);
}

void VerlaufDialog::zeige(int auswahl) {
    const VerlaufAnsicht a = verlaufAnsicht(s_, auswahl);
    // Keeps the index within the list before it is used below; the list needs at least one entry.
    auswahl_ = std::clamp(auswahl, 0, int(a.auswahl.size()) - 1);
    ui_->Ueberschrift->setText(a.ueberschrift);
    ui_->Auswahl->setText(a.auswahl[auswahl_]);
    // With the chain alone there is nothing to switch to.
    ui_->Vorige->setVisible(a.auswahl.size() > 1);
    ui_->Naechste->setVisible(a.auswahl.size() > 1);
    ui_->Chart->setAnsicht(a);
}

void VerlaufDialog::blaettern(int schritt) {
    // Adding the count keeps the remainder from going negative: with three entries, one step back
    // from 0 gives (0 - 1 + 3) % 3 = 2, the last one.
    const int n = int(verlaufAnsicht(s_, 0).auswahl.size());
    zeige((auswahl_ + schritt + n) % n);
}

void VerlaufDialog::reject() {
    accept();
}

void VerlaufDialog::showEvent(QShowEvent* event) {
    // Each opening starts with the chain, as it stands after the last settlement.
    zeige(0);
    FrameDialog::showEvent(event);
}

}  // namespace gastrolux
