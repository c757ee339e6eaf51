// Furniture rules: the shop's listing and buying, the furniture list's rows,
// seats and repair cost, the repair and the list's scroll limits.
#pragma once

#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/host.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace gastrolux {

inline constexpr int kMoebelWahlStuehle = 1;
inline constexpr int kMoebelWahlTische = 2;
inline constexpr int kMaxMoebelProFiliale = 60;
/// Pixels from one row of the furniture list to the next; the scroll limit
/// counts with it, so the screen lays its rows out with it too.
inline constexpr int kMoebelZeilenAbstand = 24;

/// The shop panel's state (not saved).
struct Einkauf {
    std::optional<int> moebelWahl;  ///< 1 = chairs, 2 = tables; empty until first pressed
    std::optional<int> auswahl;     ///< chosen list entry = item index; empty = none
    int stufe = 0;                  ///< the tier the list was filled with
    QStringList eintraege;          ///< the list as shown
};

/// Option "1 Sterne".."3 Sterne" (stufe 0..2): sets Sterne and lists again.
/// Returns the list's entries; the choice is gone with the old entries.
QStringList waehleStufe(GameState& s, Einkauf& e, int stufe);

/// "Stühle" / "Tische" (kMoebelWahlStuehle / kMoebelWahlTische): lists that kind.
QStringList waehleMoebelArt(GameState& s, Einkauf& e, int moebelWahl);

/// The list for the current kind and tier; empty while no kind was chosen.
/// Listing the tables turns an unset tier into tier 0 (it is saved that way).
QStringList listeMoebel(GameState& s, Einkauf& e);

/// Whether a load changed `Sterne` since the list was filled: the shop then
/// ticks the saved tier and lists again, so that the list and the tier agree.
bool listeVeraltet(const GameState& s, const Einkauf& e);

/// The option the shop ticks: 0..2 for "1 Sterne".."3 Sterne".
int angezeigteStufe(const GameState& s);

/// "Kaufen" for the current branch. Short of money it opens the shop's notice
/// box through the host. The piece is the entry the player chose: its name,
/// price and tier are those of the list as shown. Returns true when bought.
bool kaufeMoebel(GameState& s, const Einkauf& e, GameHost& host);

/// Seats of a branch: the places at all its tables.
int sitzplaetze(const Filiale& f);

/// Cost of bringing every piece back to 100 %, in $.
int reparaturKosten(const Filiale& f);

/// Width in pixels of the star picture for a quality tier (0 for none).
int sternBreite(int qualitaet);

/// One row of the furniture list.
struct MoebelZeile {
    QString name;         ///< the piece's Name
    QString zustandText;  ///< the condition in percent, as shown
    int sterne = 0;       ///< width of the star picture in pixels (from the tier 1..3)
};

/// Everything the furniture list shows for a branch.
struct MoebelUebersicht {
    QString plaetzeText;              ///< "Plätze für Stühle an den Tischen:8"
    QString stuehleText;              ///< "Anzahl Stühle: 6"
    std::vector<MoebelZeile> zeilen;  ///< chairs first, then tables
    int kosten = 0;                   ///< repair cost
    QString kostenText;               ///< "Reparaturkosten: 35 $", empty when nothing to repair
    bool reparierenSichtbar = false;  ///< the "Reparieren" button
};

/// The furniture list screen's own state.
struct MoebelListe {
    int gemerkteKosten = 0;  ///< cost of the last refresh that found one above 0
    int stripTop = 0;        ///< top of the scrolled strip in pixels, 0 or below
};

/// The refresh of the furniture list for the current branch; remembers the
/// cost the "Reparieren" button will charge.
MoebelUebersicht fillUp(const GameState& s, MoebelListe& liste);

/// "Reparieren": every piece of the current branch back to 100 %, charged
/// with the cost shown before the click (no money test), then the message.
void reparieren(GameState& s, MoebelListe& liste, GameHost& host);

/// One timer step of a held scroll arrow over `zeilen` rows; returns the new top.
int scrolleHoch(int top);
int scrolleRunter(int top, int zeilen);

}  // namespace gastrolux
