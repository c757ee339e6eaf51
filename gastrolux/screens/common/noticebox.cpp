// The furnishing shop's notice that the money does not cover a purchase.
#include "gastrolux/screens/common/noticebox.h"

#include "glanzknopf/pmbutton.h"

namespace gastrolux {

NoticeBox::NoticeBox(QWidget* parent) : FrameDialog(parent, kGroesse) {
    ui_ = std::make_unique<Ui::NoticeBox>();
    ui_->setupUi(this);
    genaueSchriften(this);
    connect(ui_->OK, &Glanzknopf::pmbutton::Click, this, &QDialog::accept);
    // "OK" is its only way out, for either key.
    setTasten(ui_->OK, ui_->OK);
}

void NoticeBox::zeige() {
    // The clock keeps running: this notice is not run through the modal runner.
    exec();
}

void NoticeBox::reject() {
    accept();
}

}  // namespace gastrolux
