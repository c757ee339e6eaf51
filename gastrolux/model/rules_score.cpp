/*
 * Adds up the company's figures over all branches, derives the resignation points from them and
 * turns the result into label texts.
 */
#include "gastrolux/model/rules_score.h"

#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/texte/punkte.h"

namespace gastrolux {

Firmenerfolg berechneFirmenerfolg(const GameState& s) {
    Firmenerfolg e;
    // FilialenAnzahl is the highest branch index, hence the + 1 here and the inclusive loop bound.
    e.filialen = s.FilialenAnzahl + 1;
    for (int i = 0; i <= s.FilialenAnzahl; ++i) {
        const Filiale& f = s.Filialen[i];
        // AngestelltenAnzahl is a last index too: an empty branch holds -1 and adds 0.
        e.angestellte += f.AngestelltenAnzahl + 1;
        e.moebel += f.StuhlAnzahl + f.TischAnzahl;
        e.kunden += f.Kunden;
    }
    e.spielzeit = s.Datum.year() - 1999;
    // Whole two-year periods only: a game resigned in its first year scores 0.
    const auto jahre = static_cast<int64_t>(Int(e.spielzeit / 2.0));
    // 4 years, 2 branches, 20 pieces of furniture and 7 employees give 2 * 2 * 21 * 8 = 672.
    e.punkte = jahre * e.filialen * (e.moebel + 1) * (e.angestellte + 1);
    return e;
}

FirmenerfolgTexte firmenerfolgTexte(const Firmenerfolg& e) {
    return {
        texte::punkte::filialen(QString::number(e.filialen)),
        texte::punkte::angestellte(QString::number(e.angestellte)),
        texte::punkte::moebel(QString::number(e.moebel)),
        texte::punkte::kunden(QString::number(e.kunden)),
        texte::punkte::spielzeit(static_cast<int>(e.spielzeit)),
        texte::punkte::erzielt(QString::number(e.punkte)),
    };
}

}  // namespace gastrolux
