#include "gastrolux/screens/city/searchpanel.h"

#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/style.h"
#include "glanzknopf/pmbutton.h"

#include <QPainter>

namespace gastrolux {

SearchPanel::SearchPanel(const QString& ordner, QWidget* parent) : QWidget(parent) {
    ui_.setupUi(this);
    genaueSchriften(this);
    setFixedSize(size());
    hintergrund_ = ladeBild(ordner, QStringLiteral("rightpanel.png"), size(), QColor(30, 36, 66));
    connect(ui_.Suchen, &Glanzknopf::pmbutton::Click, this, &SearchPanel::suchen);
}

void SearchPanel::hinweisWeg() {
    ui_.Label12->hide();
}

void SearchPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    bilderGlaetten(p);
    p.drawImage(0, 0, hintergrund_);
}

}  // namespace gastrolux
