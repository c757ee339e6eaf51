// The chain's history: month by month what the settlement made of it, for the
// charts the monthly report opens. It goes with the game, but not into the
// savegame: it has a file of its own beside it (verlaufdatei.h).
#pragma once

#include <QDate>

#include <deque>
#include <vector>

namespace gastrolux {

/// A satisfaction that no settlement gave: no branch could open that month.
inline constexpr double kKeineZufriedenheit = -1;

/// One branch's month.
struct VerlaufFiliale {
    double einnahmen = 0;  ///< revenue: guests times the chain's margin, $
    double kosten = 0;     ///< rent and salaries, $
    double gaeste = 0;     ///< guests
    /// 0..100: the branch's staff, furnishing and price scores, mixed as the
    /// chain's satisfaction mixes the chain's; kKeineZufriedenheit when closed.
    double zufriedenheit = kKeineZufriedenheit;
    bool operator==(const VerlaufFiliale&) const = default;

    /// Before tax, which the chain pays as a whole.
    double ergebnis() const { return einnahmen - kosten; }
};

/// One settled month of the chain, as the monthly report shows it.
struct VerlaufMonat {
    QDate monat;           ///< the first day of the month settled
    double geld = 0;       ///< money after the settlement, $
    double einnahmen = 0;  ///< revenue as the report shows it (after tax on a profit), $
    double kosten = 0;     ///< rent and salaries, $
    double ergebnis = 0;   ///< the month's result, after tax on a profit, $
    double gaeste = 0;     ///< guests of all branches
    double zufriedenheit = kKeineZufriedenheit;  ///< the chain's S, 0..100
    std::vector<VerlaufFiliale> filialen;        ///< by branch slot, 0..FilialenAnzahl
    bool operator==(const VerlaufMonat&) const = default;
};

/// The last kMaxMonate months, oldest first.
class Verlauf {
public:
    /// Ten years: the charts show the last 24 months, the file keeps more.
    static constexpr int kMaxMonate = 120;

    /// Adds the month after the others; beyond kMaxMonate the oldest goes.
    void anhaengen(VerlaufMonat m);
    const std::deque<VerlaufMonat>& monate() const { return monate_; }
    bool leer() const { return monate_.empty(); }
    void leeren() { monate_.clear(); }
    bool operator==(const Verlauf&) const = default;

private:
    std::deque<VerlaufMonat> monate_;
};

}  // namespace gastrolux
