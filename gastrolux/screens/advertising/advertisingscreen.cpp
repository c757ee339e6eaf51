/*
 * Lets the player choose a kind of advertising and its target, then starts the campaign. The
 * choice lives in auswahl_: clicks caught by eventFilter and row changes in the list alter it
 * through the rule functions, and aktualisieren draws texts, picture, markers and list from it and
 * the game state. Hover effects are kept apart from that choice and change only fonts and colours.
 * A closed message box leads through a queued call to wiederAktiv, which prepares the selection
 * again before redrawing.
 */
#include "gastrolux/screens/advertising/advertisingscreen.h"

#include "gastrolux/screens/common/modal.h"
#include "gastrolux/screens/common/picturearea.h"
#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/screencontext.h"
#include "glanzknopf/pmbutton.h"

#include "ui_advertisingscreen.h"

#include <QMouseEvent>
#include <QPointer>

#include <algorithm>

namespace gastrolux {

AdvertisingScreen::AdvertisingScreen(ScreenContext& k, QWidget* parent)
    : ContentScreen(k, {Bereich::Werbung, Bereich::Filialen}, parent),
      ui_(std::make_unique<Ui::AdvertisingScreen>()) {
    ui_->setupUi(this);
    // Without tracking, Qt reports moves only while a button is held, and the hover colours would
    // not follow the mouse.
    setMouseTracking(true);
    hintergrund_ = ladeBild(k.ordner, QStringLiteral("werbung_bg.png"), size());
    markerAn_ = ladeBild(k.ordner, QStringLiteral("werbung_an.png"), {18, 18}, QColor(120, 30, 40));
    markerAus_ =
        ladeBild(k.ordner, QStringLiteral("werbung_aus.png"), {18, 18}, QColor(230, 220, 200));
    // The position in this array is the number of the kind throughout: Label3 stands at index 2,
    // gets werbung2.png, turns bold when d.gewaehlt is 2, and passes 2 to waehleWerbeart when
    // clicked.
    arten_ = {ui_->Label1, ui_->Label2, ui_->Label3, ui_->Label4,
              ui_->Label5, ui_->Label6, ui_->Label7, ui_->Label8};
    for (int i = 0; i < kWerbeartenAnzahl; ++i) {
        bilder_[i] = ladeBild(k.ordner, QStringLiteral("werbung%1.png").arg(i), {240, 160});
        arten_[i]->setMouseTracking(true);
        arten_[i]->installEventFilter(this);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->Image2, ui_->Label9, ui_->Image3,
                                                      ui_->Label10, ui_->List1, ui_->Image1}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    // No redraw is needed here, because the list already highlights the row the player picked.
    connect(ui_->List1, &QListWidget::currentRowChanged, this,
            [this](int zeile) { waehleWerbeFiliale(auswahl_, zeile); });
    connect(ui_->Command1, &Glanzknopf::pmbutton::Click, this,
            [this] { starteWerbekampagne(k_.s, auswahl_, k_.rnd, k_.host); });
    // Every message box leaves the screen to be activated again, the campaign's
    // own as well as the clock's. Queued: the list is refilled once the handler
    // that opened the box has ended, so that it still sees the player's choice.
    k.modal.nachSchliessen([screen = QPointer<AdvertisingScreen>(this)] {
        if (screen) {
            QMetaObject::invokeMethod(
                screen, [screen] { screen->wiederAktiv(); }, Qt::QueuedConnection);
        }
    });
}

AdvertisingScreen::~AdvertisingScreen() = default;

void AdvertisingScreen::zeigen() {
    // Comes before the base class shows the screen, so that whatever is drawn there already works
    // with the prepared selection.
    werbungAktiviert(auswahl_);
    ContentScreen::zeigen();
}

void AdvertisingScreen::aktualisieren() {
    const WerbeAnzeige d = werbeAnzeige(k_.s, auswahl_);
    for (int i = 0; i < kWerbeartenAnzahl; ++i) {
        arten_[i]->setText(d.arten[i]);
        // Working on a copy of the label's current font changes only the weight and keeps an
        // underline set by hovering.
        QFont f = arten_[i]->font();
        f.setBold(i == d.gewaehlt);
        arten_[i]->setFont(f);
    }
    // A negative number means no kind is chosen; the empty image then stands in for a picture.
    ui_->Image1->setBild(d.gewaehlt >= 0 ? bilder_[d.gewaehlt] : QImage());
    const bool eine = d.listeAktiv;
    ui_->Image2->setBild(eine ? markerAus_ : markerAn_);
    ui_->Image3->setBild(eine ? markerAn_ : markerAus_);
    {
        // Filling the list anew must not count as the player's choice.
        const QSignalBlocker stumm(ui_->List1);
        ui_->List1->clear();
        ui_->List1->addItems(d.filialen);
        ui_->List1->setCurrentRow(d.filiale);
        if (d.filiale < 0) {
            ui_->List1->clearSelection();
        }
    }
    ui_->List1->setEnabled(d.listeAktiv);
}

void AdvertisingScreen::wiederAktiv() {
    // The hook runs for boxes closed over other screens too. While hidden, this screen keeps its
    // selection as it is; zeigen prepares it at the next showing.
    if (isVisible()) {
        werbungAktiviert(auswahl_);
        aktualisieren();
    }
}

void AdvertisingScreen::paintEvent(QPaintEvent*) {
    maleHintergrund(this, hintergrund_);
}

// 0 lights Label9, 1 lights Label10, and -1 lights neither. The empty style sheet gives a caption
// its ordinary colour back, so at most one is white.
void AdvertisingScreen::faerbeZiele(int hell) {
    ui_->Label9->setStyleSheet(hell == 0 ? QStringLiteral("color: white;") : QString());
    ui_->Label10->setStyleSheet(hell == 1 ? QStringLiteral("color: white;") : QString());
}

// Marker and caption of an option share one number, so either can be hovered or clicked: Image3
// and Label10 both give 1. Other objects give -1.
int AdvertisingScreen::zielVon(QObject* o) const {
    if (o == ui_->Image2 || o == ui_->Label9) {
        return 0;
    }
    if (o == ui_->Image3 || o == ui_->Label10) {
        return 1;
    }
    return -1;
}

void AdvertisingScreen::mouseMoveEvent(QMouseEvent* event) {
    faerbeZiele(-1);
    ContentScreen::mouseMoveEvent(event);
}

bool AdvertisingScreen::eventFilter(QObject* o, QEvent* e) {
    const auto art = std::find(arten_.begin(), arten_.end(), o);
    const int ziel = zielVon(o);
    // The type test must stand first, since only a mouse event may be cast and asked for its
    // button.
    const bool links = e->type() == QEvent::MouseButtonPress &&
                       static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
    if (art != arten_.end()) {
        if (e->type() == QEvent::Enter) {
            // Entering one kind takes the underline from the others. Leaving is not handled, so
            // the last kind entered stays underlined.
            for (QLabel* l : arten_) {
                QFont f = l->font();
                f.setUnderline(l == *art);
                l->setFont(f);
            }
        } else if (links) {
            waehleWerbeart(auswahl_, static_cast<int>(art - arten_.begin()));
            aktualisieren();
            return true;
        }
    } else if (ziel >= 0) {
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
            faerbeZiele(ziel);
            // Passed on, the move would reach the screen below and undo the light.
            return true;
        }
        if (links) {
            waehleWerbeZiel(auswahl_, ziel == 0 ? WerbeZiel::AlleFilialen : WerbeZiel::EineFiliale);
            aktualisieren();
            // A click on the marker itself lights the chosen option's caption.
            faerbeZiele(ziel);
            return true;
        }
    } else if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
        // The list and the picture count as the rest of the screen.
        faerbeZiele(-1);
    }
    return ContentScreen::eventFilter(o, e);
}

}  // namespace gastrolux
