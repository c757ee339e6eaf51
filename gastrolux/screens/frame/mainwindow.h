// Form1, the frame of a running game: it lays out the menu strip, the top bar,
// the content area, the status line and the right-hand panel, shows what the
// session announces and navigates between the views.
#pragma once

#include "gastrolux/model/ansicht.h"
#include "gastrolux/model/host.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QTimer;

namespace gastrolux {

class CityPage;
class CityView;
class GameState;
class HousePanel;
class MenuStrip;
class NameDialog;
class PictureArea;
class SearchPanel;
class Session;
class TopBar;
class ViewScreen;
class WelcomeScreen;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    /// Builds the frame of `sitzung` with every screen hidden; the world comes
    /// with neuesSpiel().
    explicit MainWindow(Session& sitzung, QWidget* parent = nullptr);
    ~MainWindow() override;

    /// The new-game setup: fills the state, creates the city view and the
    /// remaining screens, reporting each step of the progress bar. False (with
    /// the city view's reason) when the city could not be created.
    bool neuesSpiel(const std::function<void(int k)>& fortschritt, QString& fehler);
    /// The first showing of a new game: the welcome screen with the clock held.
    void begruessen();

    /// A click on menu entry e (0..11, top to bottom).
    void menuKlick(int e);
    /// Every content screen is known here, so that the menu and HideAll reach
    /// it; a later one for the same view replaces the earlier.
    void registriere(ViewScreen* seite);

    /// How long a line of the session's stays in the status line.
    static constexpr int kMeldungMs = 10000;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void baueRahmen();
    void erzeugeDialoge();
    void erzeugeAnsichten();
    void registrierePanel(Seitenpanel p, QWidget* panel);
    void registriereFenster(QWidget* fenster);
    void bereichGeaendert(Bereich b);

    // --- navigation (navigation.cpp) ---------------------------------------
    /// Makes `a` the current view: HideAll, its panel, its title, its screen.
    void oeffneAnsicht(Ansicht a);
    void hideAll();
    /// The current branch changed: what the current view shows follows it.
    void changeF();
    /// After a menu choice: like changeF, but the city keeps its position.
    void changeF2();
    void folgeFiliale(bool nachMenue);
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
    /// F1 for the help button and a key of the top row for each menu entry
    /// (menuTaste); each does exactly what its click does.
    void richteTastenEin();
    void setzeStatus(const QString& text);
    /// A line of the session's (a failed autosave): it stays in the status
    /// line for kMeldungMs, coming back whenever a hover text has gone.
    void meldeStatus(const QString& text);

    Session& sitzung_;
    GameState& s_;
    std::unique_ptr<CityPage> stadtSeite_;
    std::array<ViewScreen*, kAnsichtenAnzahl> seiten_{};
    std::array<QWidget*, 5> panels_{};
    std::vector<QWidget*> fenster_;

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

    QString statusMeldung_;
    QTimer* statusHalt_ = nullptr;

    bool imStreifen_ = false;
    bool erstePoll_ = true;
};

}  // namespace gastrolux
