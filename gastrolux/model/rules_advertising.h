// Advertising: running a campaign for all branches or one branch, and the
// texts the advertising screen and its side panel show.
#pragma once

#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/host.h"
#include "gastrolux/model/random.h"

#include <QString>
#include <QStringList>

namespace gastrolux {

inline constexpr int kWerbeartenAnzahl = 8;  ///< catalogue entries 0..7

/// Which branches a campaign is for.
enum class WerbeZiel { AlleFilialen, EineFiliale };

/// The advertising screen's own selection.
struct WerbeAuswahl {
    int werbeart = -1;                         ///< bold ad label 0..7; -1 = none yet
    WerbeZiel ziel = WerbeZiel::AlleFilialen;  ///< the chosen target option
    int filiale = -1;                          ///< selected row of the branch list; -1 = none
};

/// "Handzettel, Kosten: 500 $" for ad kind k.
QString werbeLabelText(const GameState& s, int k);

/// The branch list: every branch name in branch order.
QStringList werbeFilialListe(const GameState& s);

/// "Bisherige Werbeversuche: 3"
QString werbeVersucheText(const GameState& s);
/// "Bisherige Werbeausgaben: 1500 $"
QString werbeAusgabenText(const GameState& s);

/// "Werbekampagne starten". Returns false when refused (nothing changed). On
/// success the screen refreshes as on activation.
bool starteWerbekampagne(GameState& s, const WerbeAuswahl& auswahl, RandomSource& rnd,
                         GameHost& host);

}  // namespace gastrolux
