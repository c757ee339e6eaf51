// The messages list: filled from the report data on every showing.
#include "gastrolux/screens/report/messageslistdialog.h"

#include "glanzknopf/pmbutton.h"

#include <QListWidget>

namespace gastrolux {

MessagesListDialog::MessagesListDialog(const Monatsbericht& bericht, QWidget* parent)
    : FrameDialog(parent, kGroesse), bericht_(bericht) {
    ui_ = std::make_unique<Ui::MessagesListDialog>();
    ui_->setupUi(this);
    genaueSchriften(this);
    // The window's own blue shows through, so the list has no box of its own.
    ui_->List1->viewport()->setAutoFillBackground(false);
    connect(ui_->OK, &Glanzknopf::pmbutton::Click, this, &QDialog::accept);
    setTasten(ui_->OK, ui_->OK);
    fuelle();
}

void MessagesListDialog::fuelle() {
    ui_->List1->clear();
    ui_->List1->addItems(bericht_.meldungen);
}

QStringList MessagesListDialog::zeilen() const {
    QStringList z;
    for (int i = 0; i < ui_->List1->count(); ++i) {
        z << ui_->List1->item(i)->text();
    }
    return z;
}

void MessagesListDialog::reject() {
    accept();
}

void MessagesListDialog::showEvent(QShowEvent* event) {
    fuelle();
    FrameDialog::showEvent(event);
}

}  // namespace gastrolux
