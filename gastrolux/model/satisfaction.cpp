#include "gastrolux/model/satisfaction.h"

#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/staffcount.h"

#include <algorithm>
#include <optional>

namespace gastrolux {

namespace {

/// Mean staff score; nothing for a branch without staff.
std::optional<double> personalMittel(const Filiale& f, const Besetzung& b) {
    const int n = std::min(f.angestellte(), kMaxAngestellte);
    if (n <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(b.punkte) / n;
}

std::optional<double> personalMittel(const Filiale& f) {
    return personalMittel(f, zaehleBesetzung(f));
}

struct MoebelSumme {
    double qualitaet = 0;  ///< sum of the tiers of tables and chairs
    int stuecke = 0;       ///< number of tables and chairs
};

MoebelSumme moebelSumme(const Filiale& f) {
    MoebelSumme m;
    // Whole numbers: summed as such, the same sum without a chain of
    // floating-point additions.
    int64_t qualitaet = 0;
#pragma GCC unroll 4
    for (int j = 0; j < f.TischAnzahl; ++j) {
        qualitaet += f.Tische[j].Qualitaet;
    }
#pragma GCC unroll 4
    for (int j = 0; j < f.StuhlAnzahl; ++j) {
        qualitaet += f.Stuehle[j].Qualitaet;
    }
    m.qualitaet = static_cast<double>(qualitaet);
    m.stuecke = (f.TischAnzahl > 0 ? f.TischAnzahl : 0) + (f.StuhlAnzahl > 0 ? f.StuhlAnzahl : 0);
    return m;
}

/// Mean markup of the menu; nothing without a dish or when a dish costs
/// nothing to buy (the division would fail, so the stored value stays).
std::optional<double> aufschlag(const Filiale& f) {
    const int n = f.gerichte();
    if (n == 0) {
        return std::nullopt;
    }
    double summe = 0;
    for (int j = 0; j < n; ++j) {
        const Gericht& g = f.Gerichte[j];
        if (g.Einkauf == 0) {
            return std::nullopt;
        }
        summe += g.Verkauf / g.Einkauf;
    }
    return summe / n;
}

/// Lines of the customer change: above `ueber` the change is
/// Int(r * spanne) + basis; at 30 or below customers are lost instead.
struct Zuwachs {
    double ueber;
    int spanne;
    int basis;
};

constexpr Zuwachs kZuwachs[] = {
    {90, 40, 20}, {80, 30, 15}, {70, 22, 15}, {60, 15, 10}, {50, 10, 10}, {40, 10, 4}, {30, 5, 1},
};

double kundenZuwachs(double S, double r) {
    for (const Zuwachs& z : kZuwachs) {
        if (S > z.ueber) {
            return Int(r * z.spanne) + z.basis;
        }
    }
    return -Int(r * 30);
}

}  // namespace

int preisNote(double a) {
    struct Grenze {
        double unter;  ///< markups below this get the score
        int note;
    };
    static constexpr Grenze kGrenzen[] = {{1.8, 99}, {1.85, 80}, {1.9, 65}, {2.1, 50}, {2.15, 40}};
    for (const Grenze& g : kGrenzen) {
        if (a < g.unter) {
            return g.note;
        }
    }
    return 30;
}

double berechneZufriedenheitAbrechnung(GameState& s,
                                       const std::array<bool, kMaxFilialen>& geschlossen,
                                       RandomSource& rnd,
                                       const std::array<Besetzung, kMaxFilialen>* besetzung) {
    const int anzahl = std::min(s.FilialenAnzahl + 1, kMaxFilialen);
    if (anzahl <= 0) {
        return 0;
    }

    // Staff: closed branches keep their stored score but still count in the
    // divisor, so a half-built second branch halves P.
    double personalSumme = 0;
    for (int i = 0; i < anzahl; ++i) {
        if (geschlossen[i]) {
            continue;
        }
        const Filiale& f = s.Filialen[i];
        if (const auto m = besetzung ? personalMittel(f, (*besetzung)[i]) : personalMittel(f)) {
            speichere16(s.ZufPersonal[i], *m);
            personalSumme += *m;
        }
    }
    const double P = Int(personalSumme / anzahl);

    // Furnishing: chairs count even without a table here (the overview differs).
    double qualitaetGesamt = 0;
    int stueckeGesamt = 0;
    for (int i = 0; i < anzahl; ++i) {
        const MoebelSumme m = moebelSumme(s.Filialen[i]);
        if (m.stuecke > 0) {
            speichere16(s.ZufEinrichtung[i], 33 * m.qualitaet / m.stuecke);
        } else {
            s.ZufEinrichtung[i] = 0;
        }
        qualitaetGesamt += m.qualitaet;
        stueckeGesamt += m.stuecke;
    }
    const double E = stueckeGesamt > 0 ? 33 * qualitaetGesamt / stueckeGesamt : 33;

    // Prices: the markup itself is stored; an emptied menu keeps the old
    // value while a never-composed one counts as 0.
    double aufschlagSumme = 0;
    for (int i = 0; i < anzahl; ++i) {
        const Filiale& f = s.Filialen[i];
        if (f.GerichtAnzahl == -1) {
            s.ZufPreise[i] = 0;
        } else if (const auto a = aufschlag(f)) {
            s.ZufPreise[i] = *a;
        }
        aufschlagSumme += s.ZufPreise[i];
    }
    const double Pr = preisNote(aufschlagSumme / anzahl);

    const double S = (Int(P + E) / 2 + Pr) / 2;

    for (int i = 0; i < anzahl; ++i) {
        const double r = static_cast<double>(rnd.Rnd());
        Filiale& f = s.Filialen[i];
        speichere16(f.Kunden, f.Kunden + kundenZuwachs(S, r));
    }
    return S;
}

void berechneZufriedenheitUebersicht(GameState& s) {
    for (int i = 0; i <= s.FilialenAnzahl && i < kMaxFilialen; ++i) {
        const Filiale& f = s.Filialen[i];

        const auto m = personalMittel(f);
        if (!m) {
            s.ZufPersonal[i] = 0;
        } else {
            speichere16(s.ZufPersonal[i], *m);
        }

        const MoebelSumme moebel = moebelSumme(f);
        if (f.TischAnzahl <= 0) {
            s.ZufEinrichtung[i] = 0;  // chairs alone do not count here
        } else {
            speichere16(s.ZufEinrichtung[i], 33 * moebel.qualitaet / moebel.stuecke);
        }

        if (f.gerichte() == 0) {
            s.ZufPreise[i] = 0;
        } else if (const auto a = aufschlag(f)) {
            s.ZufPreise[i] = preisNote(*a);
        }
    }
}

int uebersichtGesamt(const GameState& s, int filiale) {
    if (filiale < 0 || filiale >= kMaxFilialen) {
        return 0;
    }
    const double summe = Int(s.ZufPersonal[filiale]) + Int(s.ZufEinrichtung[filiale]) +
                         Int(2 * s.ZufPreise[filiale]);
    return static_cast<int>(Int(summe / 4));
}

}  // namespace gastrolux
