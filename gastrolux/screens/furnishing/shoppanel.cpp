/*
 * Lets the player pick a tier and a kind of furniture, lists the matching catalogue and buys from
 * it. einkauf_ carries the state between these steps: the rules work on it, the list widget writes
 * the picked row into it, and zeigeListe fills the widget from its entries. Showing the panel, or
 * a change while it is visible, refills the list only if the rules call it out of date.
 */
#include "gastrolux/screens/furnishing/shoppanel.h"

#include "gastrolux/model/rules_furniture.h"
#include "gastrolux/screens/business/look.h"
#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/screencontext.h"

#include "glanzknopf/pmbutton.h"

namespace gastrolux {

ShopPanel::ShopPanel(ScreenContext& k, QWidget* parent) : QWidget(parent), k_(k) {
    ui_ = std::make_unique<Ui::Laden>();
    ui_->setupUi(this);
    // An explicitly hidden child stays hidden when its parent is shown, so the panel waits for its
    // own show call.
    hide();
    hintergrund_ = panelHintergrund(k_.ordner, size());
    const QImage sterne = sterneBild(k_.ordner);
    PictureArea* bilder[] = {ui_->Sterne1, ui_->Sterne2, ui_->Sterne3};
    QRadioButton* optionen[] = {ui_->Option1, ui_->Option2, ui_->Option3};
    for (int stufe = 0; stufe < kQualitaetsStufen; ++stufe) {
        bilder[stufe]->setBild(sterne);
        // Tiers count from 0 but stars from 1: stufe 0 gets the width for 1 star, stufe 2 that for
        // 3.
        bilder[stufe]->setBreite(sternBreite(stufe + 1));
        // clicked reports only the user's clicks. With toggled, the setChecked in zeigeListe would
        // call waehleStufe again.
        connect(optionen[stufe], &QRadioButton::clicked, this,
                [this, stufe] { waehleStufe(stufe); });
        // The stars choose their tier as the caption does.
        connect(bilder[stufe], &PictureArea::gedrueckt, this,
                [this, stufe] { waehleStufe(stufe); });
    }
    connect(ui_->Tische, &Glanzknopf::pmbutton::Click, this,
            [this] { waehleArt(kMoebelWahlTische); });
    connect(ui_->Stuehle, &Glanzknopf::pmbutton::Click, this,
            [this] { waehleArt(kMoebelWahlStuehle); });
    connect(ui_->Kaufen, &Glanzknopf::pmbutton::Click, this, &ShopPanel::kaufen);
    connect(ui_->List1, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (zeile >= 0) {
            einkauf_.auswahl = zeile;
        } else {
            einkauf_.auswahl.reset();
        }
    });
    // A load may bring another tier: the panel follows it whenever it shows.
    connect(&k_.aktualisierung, &Aktualisierung::geaendert, this, [this] {
        if (isVisible()) {
            abgleichen();
        }
    });
}

void ShopPanel::waehleStufe(int stufe) {
    gastrolux::waehleStufe(k_.s, einkauf_, stufe);
    zeigeListe();
}

void ShopPanel::waehleArt(int moebelWahl) {
    waehleMoebelArt(k_.s, einkauf_, moebelWahl);
    zeigeListe();
}

void ShopPanel::kaufen() {
    kaufeMoebel(k_.s, einkauf_, k_.host);
}

void ShopPanel::abgleichen() {
    // Refilling drops the highlighted row, so a change that leaves the list valid must not reach
    // zeigeListe.
    if (listeVeraltet(k_.s, einkauf_)) {
        listeMoebel(k_.s, einkauf_);
        zeigeListe();
    }
}

void ShopPanel::zeigeListe() {
    QRadioButton* optionen[] = {ui_->Option1, ui_->Option2, ui_->Option3};
    optionen[angezeigteStufe(k_.s)]->setChecked(true);
    // Clearing and refilling would otherwise send currentRowChanged and overwrite
    // einkauf_.auswahl.
    const QSignalBlocker ruhig(ui_->List1);
    ui_->List1->clear();
    ui_->List1->addItems(einkauf_.eintraege);
    // With no current row, a click on the first entry also counts as a change and is reported.
    ui_->List1->setCurrentRow(-1);
}

void ShopPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    abgleichen();
}

void ShopPanel::paintEvent(QPaintEvent*) {
    maleHintergrund(this, hintergrund_);
}

}  // namespace gastrolux
