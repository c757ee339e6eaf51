// The history's charts as the chart window draws them: for the chain or one
// branch, the last months' money, revenue, costs, result, guests and
// satisfaction, with the texts of titles, legends, axes and months.
#pragma once

#include "gastrolux/model/gamestate.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace gastrolux {

/// One line (or row of bars) of a chart; a month without a value is NaN.
struct VerlaufReihe {
    QString name;  ///< for the legend
    enum class Farbe { Gelb, Gruen, Rot, Blau, Weiss } farbe = Farbe::Gelb;
    bool balken = false;  ///< bars instead of a line
    std::vector<double> werte;
};

/// A mark on the value axis.
struct VerlaufMarke {
    double wert = 0;
    QString text;
};

/// One chart: its title, its series over the months and its value axis.
struct VerlaufTafel {
    QString titel;
    std::vector<VerlaufReihe> reihen;
    double unten = 0;  ///< the axis' range, from the lowest to the highest mark
    double oben = 1;
    std::vector<VerlaufMarke> marken;
};

struct VerlaufAnsicht {
    QString ueberschrift;  ///< "Verlauf der Kette" / "Verlauf der Filiale „Zur Linde“"
    /// What the chart window switches between: "Kette", then each branch's name.
    QStringList auswahl;
    /// The months, oldest first: "Mär", its number 3 and its year "2000". The
    /// chart labels as many as it has room for.
    QStringList monate;
    std::vector<int> monatsNummern;
    QStringList jahre;
    std::vector<VerlaufTafel> tafeln;  ///< four: money, flows, guests, satisfaction
    QString leer;  ///< the notice when no month has been settled yet, else empty
};

/// The months the charts show at most.
inline constexpr int kVerlaufMonate = 24;

/// The charts of the last kVerlaufMonate months of `s.verlauf`, for the chain
/// (`auswahl` 0) or branch `auswahl - 1`.
VerlaufAnsicht verlaufAnsicht(const GameState& s, int auswahl);

/// Marks for a value axis from `min` to `max`: round steps (1, 2 or 5 times a
/// power of ten), 0 among them where it lies within, the range widened to them.
std::vector<VerlaufMarke> verlaufMarken(double& min, double& max, const QString& einheit);

}  // namespace gastrolux
