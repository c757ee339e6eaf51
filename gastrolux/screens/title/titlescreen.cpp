#include "gastrolux/screens/title/titlescreen.h"

#include "gastrolux/screens/common/framedialog.h"
#include "gastrolux/screens/common/picturearea.h"
#include "gastrolux/screens/common/pictures.h"
#include "glanzknopf/pmbutton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

namespace gastrolux {

namespace {

constexpr int kKnopfX = (800 - 243) / 2;
constexpr int kKnopfY = 242;
constexpr int kKnopfAbstand = 46;
constexpr QPoint kRahmen{(800 - TitleScreen::kRahmenBreite) / 2, 556};

}  // namespace

TitleScreen::TitleScreen(const QString& ordner, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Titel"));
    setFixedSize(800, 600);
    hintergrund_ = ladeBild(ordner, QStringLiteral("title.png"), size(), QColor(40, 20, 12));

    const char* texte[6] = {"Neues Spiel", "Tutorial",  "Spiel laden",
                            "Hilfe",       "Impressum", "Beenden"};
    void (TitleScreen::*signale[6])() = {&TitleScreen::neuesSpiel, &TitleScreen::tutorial,
                                         &TitleScreen::spielLaden, &TitleScreen::hilfe,
                                         &TitleScreen::impressum,  &TitleScreen::beenden};
    for (int i = 0; i < 6; ++i) {
        auto* b = new Glanzknopf::pmbutton(this);
        b->setObjectName(QStringLiteral("Knopf%1").arg(i + 1));
        b->setCaption(QString::fromUtf8(texte[i]));
        b->move(kKnopfX, kKnopfY + i * kKnopfAbstand);
        connect(b, &Glanzknopf::pmbutton::Click, this, signale[i]);
        knoepfe_[i] = b;
    }

    warteText_ = new QLabel(this);
    warteText_->setObjectName(QStringLiteral("Label1"));
    warteText_->setGeometry(kRahmen.x(), kRahmen.y() - 30, kRahmenBreite, 24);
    warteText_->setAlignment(Qt::AlignCenter);
    warteText_->setFont(comicFont(11, true));
    QPalette p = warteText_->palette();
    p.setColor(QPalette::WindowText, kGelb);
    warteText_->setPalette(p);
    warteText_->hide();

    rahmen_ = new PictureArea(this, QStringLiteral("Image2"));
    const QImage rahmenBild = ladeBild(ordner, QStringLiteral("progressframe.png"),
                                       {kRahmenBreite, 16}, QColor(60, 40, 20));
    rahmen_->setGeometry(QRect(kRahmen, rahmenBild.size()));
    rahmen_->setBild(rahmenBild);
    rahmen_->hide();
    balken_ = new PictureArea(this, QStringLiteral("Image3"));
    const QImage balkenBild = ladeBild(ordner, QStringLiteral("progressbar.png"),
                                       {kRahmenBreite - 3, 12}, QColor(255, 190, 40));
    balken_->setGeometry(kRahmen.x() + 2,
                         kRahmen.y() + (rahmenBild.height() - balkenBild.height()) / 2, 1,
                         balkenBild.height());
    balken_->setBild(balkenBild);
    balken_->hide();
}

void TitleScreen::zeigeWarten(const QString& text) {
    for (auto* b : knoepfe_) {
        b->hide();
    }
    warteText_->setText(text);
    warteText_->show();
    rahmen_->show();
    balken_->setBreite(1);
    balken_->show();
    repaint();
    QCoreApplication::processEvents();
}

void TitleScreen::fortschritt(int k, double einheit) {
    balken_->setBreite(static_cast<int>(k * einheit));
    balken_->repaint();
    QCoreApplication::processEvents();
}

void TitleScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    bilderGlaetten(p);
    p.drawImage(0, 0, hintergrund_);
}

}  // namespace gastrolux
