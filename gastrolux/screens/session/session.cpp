#include "gastrolux/screens/session/session.h"

#include "gastrolux/city/cityview.h"
#include "gastrolux/model/savegameplace.h"
#include "gastrolux/screens/common/messagebox.h"
#include "gastrolux/screens/common/settings.h"
#include "gastrolux/screens/common/soundplayer.h"
#include "gastrolux/screens/help/textviewer.h"
#include "gastrolux/screens/report/monthlyreportdialog.h"
#include "gastrolux/screens/session/autosave.h"
#include "gastrolux/screens/session/screenhost.h"
#include "gastrolux/sim/clock.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdlib>

namespace gastrolux {

Session::Session(GameState& s, RandomSource& rnd, const QString& ordner, Settings* einstellungen,
                 QObject* parent)
    : QObject(parent),
      s_(s),
      rnd_(rnd),
      ordner_(ordner),
      einstellungen_(einstellungen ? einstellungen : new Settings({}, this)),
      autosave_(std::make_unique<Autosave>()),
      spielstandOrdner_(savegame::spielstandOrdner(ordner)),
      timer2_(new QTimer(this)) {
    host_ = std::make_unique<ScreenHost>(*this);
    uhr_ = std::make_unique<Spieluhr>(s_, *host_, rnd_, bank_, bericht_);
    modal_ = std::make_unique<ModalRunner>(s_, *host_);
    aktualisierung_ = std::make_unique<Aktualisierung>();
    kontext_ = std::unique_ptr<ScreenContext>(
        new ScreenContext{s_, *host_, rnd_, bank_, *modal_, *aktualisierung_, ordner_});
    sounds_ = new SoundPlayer(ordner_, this);
    wendeAn();
    connect(einstellungen_, &Settings::geaendert, this, &Session::wendeAn);
    connect(autosave_.get(), &Autosave::fehlgeschlagen, this, &Session::status);
    beenden_ = [] {
        // Ends at once, without saving and without asking the other screens.
        std::_Exit(0);
    };
    timer2_->setObjectName(QStringLiteral("Timer2"));
    connect(timer2_, &QTimer::timeout, this, &Session::tick);
    connect(aktualisierung_.get(), &Aktualisierung::geaendert, this, [this](Bereich b) {
        if (b == Bereich::Tempo) {
            timer2_->setInterval(uhr_->tempo().intervall);
        }
    });
    // Money is announced like every other change.
    s_.setGeldListener([this](const QString&) { host_->geaendert(Bereich::Geld); });
}

Session::~Session() {
    // The state outlives the session; nothing may call back into it.
    s_.setGeldListener({});
}

void Session::wendeAn() {
    sounds_->setTon(einstellungen_->werte().ton);
    sounds_->setLautstaerke(einstellungen_->werte().lautstaerke);
}

void Session::zeigeIn(QWidget* fenster, CityView* stadt, QWidget* mittelHintergrund) {
    fenster_ = fenster;
    stadt_ = stadt;
    modal_->setStadt(stadt);
    meldungsBox_ = std::make_unique<MessageBox>(fenster, s_, *modal_, stadt, mittelHintergrund);
    // The report's charts read the history the state keeps.
    berichtFlow_ = std::make_unique<ReportFlow>(fenster, *modal_, bericht_, ordner_, s_);
    textFenster_ = new TextViewer(ordner_, fenster);
}

void Session::uhrStopp() {
    timer2_->stop();
}

void Session::uhrStart() {
    // A running clock keeps its countdown: QTimer::start would begin the day anew.
    if (!timer2_->isActive()) {
        timer2_->start(uhr_->tempo().intervall);
    }
}

bool Session::uhrLaeuft() const {
    return timer2_->isActive();
}

void Session::tick() {
    // A day never starts while a modal screen is still open.
    if (modal_->frei()) {
        uhr_->tick();
    }
}

void Session::zeigeMeldung(const QString& text) {
    meldungsBox_->zeige(text);
}

void Session::zeigeBericht() {
    berichtFlow_->zeigeBericht();
}

void Session::zeigeBerichtNachAbrechnung() {
    // The settlement has hidden the map: the content area must be repainted
    // without it before the report's backdrop is taken from the screen.
    QCoreApplication::processEvents();
    berichtFlow_->zeigeBericht();
    // The month is closed: what the player sees now is what a load brings
    // back (a day later, as after every load).
    if (einstellungen_->werte().autosave) {
        autosave_->speichere(s_, spielstandOrdner_);
    }
}

void Session::zeigeText(const TextAnfrage& anfrage, ModalArt art) {
    textFenster_->setAnfrage(anfrage);
    modal_->ausfuehren(*textFenster_, art);
}

void Session::stadtZeigen() {
    if (stadt_ && s_.Ansicht == Ansicht::Stadt) {
        stadt_->zeigen();
    }
}

void Session::beenden() {
    // The program ends without running a destructor, threads and all: an
    // autosave still on its way to the disk is finished first (one write at
    // most, a matter of milliseconds), so the savegame and its history end up
    // complete and from the same month, never one without the other.
    autosave_->abwarten();
    if (beenden_) {
        beenden_();
    }
}

}  // namespace gastrolux
