#include "gastrolux/screens/options/cheatdialog.h"

#include "gastrolux/model/rules_cheats.h"
#include "gastrolux/screens/common/screencontext.h"

namespace gastrolux {

CheatDialog::CheatDialog(ScreenContext& k, QWidget* parent)
    : FrameDialog(parent, {530, 170}), k_(k) {
    setObjectName(QStringLiteral("Cheats"));
    ui.setupUi(this);
    connect(ui.Command1, &Glanzknopf::pmbutton::Click, this, &CheatDialog::ausfuehren);
    connect(ui.Text1, &QLineEdit::returnPressed, this, &CheatDialog::ausfuehren);
    connect(ui.Command2, &Glanzknopf::pmbutton::Click, this, &QDialog::reject);
}

void CheatDialog::ausfuehren() {
    if (cheatAusfuehren(k_.s, ui.Text1->text(), k_.host)) {
        accept();
    }
}

}  // namespace gastrolux
