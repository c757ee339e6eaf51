// From the title screen into a running game: the title menu's commands, the
// new-game setup with its progress bar, loading from the title and the
// hand-over to the session and its main screen.
#pragma once

#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/random.h"
#include "gastrolux/screens/frame/mainwindow.h"
#include "gastrolux/screens/session/session.h"
#include "gastrolux/screens/title/titlescreen.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace gastrolux {

class ScreenFrame;
class Settings;

class GameStart : public QObject {
    Q_OBJECT

public:
    /// `einstellungen`: the player's settings for the game (kept by the
    /// caller); without them the game's defaults apply.
    GameStart(GameState& s, RandomSource& rnd, const QString& ordner, ScreenFrame& rahmen,
              Settings* einstellungen = nullptr);
    /// The frame goes before the session it shows.
    ~GameStart() override;

    TitleScreen* titel() const { return titel_; }
    /// The running game and its frame, once a game has started.
    Session* sitzung() const { return sitzung_.get(); }
    MainWindow* hauptfenster() const { return haupt_; }

    /// "Neues Spiel": sets the world up and shows the main screen with the welcome.
    void neuesSpiel();
    /// Sets the world up under the waiting label `text` and shows the main
    /// screen, with the welcome screen when `begruessen`. False when the game
    /// could not start (the program then ends).
    bool starteSpiel(const QString& text, bool begruessen);
    /// Starts the help program (tutorial: with the argument "t"); false when it cannot run.
    bool starteHilfe(bool tutorial);
    /// "Spiel laden": the load dialog over the title screen. A file is checked
    /// before the new game is set up, so a refused one leaves the player on the
    /// title screen.
    void ladenVomTitel();

    /// What ending the program does (tests replace it).
    std::function<void()> beenden;
    /// The platform's message box (tests replace it).
    std::function<void(const QString&)> hinweis;
    /// Where the title screen's load dialog looks for savegames and the
    /// running game saves them, its autosave included (tests replace it).
    QString spielstandOrdner;

    const QString& ordner() const { return ordner_; }

    /// The start-up failure message for a city view that could not be created.
    static QString startFehler(const QString& grund);

private:
    void zeigeImpressum();

    GameState& s_;
    RandomSource& rnd_;
    QString ordner_;
    ScreenFrame& rahmen_;
    Settings* einstellungen_;
    QPointer<TitleScreen> titel_;
    std::unique_ptr<Session> sitzung_;
    QPointer<MainWindow> haupt_;
};

}  // namespace gastrolux
