#include "gastrolux/model/trends.h"

#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/texte/speisekarte.h"

namespace gastrolux {

namespace {

const QString kIn = QStringLiteral("In");
const QString kOut = QStringLiteral("Out");

int zufallsRezept(const GameState& s, RandomSource& rnd) {
    return static_cast<int>(Int(static_cast<double>(rnd.Rnd()) * s.RezepteAnzahl));
}

/// Draws until a recipe without a mark is hit and gives it the mark.
void markiereFreies(GameState& s, RandomSource& rnd, const QString& mark) {
    for (;;) {
        const int k = zufallsRezept(s, rnd);
        if (s.Rezepte[k].Trend.isEmpty()) {
            s.Rezepte[k].Trend = mark;
            return;
        }
    }
}

}  // namespace

void Berechne(GameState& s, RandomSource& rnd) {
    if (s.RezepteAnzahl < 9) {
        return;  // eight marks need at least nine recipes to move between
    }
    bool ersteBerechnung = true;
    for (int i = 0; i < s.RezepteAnzahl; ++i) {
        if (s.Rezepte[i].Trend == kIn) {
            ersteBerechnung = false;
            break;
        }
    }
    if (ersteBerechnung) {
        for (int n = 0; n < 4; ++n) {
            markiereFreies(s, rnd, kIn);
        }
        for (int n = 0; n < 4; ++n) {
            markiereFreies(s, rnd, kOut);
        }
        return;
    }
    for (int n = 0; n < 6; ++n) {
        const int k = zufallsRezept(s, rnd);
        if (s.Rezepte[k].Trend == kIn) {
            s.Rezepte[k].Trend.clear();
            markiereFreies(s, rnd, kIn);
        }
        // Checked after the "In" move on purpose: the moved mark may have
        // landed on k again, and then it is not an "Out".
        if (s.Rezepte[k].Trend == kOut) {
            s.Rezepte[k].Trend.clear();
            markiereFreies(s, rnd, kOut);
        }
    }
}

TrendListen trendListen(const GameState& s) {
    TrendListen l;
    for (int i = 0; i < s.RezepteAnzahl; ++i) {
        if (s.Rezepte[i].Trend == kIn) {
            l.in << texte::speisekarte::rezeptName(s.Rezepte[i].Name);
        } else if (s.Rezepte[i].Trend == kOut) {
            l.out << texte::speisekarte::rezeptName(s.Rezepte[i].Name);
        }
    }
    return l;
}

}  // namespace gastrolux
