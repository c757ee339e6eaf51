#include "gastrolux/model/rules_overview.h"

#include "gastrolux/model/balken.h"
#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/satisfaction.h"
#include "gastrolux/model/staffcount.h"
#include "gastrolux/model/texte/filiale.h"

namespace gastrolux {

namespace {

ZufriedenheitsZeile zeile(double wert) {
    // After a settlement ZufPreise holds a markup such as 1.8868: its bar is
    // then only a few pixels wide, which is what the player sees until the
    // overview is activated again.
    return {formatZahl(wert), balkenBreite(wert)};
}

/// Index of the current branch's house, or -1 for a slot with no valid house.
int hausDerFiliale(const GameState& s) {
    const int nr = s.aktFiliale().HausNr;
    return nr >= 0 && nr < kMaxHaeuser ? nr : -1;
}

}  // namespace

void uebersichtAktivieren(GameState& s) {
    berechneZufriedenheitUebersicht(s);
}

UebersichtDaten uebersichtDaten(const GameState& s) {
    UebersichtDaten d;
    const Filiale& f = s.aktFiliale();
    d.ueberschrift = texte::filiale::ueberschrift(f.Name);
    d.zufriedenheitUeberschrift = texte::filiale::zufriedenheitUeberschrift(f.Name);

    if (const int nr = hausDerFiliale(s); nr >= 0) {
        const Haus& h = s.Haeuser[nr];
        if (h.Miete != 0) {
            d.miete = texte::filiale::miete(formatDollar(h.Miete));
            d.nachtraeglichKaufen = true;
        } else {
            d.miete = texte::filiale::gekauft();
        }
        d.kaufpreis = texte::filiale::kaufpreis(formatDollar(h.Kaufpreis));
    }

    const Besetzung b = zaehleBesetzung(f);
    const int service = b.service;
    const int koeche = b.koeche;
    const int aushilfen = b.aushilfen;
    d.bedienungen = texte::filiale::bedienungen(service);
    d.koeche = texte::filiale::koeche(koeche);
    d.aushilfen = texte::filiale::aushilfen(aushilfen);

    // Several warehouses may supply one branch; the last one in index order is named.
    d.lager = texte::filiale::keinLager();
    for (int k = 0; k <= s.LagerAnzahl && k < kMaxLager; ++k) {
        if (s.Lagerhaeuser[k].FilialeNr == s.AktFiliale) {
            d.lager = texte::filiale::lager(s.Lagerhaeuser[k].Name);
        }
    }

    d.personal = zeile(s.ZufPersonal[s.AktFiliale]);
    d.einrichtung = zeile(s.ZufEinrichtung[s.AktFiliale]);
    d.preise = zeile(s.ZufPreise[s.AktFiliale]);
    d.gesamt = zeile(uebersichtGesamt(s, s.AktFiliale));

    d.gaeste = texte::filiale::gaeste(f.GaesteMonat);
    d.einnahmen = texte::filiale::einnahmen(QString::number(f.Umsatz));
    return d;
}

bool nachtraeglichKaufen(GameState& s, GameHost& host) {
    const int nr = s.FilialenAnzahl >= 0 ? hausDerFiliale(s) : -1;
    // The button is hidden once the house is bought; a second purchase would
    // charge the price again for nothing.
    if (nr < 0 || s.Haeuser[nr].Miete == 0) {
        return false;
    }
    Haus& h = s.Haeuser[nr];
    if (s.geld() - h.Kaufpreis < 0) {
        host.meldung(texte::filiale::zuwenigGeldZumKaufen());
        return false;
    }
    s.setGeld(s.geld() - h.Kaufpreis);
    h.Miete = 0;
    host.meldung(texte::filiale::gekauftMeldung());
    host.geaendert(Bereich::Filialen);
    return true;
}

}  // namespace gastrolux
