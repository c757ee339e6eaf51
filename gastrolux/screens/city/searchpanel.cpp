#include "gastrolux/screens/city/searchpanel.h"

#include "gastrolux/screens/common/framedialog.h"
#include "gastrolux/screens/common/pictures.h"
#include "glanzknopf/pmbutton.h"

#include <QLabel>
#include <QPainter>

namespace gastrolux {

SearchPanel::SearchPanel(const QString& ordner, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SuchPanel"));
    setFixedSize(207, 600);
    hintergrund_ = ladeBild(ordner, QStringLiteral("rightpanel.png"), size(), QColor(30, 36, 66));
    hinweis_ = new QLabel(
        QStringLiteral("Als erstes müssen Sie ein Restaurant mieten. Um eines zu suchen und zu "
                       "mieten klicken Sie bitte auf 'Suchen':"),
        this);
    hinweis_->setObjectName(QStringLiteral("Label12"));
    hinweis_->setGeometry(16, 150, 150, 150);
    hinweis_->setWordWrap(true);
    hinweis_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    hinweis_->setFont(comicFont(10));
    QPalette p = hinweis_->palette();
    p.setColor(QPalette::WindowText, kGelb);
    hinweis_->setPalette(p);
    suchen_ = new Glanzknopf::pmbutton(this);
    suchen_->setObjectName(QStringLiteral("Suchen"));
    suchen_->setCaption(QStringLiteral("Suchen"));
    suchen_->move(kPanelKnopfX, 316);
    connect(suchen_, &Glanzknopf::pmbutton::Click, this, &SearchPanel::suchen);
}

void SearchPanel::hinweisWeg() {
    hinweis_->hide();
}

void SearchPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    bilderGlaetten(p);
    p.drawImage(0, 0, hintergrund_);
}

}  // namespace gastrolux
