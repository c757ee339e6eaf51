#include "gastrolux/screens/common/namedialog.h"

#include "gastrolux/model/rules_property.h"
#include "glanzknopf/pmbutton.h"

namespace gastrolux {

NameDialog::NameDialog(Art art, QWidget* parent) : FrameDialog(parent, {520, 170}), art_(art) {
    ui_ = std::make_unique<Ui::NameDialog>();
    ui_->setupUi(this);
    genaueSchriften(this);
    const bool lager = art == Art::Lager;
    setObjectName(lager ? QStringLiteral("Form11") : QStringLiteral("Form3"));
    ui_->Label1->setVisible(!lager);
    ui_->Label2->setVisible(lager);
    // Typed or pasted, a name ends where the screens that show it end.
    ui_->Text1->setMaxLength(kMaxHausName);
    connect(ui_->OK, &Glanzknopf::pmbutton::Click, this, &QDialog::accept);
    if (lager) {
        // The warehouse's dialog has no "Abbrechen"; its row then centres "OK".
        delete ui_->Abbrechen;
        ui_->Abbrechen = nullptr;
    } else {
        connect(ui_->Abbrechen, &Glanzknopf::pmbutton::Click, this, &QDialog::reject);
    }
    // Enter in the field confirms, like "OK"; Esc cancels only where
    // "Abbrechen" does.
    setTasten(ui_->OK, ui_->Abbrechen);
}

void NameDialog::vorschlagen(const QString& vorschlag) {
    ui_->Text1->setText(vorschlag);
    ui_->Text1->selectAll();
    ui_->Text1->setFocus();
}

QString NameDialog::name() const {
    return ui_->Text1->text();
}

void NameDialog::reject() {
    if (art_ == Art::Restaurant) {
        FrameDialog::reject();
    }
}

}  // namespace gastrolux
