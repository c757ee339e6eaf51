// The running game: the state with its random source, the clock Timer2, the
// rules' host, the bank values and the monthly report with its flow, the
// message box, the modal runner and the refresh signal. Title, options and the
// load flow talk to this object; the main window only lays out its regions and
// shows what the session announces.
#pragma once

#include "gastrolux/model/bankvalues.h"
#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/random.h"
#include "gastrolux/screens/common/modal.h"
#include "gastrolux/screens/common/screencontext.h"
#include "gastrolux/sim/monthlyreport.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QTimer;
class QWidget;

namespace gastrolux {

class CityView;
class MessageBox;
class ReportFlow;
class Autosave;
class ScreenHost;
class Settings;
class SoundPlayer;
class Spieluhr;
class TextViewer;
struct TextAnfrage;

class Session : public QObject {
    Q_OBJECT

public:
    /// A session on the state `s` (kept by whoever created it, for the whole
    /// run), applying the player's `einstellungen` (kept likewise); without
    /// them the game's defaults apply, held in memory only.
    Session(GameState& s, RandomSource& rnd, const QString& ordner,
            Settings* einstellungen = nullptr, QObject* parent = nullptr);
    ~Session() override;

    GameState& state() { return s_; }
    RandomSource& rnd() { return rnd_; }
    const QString& ordner() const { return ordner_; }
    ScreenHost& host() { return *host_; }
    Spieluhr& uhr() { return *uhr_; }
    BankWerte& bank() { return bank_; }
    Monatsbericht& bericht() { return bericht_; }
    ModalRunner& modal() { return *modal_; }
    Aktualisierung& aktualisierung() { return *aktualisierung_; }
    /// What every screen is built with.
    ScreenContext& kontext() { return *kontext_; }
    SoundPlayer& sounds() { return *sounds_; }
    Settings& einstellungen() { return *einstellungen_; }
    Autosave& autosave() { return *autosave_; }

    /// The folder the game's savegames go to, its autosave included.
    const QString& spielstandOrdner() const { return spielstandOrdner_; }
    void setSpielstandOrdner(const QString& ordner) { spielstandOrdner_ = ordner; }

    /// The frame's widgets that the session's dialogs stand over: the window
    /// (parent of every dialog), the city view and the centre backdrop. Set once,
    /// by the frame, before the first dialog.
    void zeigeIn(QWidget* fenster, CityView* stadt, QWidget* mittelHintergrund);
    QWidget* fenster() const { return fenster_; }
    CityView* stadt() const { return stadt_; }

    // --- the game clock Timer2 -------------------------------------------------
    void uhrStopp();
    /// Starts a stopped clock; a running one keeps its countdown.
    void uhrStart();
    bool uhrLaeuft() const;

    // --- what the rules and the screens ask for --------------------------------
    /// The game's message box; returns when "OK" was pressed.
    void zeigeMeldung(const QString& text);
    /// "Bugetübersicht": the monthly report modally, the clock held around it.
    void zeigeBericht();
    /// The report right after a settlement (the clock is already stopped);
    /// once it is closed, the autosave when it is switched on.
    void zeigeBerichtNachAbrechnung();
    /// The in-game text viewer with the help, the tutorial or a topic.
    void zeigeText(const TextAnfrage& anfrage, ModalArt art);
    /// The city view again, if the city is the current view.
    void stadtZeigen();
    /// One line in the status line, for what must not stop play with a box.
    void zeigeStatus(const QString& text) { emit status(text); }

    /// What "end the program at once" does (tests replace it).
    void setBeendenAktion(std::function<void()> aktion) { beenden_ = std::move(aktion); }
    /// Ends the program once an autosave under way is on the disk.
    void beenden();

signals:
    /// A line for the frame's status line (a failed autosave).
    void status(const QString& text);

private:
    void wendeAn();

    void tick();

    GameState& s_;
    RandomSource& rnd_;
    QString ordner_;
    BankWerte bank_;
    Monatsbericht bericht_;
    std::unique_ptr<ScreenHost> host_;
    std::unique_ptr<Spieluhr> uhr_;
    std::unique_ptr<ModalRunner> modal_;
    std::unique_ptr<Aktualisierung> aktualisierung_;
    std::unique_ptr<ScreenContext> kontext_;
    std::unique_ptr<MessageBox> meldungsBox_;
    std::unique_ptr<ReportFlow> berichtFlow_;
    SoundPlayer* sounds_ = nullptr;
    Settings* einstellungen_ = nullptr;
    std::unique_ptr<Autosave> autosave_;
    QString spielstandOrdner_;
    // The frame's widgets: the frame is closed before its session.
    QWidget* fenster_ = nullptr;
    CityView* stadt_ = nullptr;
    TextViewer* textFenster_ = nullptr;
    std::function<void()> beenden_;
    QTimer* timer2_;  ///< the game clock "Timer2": one tick per game day
};

}  // namespace gastrolux
