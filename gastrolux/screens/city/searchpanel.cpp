/*
 * Lays the form over a backdrop and passes the button's click on as the panel's own signal.
 */
#include "gastrolux/screens/city/searchpanel.h"

#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/style.h"
#include "glanzknopf/pmbutton.h"

namespace gastrolux {

SearchPanel::SearchPanel(const QString& ordner, QWidget* parent) : QWidget(parent) {
    ui_ = std::make_unique<Ui::SearchPanel>();
    ui_->setupUi(this);
    genaueSchriften(this);
    setFixedSize(size());
    // The size must be final by now: the backdrop is made for it once and only drawn afterwards.
    hintergrund_ = panelHintergrund(ordner, size());
    connect(ui_->Suchen, &Glanzknopf::pmbutton::Click, this, &SearchPanel::suchen);
}

void SearchPanel::hinweisWeg() {
    ui_->Label12->hide();
}

void SearchPanel::paintEvent(QPaintEvent*) {
    maleHintergrund(this, hintergrund_);
}

}  // namespace gastrolux
