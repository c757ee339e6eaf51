#include "gastrolux/screens/options/savedialog.h"

#include "gastrolux/model/savegame.h"
#include "gastrolux/model/savegameplace.h"
#include "gastrolux/model/verlaufdatei.h"
#include "gastrolux/screens/business/look.h"
#include "gastrolux/screens/common/dialogkeys.h"
#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/screencontext.h"

namespace gastrolux {

SaveDialog::SaveDialog(ScreenContext& k, QWidget* parent) : QWidget(parent), k_(k) {
    ui_ = std::make_unique<Ui::SaveDialog>();
    ui_->setupUi(this);
    setFixedSize(size());
    hintergrund_ = geschaeftsHintergrund(k_.ordner);
    ordner_ = savegame::spielstandOrdner(k_.ordner);
    connect(ui_->List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* eintrag) { ui_->Text1->setText(eintrag->text()); });
    connect(ui_->Command1, &Glanzknopf::pmbutton::Click, this, &SaveDialog::speichern);
    connect(ui_->Command2, &Glanzknopf::pmbutton::Click, this, &QWidget::hide);
    hide();
}

void SaveDialog::zeigen() {
    ui_->List1->clear();
    show();
    raise();
    ui_->Text1->setFocus();
    ui_->List1->addItems(savegame::sortiereNamen(savegame::spielstaendeIn(ordner_)));
}

void SaveDialog::speichern() {
    // The writer checks the name and replaces an older savegame of that name
    // in one step; a refusal leaves every file as it was.
    QString fehler;
    if (!savegame::speichere(k_.s, ordner_, ui_->Text1->text(), fehler)) {
        k_.host.meldung(fehler);
        return;
    }
    // Verlauf: the chain's history goes beside the savegame, in a file of its own.
    if (!verlauf::speichere(k_.s.verlauf, ordner_, ui_->Text1->text(), fehler)) {
        k_.host.meldung(fehler);
    }
    hide();
}

void SaveDialog::keyPressEvent(QKeyEvent* event) {
    // Enter saves (in the name box too), Esc cancels.
    if (!dialogTaste(event, ui_->Command1, ui_->Command2)) {
        QWidget::keyPressEvent(event);
    }
}

void SaveDialog::paintEvent(QPaintEvent*) {
    maleHintergrund(this, hintergrund_);
}

}  // namespace gastrolux
