#include "gastrolux/screens/frame/topbar.h"

#include "gastrolux/screens/common/picturearea.h"
#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/style.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace gastrolux {

namespace {

// Places inside the bar, matching the slots drawn into topbar.png.
constexpr QRect kGeld{36, 10, 92, 24};
constexpr QRect kDollar{130, 10, 16, 24};
constexpr QRect kPfeilLinks{161, 11, 22, 22};
constexpr QRect kPfeilRechts{299, 11, 22, 22};
constexpr QRect kFilialName{186, 10, 110, 24};
constexpr QPoint kTempoRahmen{336, 12};
constexpr QRect kTempoText{330, 28, 56, 14};
constexpr QRect kHilfe{436, 7, 32, 30};
constexpr QRect kMonat{474, 7, 80, 30};
constexpr QRect kDatum{38, 50, 164, 24};
constexpr int kTitelY = 50;
constexpr QSize kTitelGroesse{200, 24};

}  // namespace

TopBar::TopBar(const QString& ordner, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TopBar"));
    setFixedSize(560, 89);
    setMouseTracking(true);
    hintergrund_ = ladeBild(ordner, QStringLiteral("topbar.png"), size(), QColor(34, 40, 70));
    // The plain arrows are part of the background picture; only the
    // highlighted ones are drawn over it.
    pfeilHover_[0] =
        ladeBild(ordner, QStringLiteral("branchleft_hi.png"), kPfeilLinks.size(), kGelb);
    pfeilHover_[1] =
        ladeBild(ordner, QStringLiteral("branchright_hi.png"), kPfeilRechts.size(), kGelb);

    geld_ = label(QStringLiteral("Geld"), kGeld, 12, true, Qt::AlignRight | Qt::AlignVCenter);
    dollar_ = label(QStringLiteral("Label1"), kDollar, 12, true, Qt::AlignLeft | Qt::AlignVCenter);
    dollar_->setText(QStringLiteral("$"));
    datumL2_ = label(QStringLiteral("DatumL2"), kDatum, 11, true, Qt::AlignCenter);
    label3_ = label(QStringLiteral("Label3"), kFilialName, 9, true, Qt::AlignCenter);
    label11_ = label(QStringLiteral("Label11"), kTempoText, 7, false, Qt::AlignCenter);
    label6_ = label(QStringLiteral("Label6"), QRect(QPoint(kTitelStart, kTitelY), kTitelGroesse),
                    13, true, Qt::AlignLeft | Qt::AlignVCenter);
    faerbe(label6_, QColor(255, 240, 200));
    for (QLabel* l : {dollar_, datumL2_, label11_}) {
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    for (QLabel* l : {geld_, label3_, label6_}) {
        l->setMouseTracking(true);
        l->installEventFilter(this);
    }

    pfeilLinks_ = new PictureArea(this, QStringLiteral("PfeilLinks"));
    pfeilLinks_->setGeometry(kPfeilLinks);
    pfeilRechts_ = new PictureArea(this, QStringLiteral("PfeilRechts"));
    pfeilRechts_->setGeometry(kPfeilRechts);
    for (bool rechts : {false, true}) {
        PictureArea* a = pfeil(rechts);
        connect(a, &PictureArea::gedrueckt, this, [this, rechts] { emit pfeilGedrueckt(rechts); });
        connect(a, &PictureArea::bewegt, this, [this, rechts] { pfeilHover(rechts); });
    }

    const QImage rahmen =
        ladeBild(ordner, QStringLiteral("speedframe.png"), {43, 12}, QColor(10, 12, 24));
    tempoRahmen_ = new PictureArea(this, QStringLiteral("Image9"));
    tempoRahmen_->setGeometry(QRect(kTempoRahmen, rahmen.size()));
    tempoRahmen_->setBild(rahmen);
    tempoRahmen_->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QImage fuellBild =
        ladeBild(ordner, QStringLiteral("speedfill.png"), {50, 12}, QColor(255, 170, 30));
    const QImage vorschauBild =
        ladeBild(ordner, QStringLiteral("speedpreview.png"), {50, 12}, QColor(255, 230, 140));
    image11_ = new PictureArea(this, QStringLiteral("Image11"));
    image11_->setGeometry(QRect(kTempoRahmen, QSize(0, fuellBild.height())));
    image11_->setBild(vorschauBild);
    image11_->hide();
    image10_ = new PictureArea(this, QStringLiteral("Image10"));
    image10_->setGeometry(QRect(kTempoRahmen, QSize(30, fuellBild.height())));
    image10_->setBild(fuellBild);
    // The preview lies over the fill, so while the pointer is on the bar the
    // player sees the level a click would choose.
    image11_->raise();
    image12_ = new PictureArea(this, QStringLiteral("Image12"));
    image12_->setGeometry(QRect(kTempoRahmen - QPoint(0, 2), QSize(43, fuellBild.height() + 4)));
    connect(image12_, &PictureArea::gedrueckt, this,
            [this](QPoint p) { emit tempoGeklickt(p.x()); });
    connect(image12_, &PictureArea::bewegt, this, [this](QPoint p) { ueberTempo(p.x()); });
    for (PictureArea* a : {image10_, image11_}) {
        a->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    hilfe_ = new PictureArea(this, QStringLiteral("Image16"));
    hilfe_->setGeometry(kHilfe);
    hilfe_->setBild(
        ladeBild(ordner, QStringLiteral("help.png"), kHilfe.size(), QColor(40, 80, 170)));
    connect(hilfe_, &PictureArea::gedrueckt, this, &TopBar::hilfeGedrueckt);
    connect(hilfe_, &PictureArea::bewegt, this, &TopBar::ueberHilfe);
    hilfeGlow_ = glow(QStringLiteral("HilfeGlow"), QStringLiteral("help_glow.png"), kHilfe, ordner);

    image17_ = new PictureArea(this, QStringLiteral("Image17"));
    image17_->setGeometry(kMonat);
    image17_->setBild(
        ladeBild(ordner, QStringLiteral("monat.png"), kMonat.size(), QColor(150, 40, 30)));
    connect(image17_, &PictureArea::gedrueckt, this, &TopBar::monatBeenden);
    connect(image17_, &PictureArea::bewegt, this, &TopBar::ueberMonat);
    image17Glow_ =
        glow(QStringLiteral("Image18"), QStringLiteral("monat_glow.png"), kMonat, ordner);

    timer1_.setObjectName(QStringLiteral("Timer1"));
    // A step every few milliseconds: the slide takes about a tenth of a second,
    // quick but still seen.
    timer1_.setInterval(5);
    timer1_.setTimerType(Qt::PreciseTimer);
    connect(&timer1_, &QTimer::timeout, this, &TopBar::titelSchritt);
}

QLabel* TopBar::label(const QString& name, const QRect& r, int punkte, bool fett, Qt::Alignment a) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setGeometry(r);
    l->setFont(comicFont(punkte, fett));
    l->setAlignment(a);
    faerbe(l, kGelb);
    return l;
}

PictureArea* TopBar::glow(const QString& name, const QString& bild, const QRect& r,
                          const QString& ordner) {
    // The lit picture lies over its button; clicks and moves go through it to
    // the button below.
    auto* g = new PictureArea(this, name);
    g->setGeometry(r);
    g->setBild(ladeBild(ordner, bild, r.size(), QColor(255, 200, 60)));
    g->setAttribute(Qt::WA_TransparentForMouseEvents);
    g->hide();
    return g;
}

void TopBar::setGeld(const QString& text) {
    geld_->setText(text);
}
void TopBar::setFilialName(const QString& name) {
    label3_->setText(name);
}
void TopBar::setDatum(const QString& text) {
    datumL2_->setText(text);
}

void TopBar::setTempo(const Tempo& t) {
    image10_->setBreite(t.fuellung);
    label11_->setText(t.beschriftung);
}

void TopBar::zeigeTitel(const QString& titel) {
    label6_->setText(titel);
    label6_->move(kTitelStart, kTitelY);
    timer1_.start();
}

void TopBar::titelSchritt() {
    label6_->move(label6_->x() - kTitelSchritt, kTitelY);
    if (label6_->x() < kTitelZiel) {
        timer1_.stop();
    }
}

void TopBar::versteckeGlows() {
    versteckeKnopfGlows();
    image11_->hide();
}

void TopBar::versteckeKnopfGlows() {
    hilfeGlow_->hide();
    image17Glow_->hide();
}

bool TopBar::glowSichtbar() const {
    return hilfeGlowSichtbar() || monatGlowSichtbar();
}
bool TopBar::hilfeGlowSichtbar() const {
    return !hilfeGlow_->isHidden();
}
bool TopBar::monatGlowSichtbar() const {
    return !image17Glow_->isHidden();
}

void TopBar::pfeileNormal() {
    pfeilLinks_->setBild({});
    pfeilRechts_->setBild({});
}

void TopBar::pfeilHover(bool rechts) {
    pfeil(rechts)->setBild(pfeilHover_[rechts ? 1 : 0]);
    pfeil(!rechts)->setBild({});
}

void TopBar::ueberTempo(int x) {
    image11_->setBreite(tempoVorschau(x));
    image11_->show();
}

void TopBar::ueberHilfe() {
    hilfeGlow_->show();
    image17Glow_->hide();
    emit status(QStringLiteral("Onlinehilfe starten"));
}

void TopBar::ueberMonat() {
    image17Glow_->show();
    hilfeGlow_->hide();
    emit status(QStringLiteral("Monat beenden"));
}

void TopBar::ruheHover() {
    pfeileNormal();
    versteckeGlows();
}

void TopBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, hintergrund_);
}

void TopBar::mouseMoveEvent(QMouseEvent*) {
    ruheHover();
}

bool TopBar::eventFilter(QObject* o, QEvent* e) {
    // Taken here: passed on, the bar below would reset more than it should.
    if (e->type() == QEvent::MouseMove) {
        if (o == geld_) {
            pfeileNormal();
        } else {
            ruheHover();
        }
        return true;
    }
    if (o == label6_ && e->type() == QEvent::MouseButtonPress) {
        ruheHover();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace gastrolux
