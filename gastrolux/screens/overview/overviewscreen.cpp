#include "gastrolux/screens/overview/overviewscreen.h"

#include "gastrolux/model/rules_overview.h"
#include "gastrolux/screens/business/look.h"
#include "gastrolux/screens/business/valuebar.h"
#include "gastrolux/screens/common/modal.h"
#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/screencontext.h"

#include "glanzknopf/pmbutton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

namespace gastrolux {

OverviewScreen::OverviewScreen(ScreenContext& k, QWidget* parent)
    // Only a purchase redraws the open screen. What else changes meanwhile (a
    // settlement's values above all) shows on the next branch switch or showing.
    : ContentScreen(k, {Bereich::Filialen}, parent) {
    ui_ = std::make_unique<Ui::Form16>();
    ui_->setupUi(this);
    setGeometry(kFlaeche);
    hintergrund_ = geschaeftsHintergrund(k_.ordner);
    const QImage banner = bannerBild(k_.ordner);
    ui_->Banner1->setBild(banner);
    ui_->Banner2->setBild(banner);
    const QImage balken = balkenBild(k_.ordner);
    for (ValueBar* b : {ui_->Balken0, ui_->Balken1, ui_->Balken2, ui_->Balken3}) {
        b->setBild(balken);
    }
    connect(ui_->NachtraeglichKaufen, &Glanzknopf::pmbutton::Click, this, &OverviewScreen::kaufen);
    // A press anywhere in the game's window tells which screen the player works in.
    qApp->installEventFilter(this);
    // When a modal screen closes, the screen under it is active again.
    k.modal.nachSchliessen([screen = QPointer<OverviewScreen>(this)] {
        if (screen && screen->aktiv_ && screen->isVisible()) {
            screen->aktivieren();
        }
    });
}

void OverviewScreen::zeigen() {
    aktivieren();
    aktiv_ = true;
    ContentScreen::zeigen();
}

void OverviewScreen::aktivieren() {
    uebersichtAktivieren(k_.s);
}

void OverviewScreen::hideEvent(QHideEvent* event) {
    aktiv_ = false;
    ContentScreen::hideEvent(event);
}

bool OverviewScreen::eventFilter(QObject* o, QEvent* e) {
    if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) &&
        o->isWidgetType() && static_cast<QWidget*>(o)->window() == window()) {
        // The same press also travels up to the parents; its place decides.
        const QPointF wo = static_cast<QMouseEvent*>(e)->globalPosition();
        const bool hier = isVisible() && rect().contains(mapFromGlobal(wo).toPoint());
        if (hier && !aktiv_) {
            aktivieren();
        }
        aktiv_ = hier;
    }
    return ContentScreen::eventFilter(o, e);
}

void OverviewScreen::aktualisieren() {
    const UebersichtDaten d = uebersichtDaten(k_.s);
    ui_->Ueberschrift1->setText(d.ueberschrift);
    ui_->MieteL->setText(d.miete);
    ui_->NachtraeglichKaufen->setVisible(d.nachtraeglichKaufen);
    ui_->KaufpreisL->setText(d.kaufpreis);
    ui_->BedienungenL->setText(d.bedienungen);
    ui_->KoecheL->setText(d.koeche);
    ui_->AushilfenL->setText(d.aushilfen);
    ui_->LagerL->setText(d.lager);
    ui_->Ueberschrift2->setText(d.zufriedenheitUeberschrift);
    ui_->Balken0->setWert(d.personal.breite, d.personal.wert);
    ui_->Balken1->setWert(d.einrichtung.breite, d.einrichtung.wert);
    ui_->Balken2->setWert(d.preise.breite, d.preise.wert);
    ui_->Balken3->setWert(d.gesamt.breite, d.gesamt.wert);
    ui_->Gaeste->setText(d.gaeste);
    ui_->Einnahmen->setText(d.einnahmen);
}

void OverviewScreen::kaufen() {
    nachtraeglichKaufen(k_.s, k_.host);
}

void OverviewScreen::paintEvent(QPaintEvent*) {
    maleHintergrund(this, hintergrund_);
}

}  // namespace gastrolux
