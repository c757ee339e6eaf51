/*
 * Runs the bank's deposit and loan: stepping the amounts on the screen, opening and repaying, and
 * building the page texts. BankWerte holds the screen's amounts and GameState holds what is
 * booked. While a deposit or loan runs, its amount in BankWerte doubles as the principal, so the
 * stepping functions refuse to move it. GameState has no field for that principal, so after a load
 * bankWerteNachLaden must work it out before a repayment or a page uses it.
 */
#include "gastrolux/model/rules_bank.h"

#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/texte/bank.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace gastrolux {

namespace {

struct Laufzeit {
    int monate;
    double angezeigt;
    int32_t gespeichert;  ///< the shown rate to the nearest whole percent
};

// Rows are in order of rising term. Two pairs of terms share a stored rate (12 and 18 months, 24
// and 36 months), so the rate alone does not identify the term after a load.
constexpr std::array<Laufzeit, kLaufzeiten> kLaufzeitTabelle = {{
    {6, 3.2, 3},
    {12, 3.8, 4},
    {18, 4.3, 4},
    {24, 4.9, 5},
    {36, 5.3, 5},
}};

// An index outside 0..4 gets the nearest end of the table instead of reading past it.
const Laufzeit& laufzeit(int index) {
    return kLaufzeitTabelle[static_cast<size_t>(std::clamp(index, 0, kLaufzeiten - 1))];
}

// Both limits lie on the 500-$ grid, so stepping from an amount on the grid lands on them exactly;
// kreditBetragAus walks the same grid.
constexpr int32_t kKreditMin = 1000;
constexpr int32_t kKreditMax = 20000;
constexpr int32_t kKreditSchritt = 500;

}  // namespace

int laufzeitMonate(int index) {
    return laufzeit(index).monate;
}

QString laufzeitName(int index) {
    return texte::bank::laufzeit(laufzeit(index).monate);
}

double laufzeitZinsAngezeigt(int index) {
    return laufzeit(index).angezeigt;
}

int32_t laufzeitZinsGespeichert(int index) {
    return laufzeit(index).gespeichert;
}

// 2000 $ gives 8 - 0.222 = 7.778, so 7.8 %. The grid's rates run from 7.9 down to 5.8, and
// neighbours can share one: 1500 $ also gives 7.8 %.
double kreditZinsFuer(int32_t betrag) {
    // No amount on the 500-$ grid lies halfway between two tenths, so the kind
    // of rounding never shows; the division gives the same double as "7,8".
    return rundeGerade((8.0 - betrag / 9000.0) * 10) / 10;
}

// Rounding happens every month, so months must be applied one by one: 2000 at 4 % becomes 2080,
// then 2163.2, stored as 2163.
int32_t festgeldNachMonat(int32_t wert, int32_t zins) {
    const double w = wert;
    speichere32(wert, w + w / 100 * zins);
    return wert;
}

// Zero can stand for "no loan" because no amount on the grid has a rate below 5.8 %.
bool kreditLaeuft(const GameState& s) {
    return s.KreditZins.toNumber() != 0;
}

bool festgeldLaeuft(const GameState& s) {
    return s.FestgeldMonate != 0;
}

void festgeldBetragAendern(const GameState& s, BankWerte& w, FestgeldSchritt schritt) {
    if (festgeldLaeuft(s)) {
        return;
    }
    switch (schritt) {
        case FestgeldSchritt::MinusGross:
            // Strictly greater, so a step never reaches 0: 21000 goes down to 1000, while 20000
            // stays.
            if (w.festgeldBetrag > 20000) {
                w.festgeldBetrag -= 20000;
            }
            break;
        case FestgeldSchritt::Minus:
            if (w.festgeldBetrag > 1000) {
                w.festgeldBetrag -= 1000;
            }
            break;
        case FestgeldSchritt::Plus:
            // The double literal keeps the addition from overflowing int32 before speichere32
            // checks the range.
            speichere32(w.festgeldBetrag, w.festgeldBetrag + 1000.0);
            break;
        case FestgeldSchritt::PlusGross:
            speichere32(w.festgeldBetrag, w.festgeldBetrag + 20000.0);
            break;
    }
}

void festgeldLaufzeitAendern(const GameState& s, BankWerte& w, int richtung) {
    if (festgeldLaeuft(s)) {
        return;
    }
    const int schritt = richtung > 0 ? 1 : -1;
    // The second kLaufzeiten is needed because % keeps the sign in C++: from 0 a step down gives
    // -1, then 4.
    w.festgeldLaufzeit = ((w.festgeldLaufzeit + schritt) % kLaufzeiten + kLaufzeiten) % kLaufzeiten;
}

void kreditBetragAendern(const GameState& s, BankWerte& w, int richtung) {
    if (kreditLaeuft(s)) {
        return;
    }
    if (richtung > 0 && w.kreditBetrag < kKreditMax) {
        w.kreditBetrag += kKreditSchritt;
    } else if (richtung < 0 && w.kreditBetrag > kKreditMin) {
        w.kreditBetrag -= kKreditSchritt;
    }
}

bool festgeldAnlegen(GameState& s, const BankWerte& w, GameHost& host) {
    // A second deposit would overwrite the running one and lose its value.
    if (festgeldLaeuft(s)) {
        return false;
    }
    if (w.festgeldBetrag > s.geld()) {
        host.meldung(texte::bank::nichtGenugGeld());
        return false;
    }
    s.FestgeldWert = w.festgeldBetrag;
    s.setGeld(s.geld() - w.festgeldBetrag);
    s.FestgeldSumme += w.festgeldBetrag;
    // The whole percent is booked, not the rate on the page: a 6-month deposit shows 3.2 % but
    // earns 3 %.
    s.FestgeldZins = laufzeitZinsGespeichert(w.festgeldLaufzeit);
    s.FestgeldMonate = static_cast<int16_t>(laufzeitMonate(w.festgeldLaufzeit));
    host.geaendert(Bereich::Bank);
    return true;
}

bool kreditAufnehmen(GameState& s, const BankWerte& w, GameHost& host) {
    // Only one loan at a time: its principal is the one amount on the screen.
    if (kreditLaeuft(s)) {
        return false;
    }
    // Must start at zero for each loan, because kreditBetragAus counts this loan's months of
    // interest from it.
    s.AnBankGezahlt = DynamicValue::number(0);
    s.KreditZins = DynamicValue::text(formatZahl(kreditZinsFuer(w.kreditBetrag)));
    host.meldung(texte::bank::kreditAufgenommen(QString::number(w.kreditBetrag)));
    // The loan pays out in whole dollars: the cents of the balance are dropped.
    s.setGeld(Int(s.geld()) + w.kreditBetrag);
    s.KreditSumme += w.kreditBetrag;
    host.geaendert(Bereich::Bank);
    return true;
}

bool kreditZurueckzahlen(GameState& s, const BankWerte& w, GameHost& host) {
    if (!kreditLaeuft(s)) {
        return false;
    }
    if (s.geld() - w.kreditBetrag < 0) {
        host.meldung(texte::bank::nichtGenugGeldZumZurueckzahlen());
        return false;
    }
    s.setGeld(s.geld() - w.kreditBetrag);
    // Clearing the rate is what ends the loan; AnBankGezahlt keeps its value until the next loan
    // is taken.
    s.KreditZins = DynamicValue::number(0);
    host.geaendert(Bereich::Bank);
    return true;
}

namespace {

/// The loan principal that fits what the savegame holds.
int32_t kreditBetragAus(const GameState& s) {
    const double zins = s.KreditZins.toNumber();
    const double gezahlt = s.AnBankGezahlt.toNumber();
    // gleicherZins collects amounts whose rate matches; passend keeps those that the interest paid
    // and the total borrowed also allow.
    std::vector<int32_t> gleicherZins;
    std::vector<int32_t> passend;
    for (int32_t betrag = kKreditMin; betrag <= kKreditMax; betrag += kKreditSchritt) {
        if (std::abs(kreditZinsFuer(betrag) - zins) > 1e-9) {
            continue;
        }
        gleicherZins.push_back(betrag);
        // Whole months of interest, each booked as zins * betrag / 100.
        const double monat = zins * betrag / 100;
        // At 7.8 %, 2000 $ costs 156 a month and 1500 $ costs 117. If 312 was paid, only 2000
        // fits, with 2 months; 468 fits both, as 3 or 4 months. With nothing paid, each amount of
        // that rate passes.
        const double monate = std::round(gezahlt / monat);
        const bool zinsPasst =
            monate >= 0 && std::abs(gezahlt - monate * monat) <= 1e-6 * (1 + std::abs(gezahlt));
        if (zinsPasst && s.KreditSumme + 1e-9 >= betrag) {
            passend.push_back(betrag);
        }
    }
    // If the interest paid fits no amount, the rate alone decides.
    const std::vector<int32_t>& wahl = passend.empty() ? gleicherZins : passend;
    if (wahl.empty()) {
        // A rate no amount gives (a file from elsewhere): the amount the rate
        // formula points at, on the grid.
        const double roh = std::round((8.0 - zins) * 9000.0 / kKreditSchritt) * kKreditSchritt;
        // A rate of 3 points at 45000, which is cut to 20000; a rate above 8 gives a negative
        // amount and ends at 1000.
        return static_cast<int32_t>(std::clamp(roh, double(kKreditMin), double(kKreditMax)));
    }
    for (const int32_t betrag : wahl) {
        if (std::abs(s.KreditSumme - betrag) < 1e-9) {
            return betrag;
        }
    }
    // The amounts were collected in ascending order, so the last is the largest.
    return wahl.back();
}

}  // namespace

void bankWerteNachLaden(const GameState& s, BankWerte& w) {
    if (kreditLaeuft(s)) {
        w.kreditBetrag = kreditBetragAus(s);
    }
    if (!festgeldLaeuft(s)) {
        return;
    }
    // The first match in table order wins and ends both loops. Without a match, w keeps its
    // deposit amount and term.
    bool gefunden = false;
    for (int i = 0; i < kLaufzeiten && !gefunden; ++i) {
        // FestgeldMonate holds the months left. With 10 left at 4 %, the 12-month term means 2
        // months gone and the 18-month term 8; a term shorter than what is left is ruled out.
        const int vorbei = laufzeitMonate(i) - s.FestgeldMonate;
        if (laufzeitZinsGespeichert(i) != s.FestgeldZins || vorbei < 0) {
            continue;
        }
        // Near the value taken back through the months gone by, the whole
        // thousand that grows into it exactly.
        const double zurueck = s.FestgeldWert / std::pow(1 + s.FestgeldZins / 100.0, vorbei);
        const auto mitte = static_cast<int64_t>(std::round(zurueck / 1000));
        // Monthly rounding shifts the value slightly, so two thousands on either side are tried
        // too. For 2163 after 2 months at 4 %, going back gives about 1999.8, so t runs from 1 to
        // 4 and 2000 matches.
        for (int64_t t = std::max<int64_t>(1, mitte - 2); t <= mitte + 2 && !gefunden; ++t) {
            // t is 64 bits wide, so the product is compared before the cast to int32 could lose
            // anything.
            if (t * 1000 > std::numeric_limits<int32_t>::max()) {
                break;
            }
            int32_t wert = static_cast<int32_t>(t * 1000);
            for (int m = 0; m < vorbei; ++m) {
                // Replays the months with the same rounding as the booking rule, which is why the
                // result can be compared exactly.
                wert = festgeldNachMonat(wert, s.FestgeldZins);
            }
            if (wert == s.FestgeldWert) {
                w.festgeldBetrag = static_cast<int32_t>(t * 1000);
                w.festgeldLaufzeit = i;
                gefunden = true;
            }
        }
    }
}

FestgeldSeite festgeldSeite(const GameState& s, const BankWerte& w) {
    FestgeldSeite seite;
    seite.betrag = formatDollar(w.festgeldBetrag);
    seite.zins = formatZahl(laufzeitZinsAngezeigt(w.festgeldLaufzeit)) + QStringLiteral(" %");
    if (festgeldLaeuft(s)) {
        seite.knoepfe = false;
        // The profit in the status below is the value less w.festgeldBetrag, so it is right only
        // while that still holds the principal.
        seite.laufzeit = texte::bank::nochMonate(s.FestgeldMonate);
        seite.status = texte::bank::festgeldStatus(
            formatDollar(s.FestgeldWert),
            formatDollar(static_cast<double>(s.FestgeldWert) - w.festgeldBetrag));
    } else {
        seite.laufzeit = laufzeitName(w.festgeldLaufzeit);
    }
    return seite;
}

KreditSeite kreditSeite(const GameState& s, const BankWerte& w) {
    KreditSeite seite;
    seite.betrag = formatDollar(w.kreditBetrag);
    seite.zins = formatZahl(kreditZinsFuer(w.kreditBetrag)) + QStringLiteral(" %");
    if (kreditLaeuft(s)) {
        // The running loan's own rate, as the savegame holds it.
        seite.zins = formatZahl(s.KreditZins.toNumber()) + QStringLiteral(" %");
        seite.aufnehmen = false;
        seite.zurueckzahlen = true;
        seite.status = texte::bank::anBankGezahlt(formatZahl(s.AnBankGezahlt.toNumber()));
    }
    return seite;
}

BankSummen bankSummen(const GameState& s) {
    // Filled by position, so the order must follow the fields of BankSummen; all three are strings
    // and a swap would still compile.
    return {
        texte::bank::kreditSumme(formatDollar(s.KreditSumme)),
        texte::bank::kreditVerlust(formatDollar(s.KreditVerlust)),
        texte::bank::festgeldSumme(formatDollar(s.FestgeldSumme)),
    };
}

}  // namespace gastrolux
