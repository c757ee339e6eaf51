#include "gastrolux/screens/frame/topbar.h"

#include "gastrolux/screens/common/framedialog.h"
#include "gastrolux/screens/common/picturearea.h"
#include "gastrolux/screens/common/pictures.h"

#include <QLabel>
#include <QMouseEvent>

namespace gastrolux {

TopBar::TopBar(const QString& ordner, QWidget* parent) : QWidget(parent) {
    // Places, names, fonts and colours come from the form; the pictures match
    // the slots drawn into topbar.png.
    ui_ = std::make_unique<Ui::TopBar>();
    ui_->setupUi(this);
    hintergrund_ = ladeBild(ordner, QStringLiteral("topbar.png"), size(), QColor(34, 40, 70));
    // The plain arrows are part of the background picture; only the
    // highlighted ones are drawn over it.
    pfeilHover_[0] =
        ladeBild(ordner, QStringLiteral("branchleft_hi.png"), ui_->PfeilLinks->size(), kGelb);
    pfeilHover_[1] =
        ladeBild(ordner, QStringLiteral("branchright_hi.png"), ui_->PfeilRechts->size(), kGelb);

    for (QLabel* l : {ui_->Label1, ui_->DatumL2, ui_->Label11}) {
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    for (QLabel* l : {ui_->Geld, ui_->Label3, ui_->Label6}) {
        l->setMouseTracking(true);
        l->installEventFilter(this);
    }
    for (bool rechts : {false, true}) {
        PictureArea* a = pfeil(rechts);
        // A double click switches twice.
        for (auto signal : {&PictureArea::gedrueckt, &PictureArea::doppelklick}) {
            connect(a, signal, this, [this, rechts] { emit pfeilGedrueckt(rechts); });
        }
        connect(a, &PictureArea::bewegt, this, [this, rechts] { pfeilHover(rechts); });
    }

    ui_->Image9->setBild(ladeBild(ordner, QStringLiteral("speedframe.png"), ui_->Image9->size(),
                                  QColor(10, 12, 24)));
    const QSize balken(50, ui_->Image10->height());
    ui_->Image10->setBild(
        ladeBild(ordner, QStringLiteral("speedfill.png"), balken, QColor(255, 170, 30)));
    // The preview lies over the fill, so while the pointer is on the bar the
    // player sees the level a click would choose.
    ui_->Image11->setBild(
        ladeBild(ordner, QStringLiteral("speedpreview.png"), balken, QColor(255, 230, 140)));
    connect(ui_->Image12, &PictureArea::gedrueckt, this,
            [this](QPoint p) { emit tempoGeklickt(p.x()); });
    connect(ui_->Image12, &PictureArea::bewegt, this, [this](QPoint p) { ueberTempo(p.x()); });

    ui_->Image16->setBild(
        ladeBild(ordner, QStringLiteral("help.png"), ui_->Image16->size(), QColor(40, 80, 170)));
    connect(ui_->Image16, &PictureArea::gedrueckt, this, &TopBar::hilfeGedrueckt);
    connect(ui_->Image16, &PictureArea::bewegt, this, &TopBar::ueberHilfe);
    ui_->Image17->setBild(
        ladeBild(ordner, QStringLiteral("monat.png"), ui_->Image17->size(), QColor(150, 40, 30)));
    connect(ui_->Image17, &PictureArea::gedrueckt, this, &TopBar::monatBeenden);
    connect(ui_->Image17, &PictureArea::bewegt, this, &TopBar::ueberMonat);
    // The lit pictures lie over their buttons; clicks and moves go through
    // them to the buttons below.
    ui_->HilfeGlow->setBild(ladeBild(ordner, QStringLiteral("help_glow.png"),
                                     ui_->HilfeGlow->size(), QColor(255, 200, 60)));
    ui_->Image18->setBild(ladeBild(ordner, QStringLiteral("monat_glow.png"), ui_->Image18->size(),
                                   QColor(255, 200, 60)));
    for (PictureArea* a : {ui_->Image9, ui_->Image10, ui_->Image11, ui_->HilfeGlow, ui_->Image18}) {
        a->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    timer1_.setObjectName(QStringLiteral("Timer1"));
    // A step every few milliseconds: the slide takes about a tenth of a second,
    // quick but still seen.
    timer1_.setInterval(5);
    timer1_.setTimerType(Qt::PreciseTimer);
    connect(&timer1_, &QTimer::timeout, this, &TopBar::titelSchritt);
}

void TopBar::setGeld(const QString& text) {
    ui_->Geld->setText(text);
}
void TopBar::setFilialName(const QString& name) {
    // A name wider than its place keeps its beginning and ends in "…".
    ui_->Label3->setText(ui_->Label3->fontMetrics().elidedText(
        name, Qt::ElideRight, ui_->Label3->contentsRect().width()));
}
void TopBar::setDatum(const QString& text) {
    ui_->DatumL2->setText(text);
}

void TopBar::setTempo(const Tempo& t) {
    ui_->Image10->setBreite(t.fuellung);
    ui_->Label11->setText(t.beschriftung);
}

void TopBar::zeigeTitel(const QString& titel) {
    ui_->Label6->setText(titel);
    ui_->Label6->move(kTitelStart, ui_->Label6->y());
    timer1_.start();
}

void TopBar::titelSchritt() {
    ui_->Label6->move(ui_->Label6->x() - kTitelSchritt, ui_->Label6->y());
    if (ui_->Label6->x() < kTitelZiel) {
        timer1_.stop();
    }
}

void TopBar::glowsVerstecken() {
    knopfGlowsVerstecken();
    ui_->Image11->hide();
}

void TopBar::knopfGlowsVerstecken() {
    ui_->HilfeGlow->hide();
    ui_->Image18->hide();
}

bool TopBar::glowSichtbar() const {
    return hilfeGlowSichtbar() || monatGlowSichtbar();
}
bool TopBar::hilfeGlowSichtbar() const {
    return !ui_->HilfeGlow->isHidden();
}
bool TopBar::monatGlowSichtbar() const {
    return !ui_->Image18->isHidden();
}

void TopBar::pfeileNormal() {
    ui_->PfeilLinks->setBild({});
    ui_->PfeilRechts->setBild({});
}

void TopBar::pfeilHover(bool rechts) {
    pfeil(rechts)->setBild(pfeilHover_[rechts ? 1 : 0]);
    pfeil(!rechts)->setBild({});
}

void TopBar::ueberTempo(int x) {
    ui_->Image11->setBreite(tempoVorschau(x));
    ui_->Image11->show();
}

void TopBar::ueberHilfe() {
    ui_->HilfeGlow->show();
    ui_->Image18->hide();
    emit status(tr("Onlinehilfe starten"));
}

void TopBar::ueberMonat() {
    ui_->Image18->show();
    ui_->HilfeGlow->hide();
    emit status(tr("Monat beenden"));
}

void TopBar::ruheHover() {
    pfeileNormal();
    glowsVerstecken();
}

void TopBar::paintEvent(QPaintEvent*) {
    maleHintergrund(this, hintergrund_);
}

void TopBar::mouseMoveEvent(QMouseEvent*) {
    ruheHover();
}

bool TopBar::eventFilter(QObject* o, QEvent* e) {
    // Taken here: passed on, the bar below would reset more than it should.
    if (e->type() == QEvent::MouseMove) {
        if (o == ui_->Geld) {
            pfeileNormal();
        } else {
            ruheHover();
        }
        return true;
    }
    if (o == ui_->Label6 && e->type() == QEvent::MouseButtonPress) {
        ruheHover();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace gastrolux
