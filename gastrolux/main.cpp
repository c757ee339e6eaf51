// The game program: picks the display, shows the title screen and runs the game.
#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/random.h"
#include "gastrolux/screens/display.h"
#include "gastrolux/screens/gamestart.h"
#include "gastrolux/screens/paths.h"
#include "gastrolux/screens/screenframe.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>

int main(int argc, char** argv) {
    const gastrolux::Anzeige anzeige = gastrolux::richteAnzeigeEin(argc, argv);
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));

    auto state = gastrolux::makeGameState();
    gastrolux::ClockRandom rnd;
    gastrolux::ScreenFrame rahmen;
    gastrolux::GameStart start(*state, rnd, gastrolux::programmOrdner(), rahmen);
    rahmen.zeigeVollbild(!anzeige.fenster);
    if (anzeige.zuKlein) {
        QMessageBox::information(&rahmen, QStringLiteral("Gastrolux"),
                                 gastrolux::aufloesungsMeldung());
    }
    return app.exec();
}
