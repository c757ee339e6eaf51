#include "gastrolux/sim/bankmonth.h"

#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/rules_bank.h"
#include "gastrolux/model/texte/bank.h"

namespace gastrolux {

namespace {

void festgeldBuchen(GameState& s, GameHost& host) {
    if (s.FestgeldMonate == 0) {
        return;
    }
    // The interest is compounded on the rounded value of every month, so the
    // payout depends on rounding each month to whole dollars (halves to even).
    s.FestgeldWert = festgeldNachMonat(s.FestgeldWert, s.FestgeldZins);
    --s.FestgeldMonate;
    if (s.FestgeldMonate == 0) {
        s.setGeld(s.geld() + s.FestgeldWert);
        host.meldung(texte::bank::festgeldAusgezahlt(formatZahl(s.FestgeldWert)));
    }
}

void kreditZinsBuchen(GameState& s, const BankWerte& bank) {
    const double zins = s.KreditZins.toNumber();
    if (zins == 0) {
        return;
    }
    const double betrag = zins * bank.kreditBetrag / 100;
    s.AnBankGezahlt = DynamicValue::number(s.AnBankGezahlt.toNumber() + betrag);
    s.setGeld(s.geld() - betrag);
    s.KreditVerlust += betrag;
}

}  // namespace

void bankMonatsende(GameState& s, GameHost& host, const BankWerte& bank) {
    festgeldBuchen(s, host);
    kreditZinsBuchen(s, bank);
    host.geaendert(Bereich::Bank);
}

}  // namespace gastrolux
