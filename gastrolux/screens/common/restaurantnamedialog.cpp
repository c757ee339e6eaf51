/*
 * Lays out a label, a name field and two buttons at fixed pixels and maps them to accept or
 * reject. A caller proposes a name with vorschlagen, runs the dialog and reads name() once it was
 * accepted.
 */
#include "gastrolux/screens/common/restaurantnamedialog.h"

#include "gastrolux/screens/common/namefield.h"
#include "glanzknopf/pmbutton.h"

#include <QLineEdit>

namespace gastrolux {

RestaurantNameDialog::RestaurantNameDialog(QWidget* parent) : FrameDialog(parent, {520, 170}) {
    setObjectName(QStringLiteral("Form3"));
    text(QStringLiteral("Geben Sie einen Namen für ihr neues Restaurant an:"), {18, 16, 484, 28},
         11, true);
    feld_ = namensFeld(this, {18, 56, 484, 30});
    // Enter in the field confirms, like "OK"; "Abbrechen" is the only way out.
    connect(feld_, &QLineEdit::returnPressed, this, &QDialog::accept);
    connect(knopf(QStringLiteral("OK"), {14, 112}), &Glanzknopf::pmbutton::Click, this,
            &QDialog::accept);
    connect(knopf(QStringLiteral("Abbrechen"), {263, 112}), &Glanzknopf::pmbutton::Click, this,
            &QDialog::reject);
}

void RestaurantNameDialog::vorschlagen(const QString& vorschlag) {
    feld_->setText(vorschlag);
    // With the text selected and focused, the first key typed replaces the whole proposal.
    feld_->selectAll();
    feld_->setFocus();
}

// The text comes back as typed, neither trimmed nor checked, and is still there after a cancel.
QString RestaurantNameDialog::name() const {
    return feld_->text();
}

}  // namespace gastrolux
