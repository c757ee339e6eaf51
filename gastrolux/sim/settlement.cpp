#include "gastrolux/sim/settlement.h"

#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/satisfaction.h"
#include "gastrolux/model/staffcount.h"
#include "gastrolux/sim/bankmonth.h"
#include "gastrolux/sim/incidents.h"
#include "gastrolux/sim/texte/abrechnung.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

namespace gastrolux {

namespace {

/// What one settlement works with; nothing of it outlives the month.
struct Abrechnung {
    GameState& s;
    GameHost& host;
    RandomSource& rnd;
    Monatsbericht& bericht;
    int anzahl = 0;                                   ///< branches 0..anzahl-1
    std::array<bool, kMaxFilialen> geschlossen{};     ///< branch cannot open this month
    std::array<Besetzung, kMaxFilialen> besetzung{};  ///< staff by job, counted once
    double kosten = 0;                                ///< K: rent and salaries, whole $
    double marge = 0;                                 ///< M: average profit per guest
    double einnahmen = 0;                             ///< revenue of the chain, whole $
    double ergebnis = 0;                              ///< R, after tax when positive
};

/// Wear takes off Int(Rnd * 3) whole points, so no rounding is involved; a
/// condition that would leave the 16-bit range stays as it is.
void verschleisse(int16_t& zustand, int punkte) {
    const int neu = zustand - punkte;
    if (neu >= std::numeric_limits<int16_t>::min()) {
        zustand = static_cast<int16_t>(neu);
    }
}

void abnutzen(Abrechnung& a) {
    for (int i = 0; i < a.anzahl; ++i) {
        Filiale& f = a.s.Filialen[i];
        // Chairs before tables: the draws must come in this order. A branch's
        // draws are taken at once.
        const int stuehle = std::clamp<int>(f.StuhlAnzahl, 0, kMaxStuehle);
        const int tische = std::clamp<int>(f.TischAnzahl, 0, kMaxTische);
        std::array<int, kMaxStuehle + kMaxTische> zuege;
        a.rnd.fillInt(std::span(zuege).first(stuehle + tische), 3);
#pragma GCC unroll 4
        for (int j = 0; j < stuehle; ++j) {
            verschleisse(f.Stuehle[j].Zustand, zuege[j]);
        }
#pragma GCC unroll 4
        for (int j = 0; j < tische; ++j) {
            verschleisse(f.Tische[j].Zustand, zuege[stuehle + j]);
        }
    }
}

/// Rent and salaries of one branch, whole $.
int64_t filialKosten(const GameState& s, const Filiale& f) {
    int64_t k = 0;
    if (f.HausNr >= 0 && f.HausNr < kMaxHaeuser) {
        k += s.Haeuser[f.HausNr].Miete;
    }
#pragma GCC unroll 4
    for (int j = 0; j < f.angestellte(); ++j) {
        k += f.Angestellte[j].Gehalt;
    }
    return k;
}

void kostenErmitteln(Abrechnung& a) {
    // Rents and salaries are whole dollars, far below 2^53 in any sum: added
    // as whole numbers they give the same total without a chain of
    // floating-point additions.
    int64_t k = 0;
    for (int i = 0; i < a.anzahl; ++i) {
        const int64_t eigene = filialKosten(a.s, a.s.Filialen[i]);
        a.bericht.zahlen.filialen[size_t(i)].kosten = static_cast<double>(eigene);
        k += eigene;
    }
    a.kosten = static_cast<double>(k);
    a.bericht.zahlen.kosten = a.kosten;
    a.bericht.zahlen.ergebnis = -a.kosten;
    a.bericht.PK = formatZahl(a.kosten);
    a.bericht.EA = formatZahl(-a.kosten);
}

void schliesse(Abrechnung& a, int i, const QString& meldung) {
    a.bericht.meldungen << meldung;
    a.geschlossen[i] = true;
}

/// Three passes, so that the list shows all furniture lines first, then the
/// menus, then the staff.
void schliessungenPruefen(Abrechnung& a) {
    const GameState& s = a.s;
    for (int i = 0; i < a.anzahl; ++i) {
        const Filiale& f = s.Filialen[i];
        const bool tische = f.TischAnzahl > 0;
        const bool stuehle = f.StuhlAnzahl > 0;
        if (!tische && !stuehle) {
            schliesse(a, i, texte::abrechnung::brauchtMoebel(f.Name));
            continue;
        }
        if (!tische) {
            schliesse(a, i, texte::abrechnung::brauchtTische(f.Name));
        }
        if (!stuehle) {
            schliesse(a, i, texte::abrechnung::brauchtStuehle(f.Name));
        }
    }
    for (int i = 0; i < a.anzahl; ++i) {
        const Filiale& f = s.Filialen[i];
        if (f.gerichte() == 0) {
            schliesse(a, i, texte::abrechnung::keineRezepte(f.Name));
        }
    }
    for (int i = 0; i < a.anzahl; ++i) {
        const Filiale& f = s.Filialen[i];
        const Besetzung b = a.besetzung[i] = zaehleBesetzung(f);
        if (b.koeche == 0 && b.service == 0) {
            schliesse(a, i, texte::abrechnung::brauchtPersonal(f.Name));
        } else if (b.koeche == 0) {
            schliesse(a, i, texte::abrechnung::brauchtKoch(f.Name));
        } else if (b.aushilfen == 0) {
            schliesse(a, i, texte::abrechnung::brauchtAushilfe(f.Name));
        } else if (b.service == 0) {
            schliesse(a, i, texte::abrechnung::brauchtBedienung(f.Name));
        }
    }
}

bool keineGeoeffnet(const Abrechnung& a) {
    return std::all_of(a.geschlossen.begin(), a.geschlossen.begin() + a.anzahl,
                       [](bool g) { return g; });
}

/// The result can only be negative or zero in an early exit, so it is red;
/// the messages list always has the closure lines then.
void ergebnisFarbeUndKnopf(Abrechnung& a, double ergebnis) {
    a.bericht.EAGruen = ergebnis > 0;
    a.bericht.meldungenKnopfSichtbar = !a.bericht.meldungen.isEmpty();
}

/// One branch that cannot open: the month costs money and nothing else moves;
/// the money loses its fraction first.
void ersterAbbruch(Abrechnung& a) {
    a.bericht.Gaeste = QStringLiteral("0");
    a.bericht.Einnahmen = QStringLiteral("0");
    ergebnisFarbeUndKnopf(a, -a.kosten);
    a.s.setGeld(Int(a.s.geld()) - a.kosten);
    a.bericht.zahlen.geld = a.s.geld();
    a.host.geaendert(Bereich::Moebel);
}

void zufriedenheit(Abrechnung& a) {
    a.bericht.zufriedenheitBreite = 0;
    // The staff as the closure checks counted it: nobody is hired in between.
    const double S = berechneZufriedenheitAbrechnung(a.s, a.geschlossen, a.rnd, &a.besetzung);
    // The bar is a picture cut to whole pixels.
    a.bericht.zufriedenheitBreite = static_cast<int>(Int(2 * S));
    a.bericht.zahlen.zufriedenheit = S;
    for (int i = 0; i < a.anzahl; ++i) {
        if (!a.geschlossen[i]) {
            // The chain's S mixes its staff, furnishing and price scores so.
            a.bericht.zahlen.filialen[size_t(i)].zufriedenheit =
                (a.s.ZufPersonal[i] + a.s.ZufEinrichtung[i] + 2.0 * preisNote(a.s.ZufPreise[i])) /
                4;
        }
    }
}

/// No branch could open: the costs are paid as they are (this exit keeps the
/// fraction of the money) and the bar disappears.
void zweiterAbbruch(Abrechnung& a) {
    a.bericht.EA = formatZahl(-a.kosten);
    a.bericht.Einnahmen = QStringLiteral("0");
    a.bericht.Gaeste = QStringLiteral("0");
    ergebnisFarbeUndKnopf(a, -a.kosten);
    a.s.setGeld(a.s.geld() - a.kosten);
    a.bericht.zahlen.geld = a.s.geld();
    a.bericht.zahlen.zufriedenheit = kKeineZufriedenheit;
    a.bericht.zufriedenheitSichtbar = false;
    a.host.geaendert(Bereich::Moebel);
}

/// Returns false when no branch opened and the settlement has ended.
bool gaesteErmitteln(Abrechnung& a) {
    a.bericht.Gaeste = QStringLiteral("0");
    a.bericht.Einnahmen = QStringLiteral("0");
    if (keineGeoeffnet(a)) {
        // Branch 0 is closed, so it is the only one whose guests are reset.
        a.s.Filialen[0].GaesteMonat = 0;
        zweiterAbbruch(a);
        return false;
    }
    for (int i = 0; i < a.anzahl; ++i) {
        Filiale& f = a.s.Filialen[i];
        if (a.geschlossen[i]) {
            f.GaesteMonat = 0;
        } else {
            speichere16(f.GaesteMonat, f.Kunden + Int(f.Kunden / 4.0));
        }
    }
    a.bericht.zufriedenheitSichtbar = true;
    return true;
}

/// One margin for the whole chain: every dish on every menu counts once,
/// closed branches included.
void margeErmitteln(Abrechnung& a) {
    double summe = 0;
    int gerichte = 0;
    for (int i = 0; i < a.anzahl; ++i) {
        const Filiale& f = a.s.Filialen[i];
        for (int j = 0; j < f.gerichte(); ++j) {
            summe += f.Gerichte[j].Verkauf - f.Gerichte[j].Einkauf;
        }
        gerichte += f.gerichte();
    }
    a.marge = gerichte > 0 ? summe / gerichte : 0;
}

void sitzplaetzePruefen(Abrechnung& a) {
    for (int i = 0; i < a.anzahl; ++i) {
        Filiale& f = a.s.Filialen[i];
        const int kapazitaet = 200 * f.StuhlAnzahl;
        if (f.GaesteMonat > kapazitaet) {
            speichere16(f.GaesteMonat, kapazitaet);
            a.bericht.meldungen << texte::abrechnung::zuwenigSitzplaetze(f.Name);
        }
    }
}

void summieren(Abrechnung& a) {
    double gaeste = 0;
    for (int i = 0; i < a.anzahl; ++i) {
        Filiale& f = a.s.Filialen[i];
        gaeste += f.GaesteMonat;
        speichere16(f.Umsatz, f.GaesteMonat * a.marge);
        a.bericht.zahlen.filialen[size_t(i)].gaeste = f.GaesteMonat;
        a.bericht.zahlen.filialen[size_t(i)].einnahmen = f.GaesteMonat * a.marge;
    }
    // From the total, not the sum of the branches' rounded revenues.
    a.einnahmen = Int(a.marge * gaeste);
    a.bericht.Gaeste = formatZahl(gaeste);
    a.bericht.Einnahmen = formatZahl(a.einnahmen);
    a.bericht.zahlen.gaeste = gaeste;
    a.bericht.zahlen.einnahmen = a.einnahmen;
}

void ergebnisErmitteln(Abrechnung& a) {
    a.ergebnis = a.einnahmen - a.kosten;
    if (a.ergebnis > 0) {
        a.ergebnis = Int(DFRech(a.ergebnis));
        // Shown so that revenue minus costs reads as the result after tax.
        a.bericht.Einnahmen = formatZahl(a.kosten + a.ergebnis);
        a.bericht.zahlen.einnahmen = a.kosten + a.ergebnis;
    }
    a.bericht.zahlen.ergebnis = a.ergebnis;
    a.bericht.EA = formatZahl(a.ergebnis);
    a.bericht.EAGruen = a.ergebnis > 0;
}

/// Nobody can hire while the settlement runs, so the counts of the closure
/// checks still hold.
void ueberlastungPruefen(Abrechnung& a) {
    for (int i = 0; i < a.anzahl; ++i) {
        pruefeUeberlastung(a.s.Filialen[i], a.besetzung[i], a.host, a.rnd);
    }
}

void buchen(Abrechnung& a) {
    a.s.setGeld(Int(a.s.geld()) + a.ergebnis);
    a.bericht.zahlen.geld = a.s.geld();
}

}  // namespace

double DFRech(double p) {
    if (p < 20500) {
        return p - (p / 200) * (p / 200);
    }
    return p - 103 * p / 200;
}

void Rechne(GameState& s, GameHost& host, RandomSource& rnd, const BankWerte& bank,
            Monatsbericht& bericht) {
    Abrechnung a{s, host, rnd, bericht};
    a.anzahl = std::clamp(s.FilialenAnzahl + 1, 0, kMaxFilialen);
    if (a.anzahl == 0) {
        return;  // the clock settles only with a branch; nothing to close otherwise
    }
    // The numbers start afresh each month; the texts keep what an early exit leaves.
    bericht.zahlen = VerlaufMonat{};
    bericht.zahlen.monat = QDate(s.Datum.year(), s.Datum.month(), 1).addMonths(-1);
    bericht.zahlen.filialen.resize(size_t(a.anzahl));

    host.sound(Sound::Buget);
    bankMonatsende(s, host, bank);
    abnutzen(a);
    kostenErmitteln(a);
    bericht.meldungen.clear();
    schliessungenPruefen(a);
    if (a.anzahl == 1 && a.geschlossen[0]) {
        ersterAbbruch(a);
        return;
    }
    zufriedenheit(a);
    if (!gaesteErmitteln(a)) {
        return;
    }
    margeErmitteln(a);
    sitzplaetzePruefen(a);
    summieren(a);
    ergebnisErmitteln(a);
    bericht.meldungenKnopfSichtbar = !bericht.meldungen.isEmpty();
    ueberlastungPruefen(a);
    buchen(a);
    host.geaendert(Bereich::Moebel);
}

}  // namespace gastrolux
