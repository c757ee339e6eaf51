// The furnishing shop's notice that the money does not cover a purchase.
#include "gastrolux/screens/common/noticebox.h"

#include "glanzknopf/pmbutton.h"

#include <QLabel>
#include <QPainter>

namespace gastrolux {
namespace {

constexpr int kTitelLinie = 34;

}  // namespace

NoticeBox::NoticeBox(QWidget* parent) : FrameDialog(parent, kGroesse) {
    QLabel* titel =
        text(QStringLiteral("Meldung"), QRect(2, 4, kGroesse.width() - 4, 28), 12, true);
    titel->setAlignment(Qt::AlignCenter);
    QLabel* hinweis = text(QStringLiteral("Sie haben zuwenig Geld!"),
                           QRect(20, 80, kGroesse.width() - 40, 60), 14.25);
    hinweis->setAlignment(Qt::AlignCenter);
    ok_ = knopf(QStringLiteral("OK"), QPoint((kGroesse.width() - 243) / 2, 190));
    ok_->setObjectName(QStringLiteral("OK"));
    connect(ok_, &Glanzknopf::pmbutton::Click, this, &QDialog::accept);
}

void NoticeBox::zeige() {
    exec();
}

void NoticeBox::reject() {
    accept();
}

void NoticeBox::paintEvent(QPaintEvent* event) {
    FrameDialog::paintEvent(event);
    QPainter p(this);
    p.setPen(QPen(kGelb, 1));
    p.drawLine(2, kTitelLinie, width() - 3, kTitelLinie);
}

}  // namespace gastrolux
