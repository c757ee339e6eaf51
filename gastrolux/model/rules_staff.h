// Staff rules: paging through the shared applicant pool, hiring into the
// current branch, paging through a branch's staff and firing.
#pragma once

#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/host.h"

#include <QString>

#include <array>

namespace gastrolux {

/// One value of a person with its caption, its number and its bar.
struct WertZeile {
    QString beschriftung;  ///< "Intelligenz", "Kochen", ...
    QString wert;          ///< the number
    int breite = 0;        ///< the bar: 2 pixels per point, at most 200
};

/// What the labour market shows.
struct BewerberAnzeige {
    /// Every applicant is hired: the screen shows `hinweis` instead of a person.
    bool leer = false;
    QString hinweis;
    QString name;
    QString beruf;
    QString alter;   ///< "28 Jahre"
    QString gehalt;  ///< "Gehaltsforderung: 1038 $"
    /// Intelligenz, Zuverlässigkeit, Kochen, Servieren, top to bottom.
    std::array<WertZeile, 4> werte;
};

/// What the staff screen shows for the current branch.
struct PersonalAnzeige {
    /// The branch has no staff: the cover panel with `hinweis` hides the screen.
    bool leer = false;
    QString hinweis;
    QString name;
    QString beruf;
    QString alter;   ///< "28 Jahre"
    QString gehalt;  ///< "Gehalt: 1038 $"
    /// Left column Intelligenz, Kochen, Motivation; right column Servieren,
    /// Zufriedenheit, Zuverlässigkeit; each top to bottom.
    std::array<WertZeile, 3> links;
    std::array<WertZeile, 3> rechts;
};

/// The labour market's refresh: the applicant at `pos`.
BewerberAnzeige bewerberAnzeige(const GameState& s, int pos);

/// The staff screen's refresh for the current branch (after personalAnzeigen).
PersonalAnzeige personalAnzeige(const GameState& s, int pos);

/// Whether any applicant of the pool is still available.
bool bewerberVerfuegbar(const GameState& s);

/// "<" / ">" of the labour market: moves `pos` to the previous / next
/// available applicant, wrapping at both ends. When none is left the position
/// stays and the call returns false at once.
bool blaettereBewerber(const GameState& s, int& pos, bool vorwaerts);

/// "Anstellen": hires the applicant at `pos` into the current branch, shows
/// the message and moves on to the next available applicant. Returns false
/// (after a message, nothing changed) when the applicant cannot be hired.
bool anstellen(GameState& s, int& pos, GameHost& host);

/// The staff screen's refresh for the current branch: false when the branch
/// has no staff (cover panel); otherwise a position beyond the last employee
/// falls back to 0.
bool personalAnzeigen(const GameState& s, int& pos);

/// "<" / ">" of the staff screen, wrapping at both ends.
void blaetterePersonal(const GameState& s, int& pos, bool vorwaerts);

/// "Entlassen": shows the message and removes the employee at `pos`, moving
/// the ones behind up in their order. Returns whether staff remain (the
/// position is then 0); false means the cover panel is shown.
bool entlassen(GameState& s, int& pos, GameHost& host);

}  // namespace gastrolux
