/*
 * Turns the stored months into four charts ready to draw, for the chain or for one branch.
 * verlaufAnsicht resolves the selection, copies the last months into series of equal length and
 * groups these into charts. For the first three, achse finds the range of the values and has
 * verlaufMarken widen it to round marks; satisfaction has a fixed axis instead. Months without a
 * value travel through as NaN, so that they keep their place on the time axis without affecting
 * its range.
 */
#include "gastrolux/model/verlaufansicht.h"

#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/texte/verlauf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gastrolux {

namespace {

// Stands for "no value this month". It compares unequal even to itself, so it has to be tested
// with std::isnan.
constexpr double kKeinWert = std::numeric_limits<double>::quiet_NaN();

/// The text of a mark at `wert`, for marks `schritt` apart: large amounts in
/// thousands or millions, so that the axis stays narrow.
QString markenText(double wert, double schritt, const QString& einheit) {
    // The step and not the value picks the unit, so that all marks of one axis other than 0 share
    // it: with a step of 500000 the mark 1000000 is written as 1000 thousand, next to 500
    // thousand.
    QString t;
    if (wert == 0) {
        t = QStringLiteral("0");
    } else if (schritt >= 1e6) {
        t = texte::verlauf::millionen(formatZahl(wert / 1e6));
    } else if (schritt >= 1e3) {
        t = texte::verlauf::tausend(formatZahl(wert / 1e3));
    } else {
        t = formatZahl(wert);
    }
    return einheit.isEmpty() ? t : t + QLatin1Char(' ') + einheit;
}

// Sets range and marks from the values in t.reihen, so the series must be in the chart before the
// call. With mitNull the axis is made to include 0.
void achse(VerlaufTafel& t, const QString& einheit, bool mitNull) {
    // The limits start the wrong way round, so the first real value replaces both; if none comes,
    // min stays above max.
    double min = std::numeric_limits<double>::infinity();
    double max = -min;
    for (const VerlaufReihe& r : t.reihen) {
        for (const double w : r.werte) {
            if (!std::isnan(w)) {
                min = std::min(min, w);
                max = std::max(max, w);
            }
        }
    }
    if (min > max) {  // no value at all: an axis without marks
        t.unten = 0;
        t.oben = 1;
        return;
    }
    if (mitNull) {
        min = std::min(min, 0.0);
        max = std::max(max, 0.0);
    }
    // verlaufMarken changes min and max through its references. The range is therefore stored only
    // afterwards; taken earlier, the outer marks could lie outside it.
    t.marken = verlaufMarken(min, max, einheit);
    t.unten = min;
    t.oben = max;
}

}  // namespace

// From 0 to 730 the raw step is 182.5 and its power of ten 100. 1 * 100 is too small and 2 * 100
// is enough, so the step is 200, max grows to 800 and the marks are 0, 200, 400, 600 and 800.
std::vector<VerlaufMarke> verlaufMarken(double& min, double& max, const QString& einheit) {
    if (max - min < 1e-9) {
        // One value only: a range around it.
        const double rand = std::max(1.0, std::fabs(max) / 2);
        // 500 alone becomes 250 to 750, and 0 alone becomes 0 to 1. Without a width the raw step
        // would be 0 and its logarithm minus infinity.
        max += rand;
        min = min == 0 ? 0 : min - rand;
    }
    const double roh = (max - min) / 4;
    const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
    // Holds when even 5 is too small: a raw step of 750 has the power 100, 500 falls short, and
    // the step becomes 1000.
    double schritt = 10 * zehner;
    for (const double f : {1.0, 2.0, 5.0}) {
        if (f * zehner >= roh) {
            schritt = f * zehner;
            break;
        }
    }
    min = std::floor(min / schritt) * schritt;
    max = std::ceil(max / schritt) * schritt;
    std::vector<VerlaufMarke> marken;
    // Half a step of slack keeps the last mark when the repeated addition ends slightly above max.
    for (double w = min; w <= max + schritt / 2; w += schritt) {
        // A sum that should be 0 may leave a tiny remainder; it is set to exactly 0, which
        // markenText tests for.
        const double rund = std::fabs(w) < schritt / 2 ? 0 : w;
        marken.push_back({rund, markenText(rund, schritt, einheit)});
    }
    return marken;
}

VerlaufAnsicht verlaufAnsicht(const GameState& s, int auswahl) {
    VerlaufAnsicht a;
    a.auswahl << texte::verlauf::kette();
    // FilialenAnzahl is the highest slot in use, not a count: 2 means three branches, and -1 means
    // none.
    const int filialen = std::clamp(s.FilialenAnzahl + 1, 0, kMaxFilialen);
    for (int i = 0; i < filialen; ++i) {
        a.auswahl << s.Filialen[i].Name;
    }
    // A selection that no longer fits the list falls back to the chain.
    if (auswahl < 0 || auswahl >= a.auswahl.size()) {
        auswahl = 0;
    }
    // Entry 0 is the chain and becomes -1; entry 3 is the branch in slot 2.
    const int filiale = auswahl - 1;
    a.ueberschrift = filiale < 0 ? texte::verlauf::verlaufKette()
                                 : texte::verlauf::verlaufFiliale(a.auswahl[auswahl]);

    const auto& alle = s.verlauf.monate();
    // With 30 months stored, n is 24 and the loop starts at the seventh; with fewer than 24 it
    // takes them all.
    const size_t n = std::min(alle.size(), size_t(kVerlaufMonate));
    const auto erster = alle.end() - std::ptrdiff_t(n);
    if (n == 0) {
        a.leer = texte::verlauf::nochKeinMonat();
    }

    VerlaufReihe geld{texte::verlauf::geld(), VerlaufReihe::Farbe::Gelb, false, {}};
    VerlaufReihe einnahmen{texte::verlauf::einnahmen(), VerlaufReihe::Farbe::Gruen, false, {}};
    VerlaufReihe kosten{texte::verlauf::kosten(), VerlaufReihe::Farbe::Rot, false, {}};
    VerlaufReihe ergebnis{
        filiale < 0 ? texte::verlauf::ergebnis() : texte::verlauf::ergebnisVorSteuern(),
        VerlaufReihe::Farbe::Gelb,
        false,
        {}};
    VerlaufReihe gaeste{texte::verlauf::gaeste(), VerlaufReihe::Farbe::Blau, true, {}};
    VerlaufReihe zufrieden{texte::verlauf::zufriedenheit(), VerlaufReihe::Farbe::Gruen, false, {}};
    auto zufriedenheit = [](double z) { return z < 0 ? kKeinWert : z; };
    for (auto it = erster; it != alle.end(); ++it) {
        const VerlaufMonat& m = *it;
        a.monate << texte::verlauf::monatKurz(m.monat.month());
        a.monatsNummern.push_back(m.monat.month());
        a.jahre << QString::number(m.monat.year());
        // Money is the chain's even when a branch is selected. Every series gets exactly one value
        // per month, so an index means the same month in all of them and in a.monate.
        geld.werte.push_back(m.geld);
        if (filiale < 0) {
            einnahmen.werte.push_back(m.einnahmen);
            kosten.werte.push_back(m.kosten);
            ergebnis.werte.push_back(m.ergebnis);
            gaeste.werte.push_back(m.gaeste);
            zufrieden.werte.push_back(zufriedenheit(m.zufriedenheit));
        } else if (size_t(filiale) < m.filialen.size()) {
            const VerlaufFiliale& f = m.filialen[size_t(filiale)];
            einnahmen.werte.push_back(f.einnahmen);
            kosten.werte.push_back(f.kosten);
            ergebnis.werte.push_back(f.ergebnis());
            gaeste.werte.push_back(f.gaeste);
            zufrieden.werte.push_back(zufriedenheit(f.zufriedenheit));
        } else {
            // The branch did not exist yet.
            for (VerlaufReihe* r : {&einnahmen, &kosten, &ergebnis, &gaeste, &zufrieden}) {
                r->werte.push_back(kKeinWert);
            }
        }
    }

    auto tafel = [](const QString& titel, std::vector<VerlaufReihe> reihen) {
        VerlaufTafel t;
        t.titel = titel;
        t.reihen = std::move(reihen);
        return t;
    };
    const QString dollar = QStringLiteral("$");
    // Money may have an axis that starts above 0, so that small changes stay visible; flows and
    // guests include 0.
    VerlaufTafel t1 = tafel(filiale < 0 ? texte::verlauf::geld() : texte::verlauf::geldDerKette(),
                            {std::move(geld)});
    achse(t1, dollar, false);
    VerlaufTafel t2 = tafel(texte::verlauf::einnahmenKostenErgebnis(),
                            {std::move(einnahmen), std::move(kosten), std::move(ergebnis)});
    achse(t2, dollar, true);
    VerlaufTafel t3 = tafel(texte::verlauf::gaesteImMonat(), {std::move(gaeste)});
    achse(t3, QString(), true);
    VerlaufTafel t4 = tafel(texte::verlauf::zufriedenheitDerGaeste(), {std::move(zufrieden)});
    // A percentage keeps the same scale whatever the values are: marks at 0, 25, 50, 75 and 100.
    t4.unten = 0;
    t4.oben = 100;
    for (int w = 0; w <= 100; w += 25) {
        t4.marken.push_back({double(w), QString::number(w) + QStringLiteral(" %")});
    }
    a.tafeln = {std::move(t1), std::move(t2), std::move(t3), std::move(t4)};
    return a;
}

}  // namespace gastrolux
