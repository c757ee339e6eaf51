// The messages list's layout and filling.
#include "gastrolux/screens/report/messageslistdialog.h"

#include "glanzknopf/pmbutton.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>

namespace gastrolux {
namespace {

constexpr int kTitelLinie = 44;

}  // namespace

MessagesListDialog::MessagesListDialog(const Monatsbericht& bericht, QWidget* parent)
    : FrameDialog(parent, kGroesse), bericht_(bericht) {
    QLabel* titel =
        text(QStringLiteral("Meldungen/ Tips"), QRect(2, 8, kGroesse.width() - 4, 30), 15.75, true);
    titel->setAlignment(Qt::AlignCenter);

    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("List1"));
    liste_->setGeometry(20, 56, kGroesse.width() - 40, 236);
    liste_->setFont(comicFont(9.75));
    liste_->setFrameShape(QFrame::NoFrame);
    liste_->setSelectionMode(QAbstractItemView::NoSelection);
    liste_->setFocusPolicy(Qt::NoFocus);
    liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The window's own blue shows through, so the list has no box of its own.
    QPalette pal = liste_->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Text, kGelb);
    liste_->setPalette(pal);
    liste_->viewport()->setAutoFillBackground(false);

    ok_ = knopf(QStringLiteral("OK"), QPoint((kGroesse.width() - 243) / 2, 306));
    ok_->setObjectName(QStringLiteral("OK"));
    connect(ok_, &Glanzknopf::pmbutton::Click, this, &QDialog::accept);
    fuelle();
}

void MessagesListDialog::fuelle() {
    liste_->clear();
    liste_->addItems(bericht_.meldungen);
}

QStringList MessagesListDialog::zeilen() const {
    QStringList z;
    for (int i = 0; i < liste_->count(); ++i) {
        z << liste_->item(i)->text();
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

void MessagesListDialog::paintEvent(QPaintEvent* event) {
    FrameDialog::paintEvent(event);
    QPainter p(this);
    p.setPen(QPen(kGelb, 1));
    p.drawLine(24, kTitelLinie, width() - 24, kTitelLinie);
}

}  // namespace gastrolux
