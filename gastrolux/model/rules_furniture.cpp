#include "gastrolux/model/rules_furniture.h"

#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/texte/einrichtung.h"

#include <algorithm>

namespace gastrolux {

namespace {

constexpr int kSichtHoehe = 313;   ///< height of the list's window
constexpr int kScrollSchritt = 5;  ///< pixels per timer step

const MoebelKatalog& katalog(const GameState& s, int moebelWahl, int stufe) {
    return moebelWahl == kMoebelWahlStuehle ? s.StuhlKatalog[stufe] : s.TischKatalog[stufe];
}

int letzterArtikel(const MoebelKatalog& k) {
    return std::min<int>(k.Anzahl, kMaxKatalogArtikel - 1);
}

/// The entry as the savegame keeps it, in German whatever the player reads.
QString eintrag(const MoebelKatalog& k, int i) {
    return k.Bezeichnung[i] + QStringLiteral(" (") + k.Preis[i] + QStringLiteral("$)");
}

}  // namespace

QStringList listeMoebel(GameState& s, Einkauf& e) {
    e.auswahl.reset();
    e.eintraege.clear();
    e.stufe = s.sterneStufe();
    if (!e.moebelWahl) {
        return e.eintraege;
    }
    if (*e.moebelWahl != kMoebelWahlStuehle && s.Sterne.isUnset()) {
        s.Sterne = DynamicValue::number(0);
    }
    const MoebelKatalog& k = katalog(s, *e.moebelWahl, e.stufe);
    for (int i = 0; i <= letzterArtikel(k); ++i) {
        e.eintraege << texte::einrichtung::eintrag(texte::einrichtung::moebelName(k.Bezeichnung[i]),
                                                   k.Preis[i]);
    }
    return e.eintraege;
}

bool listeVeraltet(const GameState& s, const Einkauf& e) {
    return e.stufe != s.sterneStufe();
}

int angezeigteStufe(const GameState& s) {
    return s.sterneStufe();
}

QStringList waehleStufe(GameState& s, Einkauf& e, int stufe) {
    s.Sterne = DynamicValue::number(std::clamp(stufe, 0, kQualitaetsStufen - 1));
    return listeMoebel(s, e);
}

QStringList waehleMoebelArt(GameState& s, Einkauf& e, int moebelWahl) {
    e.moebelWahl = moebelWahl;
    return listeMoebel(s, e);
}

bool kaufeMoebel(GameState& s, const Einkauf& e, GameHost& host) {
    Filiale& f = s.aktFiliale();
    // The tier of the list as shown: the chosen entry names the piece, its
    // price and its tier even if a load changed Sterne in between.
    const int stufe = std::clamp(e.stufe, 0, kQualitaetsStufen - 1);
    if (!e.auswahl || !e.moebelWahl || *e.auswahl < 0 || *e.auswahl >= e.eintraege.size() ||
        *e.auswahl > letzterArtikel(katalog(s, *e.moebelWahl, stufe))) {
        host.meldung(texte::einrichtung::auswaehlen());
        return false;
    }
    // Counts out of their range (only a damaged savegame has them) count as
    // full, so that no purchase writes outside the branch's arrays.
    const bool kaputt = f.TischAnzahl < 0 || f.StuhlAnzahl < 0;
    if (kaputt || f.TischAnzahl + f.StuhlAnzahl >= kMaxMoebelProFiliale) {
        host.meldung(texte::einrichtung::hoechstens60());
        return false;
    }
    const bool stuhl = *e.moebelWahl == kMoebelWahlStuehle;
    const int i = *e.auswahl;
    const MoebelKatalog& k = katalog(s, *e.moebelWahl, stufe);
    const double preis = parseZahl(k.Preis[i]).value_or(0);
    // The money test comes before the seat test, so a player short of money
    // hears about the money even when no seat is free.
    if (s.geld() - preis < 0) {
        host.zuwenigGeld();
        return false;
    }
    const QString name = eintrag(k, i);
    if (stuhl) {
        // At or above the seats: a loaded game may hold more chairs than
        // seats, and that must not let a further chair in either.
        if (f.StuhlAnzahl >= sitzplaetze(f)) {
            host.meldung(texte::einrichtung::erstTische());
            return false;
        }
        Stuhl& neu = f.Stuehle[f.StuhlAnzahl];
        neu.Name = name;
        neu.Qualitaet = static_cast<int16_t>(stufe + 1);
        neu.Zustand = 100;
        ++f.StuhlAnzahl;
    } else {
        Tisch& neu = f.Tische[f.TischAnzahl];
        neu.Name = name;
        neu.Qualitaet = static_cast<int16_t>(stufe + 1);
        neu.Zustand = 100;
        neu.Plaetze = k.Plaetze[i];
        ++f.TischAnzahl;
    }
    s.setGeld(s.geld() - preis);
    host.geaendert(Bereich::Moebel);
    return true;
}

int sitzplaetze(const Filiale& f) {
    int plaetze = 0;
    for (int i = 0; i < f.TischAnzahl && i < kMaxTische; ++i) {
        plaetze += f.Tische[i].Plaetze;
    }
    return plaetze;
}

int reparaturKosten(const Filiale& f) {
    int kosten = 0;
    for (int i = 0; i < f.StuhlAnzahl && i < kMaxStuehle; ++i) {
        kosten += 100 - f.Stuehle[i].Zustand;
    }
    for (int i = 0; i < f.TischAnzahl && i < kMaxTische; ++i) {
        kosten += 100 - f.Tische[i].Zustand;
    }
    return kosten;
}

int sternBreite(int qualitaet) {
    switch (qualitaet) {
        case 1:
            return 29;
        case 2:
            return 70;
        case 3:
            return 110;
        default:
            return 0;
    }
}

namespace {

template <typename Stueck>
MoebelZeile zeile(const Stueck& m) {
    return {texte::einrichtung::gespeicherterEintrag(m.Name), QString::number(m.Zustand),
            sternBreite(m.Qualitaet)};
}

}  // namespace

MoebelUebersicht fillUp(const GameState& s, MoebelListe& liste) {
    const Filiale& f = s.aktFiliale();
    MoebelUebersicht u;
    u.plaetzeText = texte::einrichtung::plaetze(QString::number(sitzplaetze(f)));
    u.stuehleText = texte::einrichtung::stuehle(QString::number(f.StuhlAnzahl));
    for (int i = 0; i < f.StuhlAnzahl && i < kMaxStuehle; ++i) {
        u.zeilen.push_back(zeile(f.Stuehle[i]));
    }
    for (int i = 0; i < f.TischAnzahl && i < kMaxTische; ++i) {
        u.zeilen.push_back(zeile(f.Tische[i]));
    }
    u.kosten = reparaturKosten(f);
    if (u.kosten != 0) {
        u.reparierenSichtbar = true;
        u.kostenText = texte::einrichtung::reparaturKosten(formatDollar(u.kosten));
        liste.gemerkteKosten = u.kosten;
    }
    return u;
}

void reparieren(GameState& s, MoebelListe& liste, GameHost& host) {
    Filiale& f = s.aktFiliale();
    for (int i = 0; i < f.StuhlAnzahl && i < kMaxStuehle; ++i) {
        f.Stuehle[i].Zustand = 100;
    }
    for (int i = 0; i < f.TischAnzahl && i < kMaxTische; ++i) {
        f.Tische[i].Zustand = 100;
    }
    // The refresh finds no cost now and keeps the remembered one: the player
    // pays what was shown before the click.
    host.geaendert(Bereich::Moebel);
    const int kosten = liste.gemerkteKosten;
    s.setGeld(s.geld() - kosten);
    host.meldung(texte::einrichtung::repariert(QString::number(kosten)));
}

int scrolleHoch(int top) {
    return top < 0 ? top + kScrollSchritt : top;
}

int scrolleRunter(int top, int zeilen) {
    // Moves while the top is at or above the limit, so it overshoots the
    // limit by up to one step: 20 rows stop at -170, not at -167.
    return top >= kSichtHoehe - kMoebelZeilenAbstand * zeilen ? top - kScrollSchritt : top;
}

}  // namespace gastrolux
