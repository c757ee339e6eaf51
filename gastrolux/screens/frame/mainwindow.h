// Form1, the frame of a running game: menu strip, top bar, content area,
// status line and right-hand panel, with the clock and the navigation.
#pragma once

#include "gastrolux/model/ansicht.h"
#include "gastrolux/model/bankvalues.h"
#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/random.h"
#include "gastrolux/screens/common/modal.h"
#include "gastrolux/screens/help/textviewer.h"
#include "gastrolux/sim/clock.h"
#include "gastrolux/sim/monthlyreport.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QLabel;

namespace gastrolux {

class Aktualisierung;
class CityPage;
class CityView;
struct ScreenContext;
class ViewScreen;
class CreditsScreen;
class HousePanel;
class MessageBox;
class ReportFlow;
class MenuStrip;
class PictureArea;
class NameDialog;
class ScreenHost;
class SearchPanel;
class SoundPlayer;
class TopBar;
class WelcomeScreen;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    /// Builds the frame with every screen hidden; the world comes with neuesSpiel().
    MainWindow(GameState& s, RandomSource& rnd, const QString& ordner, QWidget* parent = nullptr);
    ~MainWindow() override;

    /// The new-game setup: fills the state, creates the city view and the
    /// remaining screens, reporting each step of the progress bar. False (with
    /// the city view's reason) when the city could not be created.
    bool neuesSpiel(const std::function<void(int k)>& fortschritt, QString& fehler);
    /// The first showing of a new game: the welcome screen with the clock held.
    void begruessen();

    // --- navigation (navigation.cpp) ---------------------------------------
    /// A click on menu entry e (0..11, top to bottom).
    void menuKlick(int e);
    /// Makes `a` the current view: HideAll, its panel, its title, its screen.
    void oeffneAnsicht(Ansicht a);
    /// Every content screen, side panel and modeless window is known here, so
    /// that the menu and HideAll reach it.
    void registriere(ViewScreen* seite);
    void registrierePanel(Seitenpanel p, QWidget* panel);
    void registriereFenster(QWidget* fenster);
    ViewScreen* seite(Ansicht a) const { return seiten_[static_cast<size_t>(a)]; }
    void hideAll();
    /// The current branch changed: what the current view shows follows it.
    void changeF();
    /// After a menu choice: like changeF, but the city keeps its position.
    void changeF2();
    /// A branch arrow: the previous or next branch, wrapping around.
    void filialeWechseln(bool rechts);
    /// The current branch's name into the top bar.
    void zeigeFilialName();
    /// The pointer poll (Timer3) for a pointer at `p` on this screen. It runs
    /// on the pointer's own events (moves, entering and leaving any widget)
    /// instead of on a timer, so an untouched game sleeps between its days.
    void zeigerPoll(QPoint p);
    /// The help button: the current view's topic from the view table.
    void onlineHilfe();
    /// The in-game text viewer with the help, the tutorial or a topic, run
    /// modally as `art` says (the options screen shows help and tutorial here).
    void zeigeText(const TextAnfrage& anfrage, ModalArt art);

    // --- clock ---------------------------------------------------------------
    void uhrStopp();
    void uhrStart();
    bool uhrLaeuft() const;
    void tempoKlick(int x);
    void monatBeenden();
    /// "Bugetübersicht": the monthly report modally, the clock held around it.
    void zeigeBericht();
    /// The report right after a settlement (the clock is already stopped).
    void zeigeMonatsberichtNachAbrechnung();
    /// The game's message box.
    void zeigeMeldung(const QString& text);
    /// Runs every modal screen: the clock held, the city hidden and brought back.
    ModalRunner& modal() { return *modal_; }
    /// What every screen is built with.
    ScreenContext& kontext() { return *kontext_; }
    /// The one refresh path: the rules' `geaendert` calls arrive here.
    Aktualisierung& aktualisierung() { return *aktualisierung_; }

    /// What "end the program at once" does (tests replace it).
    void setBeendenAktion(std::function<void()> aktion) { beenden_ = std::move(aktion); }
    void beenden();

    GameState& state() { return s_; }
    ScreenHost& host() { return *host_; }
    const QString& ordner() const { return ordner_; }
    Spieluhr& uhr() { return *uhr_; }
    Monatsbericht& bericht() { return bericht_; }
    BankWerte& bank() { return bank_; }
    QTimer& timer2() { return timer2_; }
    MenuStrip* menuStrip() const { return menu_; }
    TopBar* topBar() const { return top_; }
    QLabel* status() const { return status_; }
    SearchPanel* suchPanel() const { return such_; }
    HousePanel* hausPanel() const { return haus_; }
    CityView* stadt() const { return stadt_; }
    PictureArea* mittelHintergrund() const { return mitte_; }
    QWidget* leereAnsicht() const { return leer_; }
    NameDialog* restaurantDialog() const { return form3_; }
    NameDialog* lagerDialog() const { return form11_; }
    WelcomeScreen* willkommen() const { return willkommen_; }
    SoundPlayer* sounds() const { return sounds_; }
    MessageBox* meldungsBox() const { return meldungsBox_.get(); }
    ReportFlow* berichtFlow() const { return berichtFlow_.get(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void baueRahmen();
    void erzeugeDialoge();
    void erzeugeAnsichten();
    void tick();
    void stadtZeigen();
    void setzeStatus(const QString& text);
    void folgeFiliale(bool nachMenue);

    GameState& s_;
    RandomSource& rnd_;
    QString ordner_;
    BankWerte bank_;
    Monatsbericht bericht_;
    std::unique_ptr<ScreenHost> host_;
    std::unique_ptr<Spieluhr> uhr_;
    std::function<void()> beenden_;
    std::unique_ptr<MessageBox> meldungsBox_;
    std::unique_ptr<ReportFlow> berichtFlow_;
    std::unique_ptr<ModalRunner> modal_;
    std::unique_ptr<Aktualisierung> aktualisierung_;
    std::unique_ptr<ScreenContext> kontext_;
    std::unique_ptr<CityPage> stadtSeite_;
    std::array<ViewScreen*, kAnsichtenAnzahl> seiten_{};
    std::array<QWidget*, 5> panels_{};
    std::vector<QWidget*> fenster_;

    SoundPlayer* sounds_ = nullptr;
    MenuStrip* menu_ = nullptr;
    TopBar* top_ = nullptr;
    PictureArea* unten_ = nullptr;
    QLabel* status_ = nullptr;
    PictureArea* mitte_ = nullptr;
    QWidget* leer_ = nullptr;
    CityView* stadt_ = nullptr;
    QWidget* rechts_ = nullptr;
    SearchPanel* such_ = nullptr;
    HousePanel* haus_ = nullptr;
    NameDialog* form3_ = nullptr;
    NameDialog* form11_ = nullptr;
    WelcomeScreen* willkommen_ = nullptr;
    TextViewer* textFenster_ = nullptr;

    QTimer timer2_;  ///< the game clock: one tick per game day
    bool imStreifen_ = false;
    bool erstePoll_ = true;
};

}  // namespace gastrolux
