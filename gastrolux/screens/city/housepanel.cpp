/*
 * Shows one house on offer with its texts, lets the player page through the offers, and rents or
 * buys the house as a branch or a warehouse. angebote_ holds the offers and the chosen use, and
 * the tick boxes merely mirror it. A search or page turn yields a house number, which showHaus
 * turns into texts and a scroll of the map. Renting and buying both end in nachAktion, which
 * decides whether the city is shown again.
 */
#include "gastrolux/screens/city/housepanel.h"

#include "gastrolux/city/cityview.h"
#include "gastrolux/screens/city/searchpanel.h"
#include "gastrolux/screens/common/picturearea.h"
#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/screencontext.h"
#include "gastrolux/screens/common/style.h"
#include "glanzknopf/pmbutton.h"

#include <QMouseEvent>
#include <QPainter>

namespace gastrolux {

namespace {

// Each rectangle serves twice, as the size its pictures are loaded at and as the place of the
// clickable area.
constexpr QRect kPfeilLinks{40, 316, 40, 30};
constexpr QRect kPfeilRechts{100, 316, 40, 30};

QImage hakenBild(bool gesetzt) {
    QImage b(16, 16, QImage::Format_RGB32);
    b.fill(QColor(250, 244, 220));
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 50, 20), 1));
    // The half-pixel offset puts the one-pixel line on whole pixels: from 0.5 to 15.5 it covers
    // exactly pixels 0 and 15 of the 16, so the frame stays crisp.
    p.drawRect(QRectF(0.5, 0.5, 15, 15));
    if (gesetzt) {
        p.setPen(QPen(QColor(20, 110, 30), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(3.5, 8.5), QPointF(6.5, 12), QPointF(12.5, 4)}));
    }
    return b;
}

}  // namespace

HousePanel::HousePanel(ScreenContext& k, QWidget* parent)
    : QWidget(parent), s_(k.s), host_(k.host) {
    const QString& ordner = k.ordner;
    ui_ = std::make_unique<Ui::HousePanel>();
    ui_->setupUi(this);
    genaueSchriften(this);
    setFixedSize(size());
    // Moves over the bare panel must arrive without a pressed button, since they are what ends the
    // hover effects.
    setMouseTracking(true);
    hintergrund_ = panelHintergrund(ordner, size());
    // The first index is the side, 0 left and 1 right; the second is 0 for the resting and 1 for
    // the lit picture. A bool serves as either index below.
    pfeilBilder_[0][0] =
        ladeBild(ordner, QStringLiteral("arrowleft.png"), kPfeilLinks.size(), QColor(200, 150, 40));
    pfeilBilder_[0][1] =
        ladeBild(ordner, QStringLiteral("arrowleft_hi.png"), kPfeilLinks.size(), kGelb);
    pfeilBilder_[1][0] = ladeBild(ordner, QStringLiteral("arrowright.png"), kPfeilRechts.size(),
                                  QColor(200, 150, 40));
    pfeilBilder_[1][1] =
        ladeBild(ordner, QStringLiteral("arrowright_hi.png"), kPfeilRechts.size(), kGelb);
    hakenBilder_[0] = hakenBild(false);
    hakenBilder_[1] = hakenBild(true);

    filialHaken_ = new PictureArea(this, QStringLiteral("Image19"));
    filialHaken_->setGeometry(16, 237, 16, 16);
    lagerHaken_ = new PictureArea(this, QStringLiteral("Image20"));
    lagerHaken_->setGeometry(16, 265, 16, 16);
    // Here and in the handlers false stands for use as a branch and true for use as a warehouse.
    // Tick box and caption both lead to waehleNutzung.
    for (bool lager : {false, true}) {
        connect(haken(lager), &PictureArea::gedrueckt, this,
                [this, lager] { waehleNutzung(lager); });
        QLabel* l = nutzungLabel(lager);
        l->setMouseTracking(true);
        l->installEventFilter(this);
    }
    zeigeNutzung();

    pfeilLinks_ = new PictureArea(this, QStringLiteral("PfeilLinks"));
    pfeilLinks_->setGeometry(kPfeilLinks);
    pfeilRechts_ = new PictureArea(this, QStringLiteral("PfeilRechts"));
    pfeilRechts_->setGeometry(kPfeilRechts);
    for (bool rechts : {false, true}) {
        PictureArea* a = pfeil(rechts);
        a->setBild(pfeilBilder_[rechts][0]);
        // A double click pages twice.
        for (auto signal : {&PictureArea::gedrueckt, &PictureArea::doppelklick}) {
            connect(a, signal, this, [this, rechts] { blaettern(rechts); });
        }
        connect(a, &PictureArea::bewegt, this, [this, rechts] { pfeilHover(rechts); });
    }

    connect(ui_->Mieten, &Glanzknopf::pmbutton::Click, this, &HousePanel::mieten);
    connect(ui_->Kaufen, &Glanzknopf::pmbutton::Click, this, &HousePanel::kaufen);
}

QColor HousePanel::normalFarbe() const {
    return ui_->Label20->palette().color(QPalette::WindowText);
}

bool HousePanel::suchen() {
    // The qualified name is required: inside the class, plain suchen would mean this method. The
    // same goes for mieten and kaufen.
    const auto h = gastrolux::suchen(s_, angebote_, host_);
    // The ticks are redrawn even if nothing was found, so they agree with angebote_ whatever the
    // search left in it.
    zeigeNutzung();
    if (!h) {
        return false;
    }
    showHaus(*h);
    return true;
}

void HousePanel::blaettern(bool vorwaerts) {
    // An empty result leaves the house texts and the map position as they were.
    const auto h = blaettereAngebot(angebote_, vorwaerts, host_);
    zeigeNutzung();
    if (h) {
        showHaus(*h);
    }
}

void HousePanel::waehleNutzung(bool alsLager) {
    angebote_.alsLager = alsLager;
    zeigeNutzung();
    // Rent and purchase price are worded for the chosen use, so they must be written again; size
    // and customers stay.
    schreibePreise(alsLager);
}

void HousePanel::showHaus(int h) {
    // h is used as an index without a check, so callers must pass a valid house number. The false
    // asks for the prices as a branch.
    const HausTexte t = hausTexte(s_.Haeuser[h], false);
    groesse()->setText(t.groesse);
    kunden()->setText(t.kunden);
    miete()->setText(t.miete);
    kaufpreis()->setText(t.kaufpreis);
    // Without a city view only the texts change.
    if (stadt_) {
        stadt_->scrollZuHaus(h);
    }
}

void HousePanel::schreibePreise(bool alsLager) {
    const auto h = angebote_.haus();
    // With no current offer there is nothing to price, and the labels keep their texts.
    if (!h) {
        return;
    }
    const HausTexte t = hausTexte(s_.Haeuser[*h], alsLager);
    miete()->setText(t.miete);
    kaufpreis()->setText(t.kaufpreis);
}

void HousePanel::zeigeNutzung() {
    // Exactly one box is ticked: with alsLager false the branch gets picture 1 and the warehouse
    // picture 0, and the other way round when it is true.
    filialHaken_->setBild(hakenBilder_[angebote_.alsLager ? 0 : 1]);
    lagerHaken_->setBild(hakenBilder_[angebote_.alsLager ? 1 : 0]);
}

HausErgebnis HousePanel::mieten() {
    const HausErgebnis e = gastrolux::mieten(s_, angebote_, host_, dialoge_);
    nachAktion(e);
    return e;
}

HausErgebnis HousePanel::kaufen() {
    const HausErgebnis e = gastrolux::kaufen(s_, angebote_, host_, dialoge_);
    nachAktion(e);
    return e;
}

void HousePanel::nachAktion(HausErgebnis e) {
    switch (e) {
        case HausErgebnis::Abgelehnt:
            // A refusal leaves panel and city untouched, so the player can go on with the same
            // offer.
            return;
        case HausErgebnis::Abgebrochen:
            stadtZeigen();
            return;
        case HausErgebnis::FilialeEroeffnet:
        case HausErgebnis::LagerEroeffnet:
            // Sent before the city is shown, so a directly connected receiver can still change the
            // view, which stadtZeigen then checks.
            emit fertig();
            stadtZeigen();
            return;
    }
}

void HousePanel::stadtZeigen() {
    // The view is checked so that the city does not appear over another screen that has become
    // current.
    if (stadt_ && s_.Ansicht == Ansicht::Stadt) {
        stadt_->zeigen();
    }
}

// Both captions are set each time, so moving straight from one to the other leaves no stale
// highlight. pfeilHover treats the arrows the same way.
void HousePanel::labelHover(bool alsLager) {
    faerbe(nutzungLabel(alsLager), Qt::white);
    faerbe(nutzungLabel(!alsLager), QColor::fromRgba(s_.HoverFarbe));
}

void HousePanel::pfeilHover(bool rechts) {
    pfeil(rechts)->setBild(pfeilBilder_[rechts][1]);
    pfeil(!rechts)->setBild(pfeilBilder_[!rechts][0]);
}

void HousePanel::ruhe() {
    for (bool b : {false, true}) {
        faerbe(nutzungLabel(b), QColor::fromRgba(s_.HoverFarbe));
        pfeil(b)->setBild(pfeilBilder_[b][0]);
    }
}

void HousePanel::paintEvent(QPaintEvent*) {
    maleHintergrund(this, hintergrund_);
}

void HousePanel::mouseMoveEvent(QMouseEvent*) {
    ruhe();
}

bool HousePanel::eventFilter(QObject* o, QEvent* e) {
    for (bool lager : {false, true}) {
        if (o != nutzungLabel(lager)) {
            continue;
        }
        // Taken here: passed on, the panel below would undo the hover.
        if (e->type() == QEvent::MouseMove) {
            labelHover(lager);
            return true;
        }
        // The button is not examined, so a press with any mouse button chooses the use.
        if (e->type() == QEvent::MouseButtonPress) {
            waehleNutzung(lager);
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace gastrolux
