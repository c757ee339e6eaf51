// Menu rules: composing a branch's menu from the recipe chooser's ticks with
// its two size limits, the 1 $ price steps, selecting and deleting a dish.
#pragma once

#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/host.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace gastrolux {

inline constexpr int kMaxGerichteOhneLager = 8;
inline constexpr int kMaxGerichteMitLager = 16;
inline constexpr double kHoechsterErhoehbarerPreis =
    80;  ///< ">" works up to here, so 81 is the top

/// The chooser's ticks, one per catalogue recipe (index = recipe index).
using RezeptHaken = std::vector<bool>;

/// The chooser's reset each time it becomes active: exactly the recipes whose
/// name is on the current branch's menu are ticked.
RezeptHaken rezeptHaken(const GameState& s);

/// The chooser's "OK": true when it may close; otherwise the limit's message
/// was shown and the chooser stays open.
bool pruefeRezeptWahl(const GameState& s, const RezeptHaken& haken, GameHost& host);

/// The chooser's "OK" as the player meets it: a refusal shows its message, and
/// when the chooser becomes active again after it the ticks are reset to the
/// current menu, so the player's picks are gone.
bool rezeptWahlOk(const GameState& s, RezeptHaken& haken, GameHost& host);

/// The chooser's rows: every catalogue recipe's name, in catalogue order.
QStringList rezeptNamen(const GameState& s);

/// A click on a chooser row toggles its tick.
void rezeptUmschalten(RezeptHaken& haken, int rezept);

/// The chooser's list: one row per recipe, this many pixels apart, moved this
/// many pixels per step of the arrow buttons.
inline constexpr int kRezeptZeilenAbstand = 20;
inline constexpr int kRezeptScrollSchritt = 5;

/// One step of the down arrow: the list's top (0 = at the start, negative =
/// moved up) for a viewport `sichtHoehe` high. It moves until the last recipe
/// has come into view, that is until the top lies more than
/// 20 * recipes - viewport height pixels above the viewport.
int rezeptListeRunter(int oben, int rezepte, int sichtHoehe);
/// One step of the up arrow: back towards the start, never past it.
int rezeptListeHoch(int oben);

/// Rebuilds the current branch's menu from the ticks, in catalogue order, each
/// dish at the starting price Int(2 * Einkauf).
void uebernehmeRezepte(GameState& s, const RezeptHaken& haken);

/// "Speisekarte bearbeiten": the clock stands while `rezeptWahl` runs the
/// chooser (nothing = "Abbrechen"). Returns true when the menu was rebuilt.
bool speisekarteBearbeiten(GameState& s, GameHost& host,
                           const std::function<std::optional<RezeptHaken>()>& rezeptWahl);

/// The menu screen's rows: 16, blank below the last dish.
inline constexpr int kSpeisekartenZeilen = kMaxGerichteMitLager;

/// What one row of the menu screen shows.
struct SpeisekartenZeile {
    bool belegt = false;  ///< holds a dish; blank rows hide their buttons
    QString name;         ///< "Lasagne"
    QString einkauf;      ///< "8,38 $"
    QString verkauf;      ///< "16 $"
};
std::array<SpeisekartenZeile, kSpeisekartenZeilen> speisekartenZeilen(const GameState& s);

/// Starting price of a dish: the whole part of twice its purchase cost.
double startPreis(double einkauf);

/// "<" of row `zeile`: one dollar less, never below 0. True when changed.
bool preisSenken(GameState& s, int zeile, GameHost& host);

/// ">" of row `zeile`: one dollar more while the price is at most 80. True when changed.
bool preisErhoehen(GameState& s, int zeile, GameHost& host);

/// A click on a row's name: rows holding a dish become the selected row.
void waehleGericht(const GameState& s, std::optional<int>& auswahl, int zeile);

/// "Rezept löschen": removes the selected dish, keeping the order of the
/// others, and clears the selection. True when a dish was deleted.
bool rezeptLoeschen(GameState& s, std::optional<int>& auswahl, GameHost& host);

}  // namespace gastrolux
