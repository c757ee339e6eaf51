/*
 * Passes the typed text to the cheat rules together with the game state and the host, and closes
 * as accepted only if they report success.
 */
#include "gastrolux/screens/options/cheatdialog.h"

#include "gastrolux/model/rules_cheats.h"
#include "gastrolux/screens/common/screencontext.h"

namespace gastrolux {

CheatDialog::CheatDialog(ScreenContext& k, QWidget* parent)
    : FrameDialog(parent, {530, 170}), k_(k) {
    setObjectName(QStringLiteral("Cheats"));
    ui_ = std::make_unique<Ui::CheatDialog>();
    ui_->setupUi(this);
    connect(ui_->Command1, &Glanzknopf::pmbutton::Click, this, &CheatDialog::ausfuehren);
    connect(ui_->Command2, &Glanzknopf::pmbutton::Click, this, &QDialog::reject);
    setTasten(ui_->Command1, ui_->Command2);
}

void CheatDialog::ausfuehren() {
    // On false the dialog stays open with its text, ready for another try.
    if (cheatAusfuehren(k_.s, ui_->Text1->text(), k_.host)) {
        accept();
    }
}

}  // namespace gastrolux
