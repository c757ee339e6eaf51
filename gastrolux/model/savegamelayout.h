// The savegame's record layout, written down once. The writer and the reader
// both walk it, so the two cannot drift apart. A group's bound is the count
// the archive hands back, never the state's field: the reader's checking walk
// runs over the untouched running game, whose counts are not the file's.
#pragma once

#include "gastrolux/model/gamestate.h"

namespace gastrolux::savegame {

/// The line after the last group.
inline constexpr char kEndMarke[] = "ENDOFFILE";

/// What an archive must offer. `S` is GameState for reading and const
/// GameState for writing; each call handles one line.
///   i16(v) i32(v) zahl(v) text(v) flag(v) datum(v) geld(s) dynamisch(v)
///   anzahl(v, capacity)          a counter: the bound of its group, or
///                                nothing, which stops the walk
///   dynamischeAnzahl(v, line, capacity) the same on a dynamic line, whose
///                                text as read `line` keeps
///   index(v, min, max)           a 16-bit value used to index an array
///   endMarke()                   the line after the last group
template <class A, class S>
bool walkFiliale(A& a, S& f) {
    a.i16(f.Reserve2);
    a.index(f.HausNr, 0, kMaxHaeuser - 1);
    a.text(f.Name);
    const auto angestellte = a.anzahl(f.AngestelltenAnzahl, kMaxAngestellte);
    if (!angestellte) {
        return false;
    }
    for (int j = 0; j <= *angestellte; ++j) {
        auto& p = f.Angestellte[j];
        a.i16(p.Alter);
        a.flag(p.Vergeben);
        a.i16(p.Intelligenz);
        a.i16(p.Kochen);
        a.i32(p.Gehalt);
        a.i16(p.Motivation);
        a.text(p.Name);
        a.i16(p.Servieren);
        a.text(p.Beruf);
        a.i16(p.Zufriedenheit);
        a.i16(p.Zuverlaessigkeit);
    }
    // The dish, chair and table groups run to their count inclusive, one slot
    // past the live entries; old files have that slot, so it stays.
    const auto gerichte = a.anzahl(f.GerichtAnzahl, kMaxGerichte);
    if (!gerichte) {
        return false;
    }
    for (int j = 0; j <= *gerichte; ++j) {
        auto& g = f.Gerichte[j];
        a.text(g.Name);
        a.zahl(g.Einkauf);
        a.text(g.Trend);
        a.zahl(g.Verkauf);
    }
    a.i16(f.Kunden);
    const auto stuehle = a.anzahl(f.StuhlAnzahl, kMaxStuehle);
    if (!stuehle) {
        return false;
    }
    for (int j = 0; j <= *stuehle; ++j) {
        auto& st = f.Stuehle[j];
        a.text(st.Name);
        a.i16(st.Qualitaet);
        a.i16(st.Zustand);
    }
    const auto tische = a.anzahl(f.TischAnzahl, kMaxTische);
    if (!tische) {
        return false;
    }
    for (int j = 0; j <= *tische; ++j) {
        auto& t = f.Tische[j];
        a.i16(t.Plaetze);
        a.text(t.Name);
        a.i16(t.Qualitaet);
        a.i16(t.Zustand);
    }
    return true;
}

template <class A, class S>
bool walkSpielstand(A& a, S& s) {
    a.i32(s.FestgeldWert);
    a.i16(s.FestgeldMonate);
    a.i32(s.FestgeldZins);
    a.zahl(s.KreditSumme);
    a.zahl(s.KreditVerlust);
    a.zahl(s.FestgeldSumme);
    a.zahl(s.Reserve);

    const auto depot = a.anzahl(s.DepotAnzahl, kMaxDepot);
    if (!depot) {
        return false;
    }
    for (int i = 0; i <= *depot; ++i) {
        auto& p = s.Depot[i];
        a.zahl(p.Kaufkurs);
        a.i32(p.Anzahl);
        a.index(p.AktieNr, 0, kMaxAktien - 1);
    }

    const auto aktien = a.anzahl(s.AktienAnzahl, kMaxAktien);
    if (!aktien) {
        return false;
    }
    for (int i = 0; i <= *aktien; ++i) {
        auto& aktie = s.Aktien[i];
        a.text(aktie.Name);
        a.i16(aktie.Schwankung);
        for (auto& kurs : aktie.Kurs) {
            a.zahl(kurs);
        }
        a.i16(aktie.Trend);
    }

    a.dynamisch(s.AnBankGezahlt);
    a.dynamisch(s.KreditZins);
    a.i32(s.WerbeVersuche);
    a.i32(s.WerbeAusgaben);
    for (int i = 0; i < kMaxFilialen; ++i) {
        a.i16(s.ZufPersonal[i]);
        a.i16(s.ZufEinrichtung[i]);
        a.zahl(s.ZufPreise[i]);
    }

    const auto altMoebel =
        a.dynamischeAnzahl(s.AltMoebelAnzahl, s.AltMoebelAnzahlZeile, kMaxAltMoebel);
    if (!altMoebel) {
        return false;
    }
    a.dynamisch(s.AltMoebelAktuell);
    a.dynamisch(s.AltMoebelFlag);
    a.dynamisch(s.Sterne);
    for (int i = 0; i <= *altMoebel; ++i) {
        // The legacy entries have always been written in this shuffled order.
        auto& m = s.AltMoebelListe[i];
        a.i16(m.Wert1);
        a.i16(m.Wert3);
        a.i16(m.Wert4);
        a.i16(m.Wert2);
    }

    const auto haeuser = a.anzahl(s.HausAnzahl, kMaxHaeuser);
    if (!haeuser) {
        return false;
    }
    for (int i = 0; i <= *haeuser; ++i) {
        auto& h = s.Haeuser[i];
        a.i16(h.Angebot);
        a.i16(h.Kunden);
        a.i16(h.X);
        a.i32(h.Miete);
        a.i16(h.Typ);
        a.i16(h.Y);
        a.i32(h.Kaufpreis);
    }

    a.index(s.AktFiliale, 0, kMaxFilialen - 1);
    const auto filialen = a.dynamischeAnzahl(s.FilialenAnzahl, s.FilialenAnzahlZeile, kMaxFilialen);
    if (!filialen) {
        return false;
    }
    for (int i = 0; i <= *filialen; ++i) {
        if (!walkFiliale(a, s.Filialen[i])) {
            return false;
        }
    }

    a.geld(s);
    a.datum(s.Datum);

    const auto lager = a.anzahl(s.LagerAnzahl, kMaxLager);
    if (!lager) {
        return false;
    }
    for (int i = 0; i <= *lager; ++i) {
        auto& l = s.Lagerhaeuser[i];
        a.text(l.Name);
        a.index(l.HausNr, 0, kMaxHaeuser - 1);
        a.index(l.FilialeNr, -1, kMaxFilialen - 1);
    }

    a.endMarke();
    return a.ok();
}

}  // namespace gastrolux::savegame
