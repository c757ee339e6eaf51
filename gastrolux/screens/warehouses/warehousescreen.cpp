/*
 * Lets the player assign warehouses through a fixed set of rows, each a name label and a combo
 * box. aktualisieren() fills the rows from the game state and remembers in gelistet_ how many are
 * in use. A choice in any box leads to gewaehlt(), which reads back exactly that many boxes and
 * hands the selections to the rules.
 */
#include "gastrolux/screens/warehouses/warehousescreen.h"

#include "gastrolux/screens/business/look.h"
#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/screencontext.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>

namespace gastrolux {

WarehouseScreen::WarehouseScreen(ScreenContext& k, QWidget* parent)
    : ContentScreen(k, {Bereich::Lager, Bereich::Filialen}, parent) {
    ui_ = std::make_unique<Ui::Form10>();
    ui_->setupUi(this);
    setGeometry(kFlaeche);
    hintergrund_ = geschaeftsHintergrund(k_.ordner);
    ui_->Bild->setBild(ladeBild(k_.ordner, QStringLiteral("lager.png"), {}));
    // The position in namen_ and listen_ is the row number, so both must list their widgets in the
    // same order.
    namen_ = {ui_->Name0,  ui_->Name1,  ui_->Name2,  ui_->Name3, ui_->Name4,
              ui_->Name5,  ui_->Name6,  ui_->Name7,  ui_->Name8, ui_->Name9,
              ui_->Name10, ui_->Name11, ui_->Name12, ui_->Name13};
    listen_ = {ui_->Combo0,  ui_->Combo1,  ui_->Combo2,  ui_->Combo3, ui_->Combo4,
               ui_->Combo5,  ui_->Combo6,  ui_->Combo7,  ui_->Combo8, ui_->Combo9,
               ui_->Combo10, ui_->Combo11, ui_->Combo12, ui_->Combo13};
    for (QComboBox* l : listen_) {
        // Only a choice of the player assigns; filling the lists does not.
        connect(l, &QComboBox::activated, this, &WarehouseScreen::gewaehlt);
    }
}

void WarehouseScreen::aktualisieren() {
    const LagerUebersicht u = lagerUebersicht(k_.s);
    ui_->Hinweis->setVisible(u.hinweisSichtbar);
    ui_->Bild->setVisible(!u.hinweisSichtbar);
    gelistet_ = static_cast<int>(u.zeilen.size());
    for (int i = 0; i < kLagerZeilen; ++i) {
        // Rows past the last warehouse get a null pointer, which blanks the name and hides the
        // box: with three warehouses, rows 0 to 2 are filled and row 3 onward is emptied.
        const LagerZeile* z = i < gelistet_ ? &u.zeilen[i] : nullptr;
        namen_[i]->setText(z ? z->name : QString());
        listen_[i]->setVisible(z != nullptr);
        if (z) {
            // Silences the box until the end of this block, as clearing and refilling it would
            // emit index changes for intermediate states.
            const QSignalBlocker ruhig(listen_[i]);
            listen_[i]->clear();
            listen_[i]->addItems(z->eintraege);
            listen_[i]->setCurrentIndex(z->auswahl);
        }
    }
}

// Does not ask which box changed: the selections of all rows in use are sent together, in row
// order, so entry i belongs to row i of the last refresh.
void WarehouseScreen::gewaehlt() {
    std::vector<int> auswahl;
    auswahl.reserve(static_cast<size_t>(std::max(gelistet_, 0)));
    for (int i = 0; i < gelistet_; ++i) {
        auswahl.push_back(listen_[i]->currentIndex());
    }
    waehleLagerFiliale(k_.s, auswahl, k_.host);
}

void WarehouseScreen::paintEvent(QPaintEvent*) {
    maleHintergrund(this, hintergrund_);
}

}  // namespace gastrolux
