/*
 * Builds the warehouse name dialog, whose field and single button both lead to accept. A caller
 * proposes a name with vorschlagen before running it and reads name() afterwards.
 */
#include "gastrolux/screens/common/warehousenamedialog.h"

#include "gastrolux/screens/common/namefield.h"
#include "glanzknopf/pmbutton.h"

#include <QLineEdit>

namespace gastrolux {

WarehouseNameDialog::WarehouseNameDialog(QWidget* parent) : FrameDialog(parent, {520, 170}) {
    setObjectName(QStringLiteral("Form11"));
    text(QStringLiteral("Geben Sie einen Namen für das neue Lager ein:"), {18, 16, 484, 28}, 11,
         true);
    feld_ = namensFeld(this, {18, 56, 484, 30});
    // Enter confirms like "OK"; since reject() does nothing here, Esc does not close the dialog.
    connect(feld_, &QLineEdit::returnPressed, this, &QDialog::accept);
    connect(knopf(QStringLiteral("OK"), {138, 112}), &Glanzknopf::pmbutton::Click, this,
            &QDialog::accept);
}

void WarehouseNameDialog::vorschlagen(const QString& vorschlag) {
    feld_->setText(vorschlag);
    feld_->selectAll();
    feld_->setFocus();
}

// May be empty, as nothing checks the text on accept.
QString WarehouseNameDialog::name() const {
    return feld_->text();
}

}  // namespace gastrolux
