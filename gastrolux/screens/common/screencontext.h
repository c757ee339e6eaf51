// What every screen of a running game is built with: the state, the rules'
// host, the random source, the program folder, the modal runner and the
// refresh signal. Screens keep only presentation state of their own.
#pragma once

#include "gastrolux/model/host.h"

#include <QObject>
#include <QString>

namespace gastrolux {

struct BankWerte;
class GameState;
class ModalRunner;
class RandomSource;

/// The one refresh path: the host turns every `geaendert` of the rules into
/// this signal, and each screen that shows the area refreshes itself.
class Aktualisierung : public QObject {
    Q_OBJECT

signals:
    void geaendert(gastrolux::Bereich bereich);
};

struct ScreenContext {
    GameState& s;
    GameHost& host;
    RandomSource& rnd;
    BankWerte& bank;
    ModalRunner& modal;
    Aktualisierung& aktualisierung;
    QString ordner;  ///< the program folder
};

}  // namespace gastrolux
