// Setting up a new game: catalogues, price histories, the applicant pool, the
// house offers and every reset value, with the random draws in a fixed order.
#pragma once

#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/random.h"

#include <QString>

#include <functional>

namespace gastrolux {

struct NewWorldHooks {
    /// The title screen's progress bar reaches k steps (5 .. 50 here).
    std::function<void(int k)> fortschritt;
    /// Creates the city view, which reads the city file into Haeuser and
    /// HausAnzahl and sets the map limits and scroll offsets. Returns false
    /// (with a reason) when the city cannot be read; the setup then stops.
    std::function<bool(GameState&, QString& fehler)> stadtErzeugen;
};

/// Runs the setup. Returns false when the city could not be created.
bool setupNewWorld(GameState& s, RandomSource& rnd, const NewWorldHooks& hooks,
                   QString* fehler = nullptr);

// The single steps, in the order the setup runs them (exposed for tests).
void erzeugeKursverlaeufe(GameState& s, RandomSource& rnd);
void erzeugeBewerber(GameState& s, RandomSource& rnd);
void waehleAngebote(GameState& s, RandomSource& rnd);
/// The salary demand for a profile (sets Beruf and Gehalt).
void bestimmeBerufUndGehalt(Angestellter& a);
/// Map limits and start scroll position of the city view.
void setzeKartenStart(GameState& s);

}  // namespace gastrolux
