// Advertising: running a campaign for all branches or one branch, and the
// texts the advertising screen and its side panel show.
#pragma once

#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/host.h"
#include "gastrolux/model/random.h"

#include <QString>
#include <QStringList>

#include <array>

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

/// The branch list is enabled only while the one-branch option is chosen.
bool werbeListeAktiv(const WerbeAuswahl& auswahl);

/// A click on ad label k: it becomes the only selected kind.
void waehleWerbeart(WerbeAuswahl& auswahl, int k);
/// A click on a target option's marker or caption.
void waehleWerbeZiel(WerbeAuswahl& auswahl, WerbeZiel ziel);
/// A row of the branch list chosen (-1 = none).
void waehleWerbeFiliale(WerbeAuswahl& auswahl, int filiale);

/// The screen shown (activated): the branch list is filled again, which drops
/// its selection. The ad kind and the target option stay.
void werbungAktiviert(WerbeAuswahl& auswahl);

/// Everything the advertising screen and its side panel show.
struct WerbeAnzeige {
    std::array<QString, kWerbeartenAnzahl> arten;  ///< the eight ad labels
    int gewaehlt = -1;                             ///< the bold label; -1 = none
    QStringList filialen;                          ///< the branch list
    int filiale = -1;                              ///< its selected row; -1 = none
    bool listeAktiv = false;                       ///< the branch list enabled
    QString versuche;                              ///< "Bisherige Werbeversuche: 3"
    QString ausgaben;                              ///< "Bisherige Werbeausgaben: 1500 $"
};
WerbeAnzeige werbeAnzeige(const GameState& s, const WerbeAuswahl& auswahl);

/// "Werbekampagne starten". Returns false when refused (nothing changed). Every
/// outcome opens a message box; the screen is activated again when it closes,
/// which drops the branch list's selection (werbungAktiviert).
bool starteWerbekampagne(GameState& s, const WerbeAuswahl& auswahl, RandomSource& rnd,
                         GameHost& host);

}  // namespace gastrolux
