// The game program. Until the screens exist it sets up a world and reports it.
#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/newworld.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto state = gastrolux::makeGameState();
    gastrolux::ClockRandom rnd;
    gastrolux::setupNewWorld(*state, rnd, {});
    QTextStream(stdout) << "Gastrolux: " << state->geldText() << " $\n";
    return 0;
}
