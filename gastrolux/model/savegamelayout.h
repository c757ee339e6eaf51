// The savegame's record layout, written down once. The writer and the reader
// both walk it, so the two cannot drift apart. Every counter is handed to the
// archive first and only then used as the bound of its group: the reader has
// stored (and checked) the value read by the time the loop looks at it.
#pragma once

#include "gastrolux/model/gamestate.h"

namespace gastrolux::savegame {

/// What an archive must offer. `S` is GameState for reading and const
/// GameState for writing; each call handles one line.
///   i16(v) i32(v) zahl(v) text(v) flag(v) datum(v) geld(s) dynamisch(v)
///   anzahl(v, capacity)          a counter; false stops the walk
///   dynamischeAnzahl(v, line, capacity) the same on a dynamic line, whose
///                                text as read `line` keeps
///   index(v, min, max)           a 16-bit value used to index an array
///   endMarke()                   the line after the last group
template <class A, class S>
bool walkFiliale(A& a, S& f) {
    a.i16(f.Reserve2);
    a.index(f.HausNr, 0, kMaxHaeuser - 1);
    a.text(f.Name);
    if (!a.anzahl(f.AngestelltenAnzahl, kMaxAngestellte)) {
        return false;
    }
    for (int j = 0; j <= f.AngestelltenAnzahl; ++j) {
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
    if (!a.anzahl(f.GerichtAnzahl, kMaxGerichte)) {
        return false;
    }
    for (int j = 0; j <= f.GerichtAnzahl; ++j) {
        auto& g = f.Gerichte[j];
        a.text(g.Name);
        a.zahl(g.Einkauf);
        a.text(g.Trend);
        a.zahl(g.Verkauf);
    }
    a.i16(f.Kunden);
    if (!a.anzahl(f.StuhlAnzahl, kMaxStuehle)) {
        return false;
    }
    for (int j = 0; j <= f.StuhlAnzahl; ++j) {
        auto& st = f.Stuehle[j];
        a.text(st.Name);
        a.i16(st.Qualitaet);
        a.i16(st.Zustand);
    }
    if (!a.anzahl(f.TischAnzahl, kMaxTische)) {
        return false;
    }
    for (int j = 0; j <= f.TischAnzahl; ++j) {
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

    if (!a.anzahl(s.DepotAnzahl, kMaxDepot)) {
        return false;
    }
    for (int i = 0; i <= s.DepotAnzahl; ++i) {
        auto& p = s.Depot[i];
        a.zahl(p.Kaufkurs);
        a.i32(p.Anzahl);
        a.index(p.AktieNr, 0, kMaxAktien - 1);
    }

    if (!a.anzahl(s.AktienAnzahl, kMaxAktien)) {
        return false;
    }
    for (int i = 0; i <= s.AktienAnzahl; ++i) {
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

    if (!a.dynamischeAnzahl(s.AltMoebelAnzahl, s.AltMoebelAnzahlZeile, kMaxAltMoebel)) {
        return false;
    }
    a.dynamisch(s.AltMoebelAktuell);
    a.dynamisch(s.AltMoebelFlag);
    a.dynamisch(s.Sterne);
    for (int i = 0; i <= s.AltMoebelAnzahl; ++i) {
        // The legacy entries have always been written in this shuffled order.
        auto& m = s.AltMoebelListe[i];
        a.i16(m.Wert1);
        a.i16(m.Wert3);
        a.i16(m.Wert4);
        a.i16(m.Wert2);
    }

    if (!a.anzahl(s.HausAnzahl, kMaxHaeuser)) {
        return false;
    }
    for (int i = 0; i <= s.HausAnzahl; ++i) {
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
    if (!a.dynamischeAnzahl(s.FilialenAnzahl, s.FilialenAnzahlZeile, kMaxFilialen)) {
        return false;
    }
    for (int i = 0; i <= s.FilialenAnzahl; ++i) {
        if (!walkFiliale(a, s.Filialen[i])) {
            return false;
        }
    }

    a.geld(s);
    a.datum(s.Datum);

    if (!a.anzahl(s.LagerAnzahl, kMaxLager)) {
        return false;
    }
    for (int i = 0; i <= s.LagerAnzahl; ++i) {
        auto& l = s.Lagerhaeuser[i];
        a.text(l.Name);
        a.index(l.HausNr, 0, kMaxHaeuser - 1);
        a.index(l.FilialeNr, -1, kMaxFilialen - 1);
    }

    a.endMarke();
    return a.ok();
}

}  // namespace gastrolux::savegame
