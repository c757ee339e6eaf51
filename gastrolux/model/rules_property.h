// The house panel's rules: the list of houses on offer, paging through it and
// renting or buying the shown house as a branch or as a warehouse.
#pragma once

#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/host.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace gastrolux {

/// The main screen's offers state (not saved).
struct Angebote {
    std::vector<int16_t> Angebote;  ///< house indices on offer, increasing
    int AngebotPos = 0;             ///< position of the house shown in the panel
    bool alsLager = false;          ///< usage choice: false = "Als Filiale", true = "Als Lager"

    int AngebotAnzahl() const { return static_cast<int>(Angebote.size()); }
    /// The house shown, or nothing when no house is on offer.
    std::optional<int16_t> haus() const;
};

/// The texts of the house panel for one house under the current usage choice.
struct HausTexte {
    QString groesse;    ///< "Grösse: Gross" / "Grösse: Klein"
    QString kunden;     ///< "Potenzielle Kunden: 2500"
    QString miete;      ///< "Miete: 1203 $" (a quarter, rounded down, as warehouse)
    QString kaufpreis;  ///< "Kaufpreis: 65402 $"
};

/// The longest name the name dialogs take for a branch or a warehouse, in
/// characters. Thirty letters of ordinary text still show whole where a name
/// stands in full: the overview's headings ("Zufriedenheit der Gäste von ..."),
/// the warehouse list and the branch choices beside it (the top bar ends a
/// longer name in "…"). A savegame line would hold 1000.
inline constexpr int kMaxHausName = 30;

/// The name dialogs the rent and buy rules open in the middle.
struct NamensDialoge {
    /// The restaurant name dialog; nothing when "Abbrechen" was pressed.
    std::function<std::optional<QString>(const QString& vorschlag)> restaurantName;
    /// The warehouse name dialog; it cannot be cancelled.
    std::function<QString(const QString& vorschlag)> lagerName;
};

/// What a rent or buy did, so the screen knows what to show and redraw.
enum class HausErgebnis {
    Abgelehnt,         ///< refused with a message before any dialog; nothing changed
    Abgebrochen,       ///< the name dialog was cancelled: show the city view again
    FilialeEroeffnet,  ///< new branch, now current: its name into the top bar, then finish
    LagerEroeffnet,    ///< new warehouse: finish
};

inline constexpr int16_t kKuechenGebuehr = 2000;

/// Price or rent of a house used as a warehouse: a quarter, rounded down.
int32_t lagerPreis(int32_t vollerPreis);

/// The panel's texts for house h ("Als Lager" shows the quarter prices).
HausTexte hausTexte(const Haus& h, bool alsLager);

/// Rebuilds the offers from the houses 1..HausAnzahl (house 0 is never offered).
void baueAngebote(const GameState& s, Angebote& a);

/// "Suchen": rebuilds the offers and resets the usage choice. Returns the house
/// to show, or nothing (after a notice) when no house is on offer any more.
std::optional<int16_t> suchen(const GameState& s, Angebote& a, GameHost& host);

/// The arrows: step one offer back or on, wrapping at both ends, and reset the
/// usage choice. Returns the house to show, or nothing (after a notice).
std::optional<int16_t> blaettereAngebot(Angebote& a, bool vorwaerts, GameHost& host);

/// The names the dialogs propose.
QString vorschlagRestaurantName(const GameState& s);
QString vorschlagLagerName(const GameState& s);

/// "Filiale mieten" for the usage choice in `a`.
HausErgebnis mieten(GameState& s, Angebote& a, GameHost& host, const NamensDialoge& dialoge);

/// "Filiale kaufen" for the usage choice in `a`.
HausErgebnis kaufen(GameState& s, Angebote& a, GameHost& host, const NamensDialoge& dialoge);

}  // namespace gastrolux
