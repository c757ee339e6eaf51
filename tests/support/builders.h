// Builders shared by the model and simulation tests: a branch in a rented
// house, staff, furniture and dishes written straight into the game state.
#pragma once

#include "gastrolux/model/gamestate.h"

#include <QString>

#include <memory>

namespace gastrolux::test {

/// Appends a branch with `kunden` customers in a fresh house with the given rent.
inline Filiale& neueFiliale(GameState& s, const QString& name, int miete = 0, int kunden = 650) {
    const int i = ++s.FilialenAnzahl;
    const int haus = ++s.HausAnzahl;
    s.Haeuser[haus].Angebot = kNichtAngeboten;
    s.Haeuser[haus].Miete = miete;
    Filiale& f = s.Filialen[i];
    f = Filiale{};
    f.Name = name;
    f.HausNr = static_cast<int16_t>(haus);
    f.Kunden = static_cast<int16_t>(kunden);
    f.AngestelltenAnzahl = -1;
    f.GerichtAnzahl = -1;
    return f;
}

inline void stelleAn(Filiale& f, const QString& beruf, int kochen, int servieren, int gehalt = 0) {
    Angestellter& a = f.Angestellte[++f.AngestelltenAnzahl];
    a = Angestellter{};
    a.Beruf = beruf;
    a.Kochen = static_cast<int16_t>(kochen);
    a.Servieren = static_cast<int16_t>(servieren);
    a.Gehalt = gehalt;
    a.Name = beruf;
}

/// A cook, a waiter and an Aushilfe, the least a branch needs to open.
inline void stammpersonal(Filiale& f, int gehaltJe = 0) {
    stelleAn(f, QStringLiteral("Koch"), 80, 10, gehaltJe);
    stelleAn(f, QStringLiteral("Service"), 10, 70, gehaltJe);
    stelleAn(f, QStringLiteral("Aushilfe"), 40, 30, gehaltJe);
}

inline void stuehle(Filiale& f, int anzahl, int qualitaet = 1) {
    for (int j = 0; j < anzahl; ++j) {
        Stuhl& st = f.Stuehle[f.StuhlAnzahl++];
        st.Name = QStringLiteral("Stuhl");
        st.Qualitaet = static_cast<int16_t>(qualitaet);
        st.Zustand = 100;
    }
}

inline void tisch(Filiale& f, int qualitaet = 1, int plaetze = 4) {
    Tisch& t = f.Tische[f.TischAnzahl++];
    t.Name = QStringLiteral("Tisch");
    t.Qualitaet = static_cast<int16_t>(qualitaet);
    t.Zustand = 100;
    t.Plaetze = static_cast<int16_t>(plaetze);
}

/// Tables of four seats.
inline void tische(Filiale& f, int anzahl, int qualitaet = 1) {
    for (int j = 0; j < anzahl; ++j) {
        tisch(f, qualitaet);
    }
}

inline void gericht(Filiale& f, double einkauf, double verkauf,
                    const QString& name = QStringLiteral("Schnitzel mit Kartoffelsalat")) {
    if (f.GerichtAnzahl < 0) {
        f.GerichtAnzahl = 0;
    }
    Gericht& g = f.Gerichte[f.GerichtAnzahl++];
    g.Name = name;
    g.Einkauf = einkauf;
    g.Verkauf = verkauf;
}

/// A branch that opens: two tables, eight chairs, staff and the Schnitzel at 12 $.
inline Filiale& offeneFiliale(GameState& s, const QString& name, int miete = 0, int kunden = 650) {
    Filiale& f = neueFiliale(s, name, miete, kunden);
    stammpersonal(f);
    tische(f, 2);
    stuehle(f, 8);
    gericht(f, 6.36, 12);
    return f;
}

/// A game state with no branch, 6000 $ and no house yet.
inline std::unique_ptr<GameState> leeresSpiel(double geld = 6000) {
    auto s = makeGameState();
    s->FilialenAnzahl = -1;
    s->HausAnzahl = -1;
    s->LagerAnzahl = -1;
    s->DepotAnzahl = -1;
    s->Datum = QDate(2000, 3, 1);
    s->KursTag = 10;
    s->Ansicht = Ansicht::Stadt;
    s->setGeld(geld);
    return s;
}

}  // namespace gastrolux::test
