// Warehouse rules: the rows of the assignment screen, choosing a branch for a
// warehouse, and who reads the assignment.
#pragma once

#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/host.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace gastrolux {

inline constexpr int kLagerZeilen = 14;

/// One row of the assignment screen.
struct LagerZeile {
    QString name;           ///< warehouse name
    QStringList eintraege;  ///< "[nicht ausgewählt]", then every branch name in index order
    int auswahl = 0;        ///< selected entry: FilialeNr + 1; -1 = none (assignment out of range)
};

/// What the assignment screen shows.
struct LagerUebersicht {
    bool hinweisSichtbar = false;    ///< "Sie haben bisher noch kein Lager gemietet oder gekauft!"
    std::vector<LagerZeile> zeilen;  ///< warehouses 0.., at most 14 rows
};

/// The screen's refresh; changes no assignment.
LagerUebersicht lagerUebersicht(const GameState& s);

/// A choice in any row's list: `auswahl[i]` is the selected entry of row i
/// for every listed row. Stores every listed warehouse's branch; with more
/// than 14 warehouses it then pays the collector's bonus.
void waehleLagerFiliale(GameState& s, const std::vector<int>& auswahl, GameHost& host);

/// The first warehouse assigned to branch `filiale`, if any.
std::optional<int> lagerDerFiliale(const GameState& s, int filiale);

/// Whether branch `filiale` has a warehouse (it may then offer 16 dishes).
bool hatLager(const GameState& s, int filiale);

}  // namespace gastrolux
