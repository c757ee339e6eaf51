// The bank: fixed deposits, taking and repaying the loan, the steps of the
// bank screen's amounts and terms, and the texts its pages and side panel show.
// The month-end interest is booked by the settlement.
#pragma once

#include "gastrolux/model/bankvalues.h"
#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/host.h"

#include <QString>

namespace gastrolux {

inline constexpr int kLaufzeiten = 5;  ///< deposit terms 0..4

/// 6, 12, 18, 24 or 36 months.
int laufzeitMonate(int index);
/// "6 Monate" .. "36 Monate"
QString laufzeitName(int index);
/// The rate the deposit page shows: 3.2, 3.8, 4.3, 4.9 or 5.3 %.
double laufzeitZinsAngezeigt(int index);
/// The whole percent the deposit really earns each month: 3, 4, 4, 5 or 5.
int32_t laufzeitZinsGespeichert(int index);

/// Monthly loan rate for an amount: 8 - amount / 9000 to the nearest tenth.
double kreditZinsFuer(int32_t betrag);

/// One month of a deposit: the value grows by `zins` whole percent, to the
/// nearest dollar (halves to even); a value that would not fit stays.
int32_t festgeldNachMonat(int32_t wert, int32_t zins);

/// A loan runs while KreditZins is not 0.
bool kreditLaeuft(const GameState& s);
/// A deposit runs while FestgeldMonate is not 0.
bool festgeldLaeuft(const GameState& s);

/// The four amount buttons of the deposit page.
enum class FestgeldSchritt { MinusGross, Minus, Plus, PlusGross };  ///< <<, <, >, >>

/// Steps the deposit amount; nothing while a deposit runs (its principal stays).
void festgeldBetragAendern(const GameState& s, BankWerte& w, FestgeldSchritt schritt);
/// Steps the term by +1 or -1, wrapping at both ends; nothing while a deposit runs.
void festgeldLaufzeitAendern(const GameState& s, BankWerte& w, int richtung);
/// Steps the loan amount by +500 (richtung > 0) or -500 within 1000..20000;
/// nothing while a loan runs, because the amount is the running loan's principal.
void kreditBetragAendern(const GameState& s, BankWerte& w, int richtung);

/// "Festgeld anlegen". False when refused or when a deposit already runs.
bool festgeldAnlegen(GameState& s, const BankWerte& w, GameHost& host);
/// "Kredit aufnehmen". False when a loan already runs.
bool kreditAufnehmen(GameState& s, const BankWerte& w, GameHost& host);
/// "Kredit zurückzahen". False when refused or when no loan runs.
bool kreditZurueckzahlen(GameState& s, const BankWerte& w, GameHost& host);

/// What the deposit page shows.
struct FestgeldSeite {
    QString betrag;       ///< "2000 $"
    QString laufzeit;     ///< "12 Monate", or "Noch 5 Monate" while a deposit runs
    QString zins;         ///< "3,8 %"
    QString status;       ///< empty, or the value and profit lines while a deposit runs
    bool knoepfe = true;  ///< "Festgeld anlegen", the amount and the term buttons
};

/// What the loan page shows.
struct KreditSeite {
    QString betrag;              ///< "2000 $"
    QString zins;                ///< "7,8 %"
    QString status;              ///< empty, or what was paid while a loan runs
    bool aufnehmen = true;       ///< "Kredit aufnehmen" and the amount buttons
    bool zurueckzahlen = false;  ///< "Kredit zurückzahen"
};

/// The three totals of the bank side panel.
struct BankSummen {
    QString kreditSumme;    ///< "Gesamte Summe ihrer Kreditaufnahmen: ... $"
    QString kreditVerlust;  ///< "Gesamter Verlust durch Kreditrückzahlungen: ... $"
    QString festgeldSumme;  ///< "Gesamte Summe ihrer angelegten Festgelder: ... $"
};

/// After a load: the screen's amounts that belong to a running loan or
/// deposit, worked out from what the savegame holds, since the file has no
/// line for them. The loan's principal is the amount on the 500-$ grid whose
/// rate is `KreditZins` and whose monthly interest adds up to `AnBankGezahlt`;
/// where two amounts share a rate and the interest paid fits both, the one
/// equal to `KreditSumme` (the first loan) wins, else the larger, so a
/// repayment never charges less than was lent. The deposit's principal and
/// term are the whole thousand and the term with `FestgeldZins` that grow into
/// `FestgeldWert` in the months gone by. What runs neither keeps the screen's
/// amounts.
void bankWerteNachLaden(const GameState& s, BankWerte& w);

FestgeldSeite festgeldSeite(const GameState& s, const BankWerte& w);
KreditSeite kreditSeite(const GameState& s, const BankWerte& w);
BankSummen bankSummen(const GameState& s);

}  // namespace gastrolux
