/*
 * Rebuilds after a load what follows from the loaded state, with nachDemLaden() running the three
 * independent parts in turn.
 */
#include "gastrolux/model/nachladen.h"

#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/rules_bank.h"

namespace gastrolux {

void bewerberAbgleichen(GameState& s) {
    // FilialenAnzahl is a last index, hence <=, and -1 skips the loop; the second test keeps a
    // loaded counter inside the array.
    for (int f = 0; f <= s.FilialenAnzahl && f < kMaxFilialen; ++f) {
        const Filiale& filiale = s.Filialen[size_t(f)];
        for (int a = 0; a < filiale.angestellte() && a < kMaxAngestellte; ++a) {
            const QString& name = filiale.Angestellte[size_t(a)].Name;
            for (int b = 0; b <= s.BewerberAnzahl && b < kMaxBewerber; ++b) {
                Angestellter& bewerber = s.Bewerber[size_t(b)];
                // Passing over taken applicants lets a second employee of the same name claim the
                // next one.
                if (!bewerber.Vergeben && bewerber.Name == name) {
                    bewerber.Vergeben = true;
                    break;
                }
            }
        }
    }
}

void letztenMonatUebernehmen(GameState& s) {
    const auto& monate = s.verlauf.monate();
    // addMonths() crosses the year: a date in January 2001 needs a last entry of 1 December 2000.
    const bool passt =
        !monate.empty() && s.Datum.isValid() &&
        monate.back().monat == QDate(s.Datum.year(), s.Datum.month(), 1).addMonths(-1);
    for (int f = 0; f <= s.FilialenAnzahl && f < kMaxFilialen; ++f) {
        Filiale& filiale = s.Filialen[size_t(f)];
        // Cleared first, so a branch the history does not cover shows no earlier figures.
        filiale.GaesteMonat = 0;
        filiale.Umsatz = 0;
        if (passt && size_t(f) < monate.back().filialen.size()) {
            const VerlaufFiliale& v = monate.back().filialen[size_t(f)];
            speichere16(filiale.GaesteMonat, v.gaeste);
            speichere16(filiale.Umsatz, v.einnahmen);
        }
    }
}

void nachDemLaden(GameState& s, BankWerte& bank) {
    bankWerteNachLaden(s, bank);
    bewerberAbgleichen(s);
    letztenMonatUebernehmen(s);
}

}  // namespace gastrolux
