#include "gastrolux/model/rules_score.h"

#include "gastrolux/model/numberformat.h"

namespace gastrolux {

Firmenerfolg berechneFirmenerfolg(const GameState& s) {
    Firmenerfolg e;
    e.filialen = s.FilialenAnzahl + 1;
    for (int i = 0; i <= s.FilialenAnzahl; ++i) {
        const Filiale& f = s.Filialen[i];
        e.angestellte += f.AngestelltenAnzahl + 1;
        e.moebel += f.StuhlAnzahl + f.TischAnzahl;
        e.kunden += f.Kunden;
    }
    e.spielzeit = s.Datum.year() - 1999;
    // Whole two-year periods only: a game resigned in its first year scores 0.
    const auto jahre = static_cast<int64_t>(Int(e.spielzeit / 2.0));
    e.punkte = jahre * e.filialen * (e.moebel + 1) * (e.angestellte + 1);
    return e;
}

FirmenerfolgTexte firmenerfolgTexte(const Firmenerfolg& e) {
    return {
        QStringLiteral("Anzahl Filialen: ") + QString::number(e.filialen),
        QStringLiteral("Anzahl aller Angestellten: ") + QString::number(e.angestellte),
        QStringLiteral("Anzahl aller Möbel: ") + QString::number(e.moebel),
        QStringLiteral("Durchschnittliche Kundenzahl aller Filialen :") + QString::number(e.kunden),
        QStringLiteral("Spielzeit: ") + QString::number(e.spielzeit) + QStringLiteral(" Jahre"),
        QStringLiteral("Sie haben ") + QString::number(e.punkte) +
            QStringLiteral(" Punkte erzielt!"),
    };
}

}  // namespace gastrolux
