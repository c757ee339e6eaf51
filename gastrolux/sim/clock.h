// The game clock's rules: one day tick with its six steps, the date in words,
// the speed bar's levels and "Monat beenden". The timer itself lives on the
// main screen; the rules only stop and start it through the host.
#pragma once

#include "gastrolux/model/bankvalues.h"
#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/host.h"
#include "gastrolux/model/random.h"
#include "gastrolux/sim/monthlyreport.h"
#include "gastrolux/sim/texte/uhr.h"

#include <QDate>
#include <QString>

namespace gastrolux {

/// The speed as the top bar shows it. Not part of the game and never saved.
struct Tempo {
    int intervall = 3000;                                ///< ms per game day
    QString beschriftung = texte::uhr::tempoAmAnfang();  ///< caption under the bar (Label11)
    int fuellung = 30;                                   ///< fill width of the bar in pixels
};

/// The speed of a freshly started program: 3000 ms, which is none of the levels.
Tempo startTempo();

/// The speed after a click at offset x (0..42) on the bar; no tick.
Tempo tempoNachKlick(const Tempo& bisher, int x);

/// Width of the hover preview fill at offset x.
int tempoVorschau(int x);

/// "Januar" .. "Dezember"; empty outside 1..12.
QString monatsName(int monat);

/// The date in words, e.g. "1. März 2000".
QString datumText(const QDate& datum);

/// Runs game days. Holds no clock of its own; the speed is kept here as data
/// for the main screen, which sets its timer from it.
class Spieluhr {
public:
    Spieluhr(GameState& s, GameHost& host, RandomSource& rnd, const BankWerte& bank,
             Monatsbericht& bericht);

    /// One game day. Returns false once the game has ended (now or earlier);
    /// a tick asked for while another one is still running does nothing.
    bool tick();

    /// The speed bar was clicked at offset x: the speed changes (announced as
    /// Bereich::Tempo), then a day passes.
    bool tempoKlick(int x);

    /// "Monat beenden": days pass until the month changes or the game ends.
    bool monatBeenden();

    const Tempo& tempo() const { return tempo_; }
    bool beendet() const { return beendet_; }

private:
    void monatsende();

    GameState& s_;
    GameHost& host_;
    RandomSource& rnd_;
    const BankWerte& bank_;
    Monatsbericht& bericht_;
    Tempo tempo_;
    bool beendet_ = false;  ///< the player went broke; no more days
    bool imTick_ = false;   ///< a tick is running (its message boxes may be open)
};

}  // namespace gastrolux
