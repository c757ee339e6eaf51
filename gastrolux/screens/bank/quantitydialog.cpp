/*
 * Asks for a share quantity in a modal dialog and shows the matching cost while the player types.
 * The text box carries the result both ways: oeffne fills it from the caller's string and reads it
 * back after closing, whether the purchase was confirmed or cancelled.
 */
#include "gastrolux/screens/bank/quantitydialog.h"

#include "gastrolux/model/rules_stocks.h"
#include "gastrolux/screens/common/modal.h"
#include "gastrolux/screens/common/screencontext.h"
#include "glanzknopf/pmbutton.h"

#include "ui_quantitydialog.h"

namespace gastrolux {

QuantityDialog::QuantityDialog(ScreenContext& k, QWidget* parent)
    : FrameDialog(parent, QSize(380, 220)), k_(k), ui_(std::make_unique<Ui::QuantityDialog>()) {
    ui_->setupUi(this);
    setObjectName(QStringLiteral("Mengenwahl"));
    connect(ui_->Text1, &QLineEdit::textChanged, this, &QuantityDialog::zeigeKosten);
    connect(ui_->Command1, &Glanzknopf::pmbutton::Click, this, &QuantityDialog::kaufen);
    connect(ui_->Command2, &Glanzknopf::pmbutton::Click, this, &QuantityDialog::reject);
    setTasten(ui_->Command1, ui_->Command2);
}

QuantityDialog::~QuantityDialog() = default;

void QuantityDialog::oeffne(QString& mengeText, int firma) {
    // Set before the text, because setText can trigger zeigeKosten at once, which prices the
    // quantity for firma_.
    firma_ = firma;
    ui_->Text1->setText(mengeText);
    k_.modal.ausfuehren(*this);
    mengeText = ui_->Text1->text();
}

void QuantityDialog::reject() {
    // Replacing the text before closing is what tells oeffne's caller of the cancellation.
    ui_->Text1->setText(kAbbruchMenge);
    FrameDialog::reject();
}

void QuantityDialog::showEvent(QShowEvent* event) {
    FrameDialog::showEvent(event);
    // Needed although typing updates the cost: if the box already held the same text, setText
    // sends no signal, and the cost would still be that of the previous company.
    zeigeKosten();
    ui_->Text1->setFocus();
    ui_->Text1->selectAll();
}

void QuantityDialog::zeigeKosten() {
    ui_->Label2->setText(aktienKostenText(k_.s, firma_, ui_->Text1->text()));
}

void QuantityDialog::kaufen() {
    // A refused quantity leaves the dialog open with its text for correction.
    if (aktienDialogBestaetigen(ui_->Text1->text(), k_.host)) {
        accept();
    }
}

}  // namespace gastrolux
