// The guests' taste: four catalogue recipes are "In", four others "Out".
#pragma once

#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/random.h"

#include <QStringList>

namespace gastrolux {

/// Computes the trends. The first time (no recipe marked yet) it marks four
/// recipes "In" and four "Out"; later it moves marks of six random draws.
void Berechne(GameState& s, RandomSource& rnd);

/// The names of the "In" and "Out" recipes, each list in catalogue order.
struct TrendListen {
    QStringList in;
    QStringList out;
};
TrendListen trendListen(const GameState& s);

}  // namespace gastrolux
