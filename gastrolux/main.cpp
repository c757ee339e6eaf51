// The game program: picks the display, shows the title screen and runs the game.
#include "gastrolux/lang/sprache.h"
#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/random.h"
#include "gastrolux/screens/common/paths.h"
#include "gastrolux/screens/common/settings.h"
#include "gastrolux/screens/frame/display.h"
#include "gastrolux/screens/frame/screenframe.h"
#include "gastrolux/screens/start/gamestart.h"
#include "gastrolux/screens/title/firstpaint.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <chrono>

namespace {

// Taken before main() runs, once the program and its libraries are loaded.
const auto kStart = std::chrono::steady_clock::now();

}  // namespace

int main(int argc, char** argv) {
    // The player's settings choose the display before there is an application;
    // a switch on the command line wins for this run.
    gastrolux::Anzeige vorgabe;
    QString spracheEinstellung;
    {
        const gastrolux::Einstellungen e =
            gastrolux::Settings::lies(*gastrolux::Settings::desktopSpeicher());
        vorgabe.fenster = !e.vollbild;
        vorgabe.ganzzahlig = e.scharfePixel;
        spracheEinstellung = e.sprache;
    }
    gastrolux::Anzeige anzeige = gastrolux::richteAnzeigeEin(argc, argv, vorgabe);
    QApplication app(argc, argv);
    // The application has its own connection now.
    anzeige.halter.reset();
    // Names the player's data folder, where an installed game keeps its savegames.
    QApplication::setApplicationName(QStringLiteral("Gastrolux"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    // German unless the command line, the setting or the desktop asks for English.
    gastrolux::installiereSprache(
        gastrolux::waehleSprache(QCoreApplication::arguments(), spracheEinstellung,
                                 QLocale::system().uiLanguages()),
        gastrolux::programmOrdner());

    auto state = gastrolux::makeGameState();
    gastrolux::ClockRandom rnd;
    gastrolux::Settings einstellungen(gastrolux::Settings::desktopSpeicher());
    gastrolux::Einstellungen lauf = einstellungen.werte();
    lauf.vollbild = !anzeige.fenster;
    lauf.scharfePixel = anzeige.ganzzahlig;
    einstellungen.fuerDiesenLauf(lauf);
    gastrolux::ScreenFrame rahmen;
    rahmen.folge(einstellungen);
    gastrolux::GameStart start(*state, rnd, gastrolux::programmOrdner(), rahmen, &einstellungen);
    gastrolux::meldeErstesBild(start.titel(), kStart);
    // For looking at the running game: GASTROLUX_GRAB=/some/prefix saves what
    // the screen shows every three seconds as prefix-1.png, prefix-2.png, ...
    QTimer foto;
    const QString fotoPfad = qEnvironmentVariable("GASTROLUX_GRAB");
    if (!fotoPfad.isEmpty()) {
        QObject::connect(&foto, &QTimer::timeout, [fotoPfad, n = 0]() mutable {
            if (QScreen* s = QGuiApplication::primaryScreen()) {
                s->grabWindow(0).save(fotoPfad + QLatin1Char('-') + QString::number(++n) +
                                      QStringLiteral(".png"));
            }
        });
        foto.start(3000);
    }
    rahmen.vollbildZeigen(!anzeige.fenster);
    if (anzeige.zuKlein) {
        QMessageBox::information(&rahmen, QStringLiteral("Gastrolux"),
                                 gastrolux::aufloesungsMeldung());
    }
    return app.exec();
}
