#include "gastrolux/model/rules_property.h"

#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/texte/allgemein.h"
#include "gastrolux/model/texte/haus.h"

#include <algorithm>

namespace gastrolux {

namespace {

/// The shown house if it can still be taken; refuses with a notice otherwise.
/// The list lives on the screen and may be stale (a game loaded over it), so
/// the house itself is asked whether it is still on offer: nothing may be
/// rented or bought twice.
std::optional<int16_t> angebotenesHaus(const GameState& s, const Angebote& a, GameHost& host) {
    const auto h = a.haus();
    if (!h) {
        host.meldung(texte::haus::keinAngebot());
        return std::nullopt;
    }
    if (*h < 1 || *h > s.HausAnzahl || *h >= kMaxHaeuser ||
        s.Haeuser[*h].Angebot == kNichtAngeboten) {
        host.meldung(texte::haus::nichtMehrAngeboten());
        return std::nullopt;
    }
    return h;
}

bool platzFuerFiliale(const GameState& s, GameHost& host) {
    if (s.FilialenAnzahl + 1 >= kMaxFilialen) {
        host.meldung(texte::haus::hoechstens100Filialen());
        return false;
    }
    return true;
}

bool platzFuerLager(const GameState& s, GameHost& host) {
    if (s.LagerAnzahl + 1 >= kMaxLager) {
        host.meldung(texte::haus::hoechstens100Lager());
        return false;
    }
    return true;
}

/// The restaurant name dialog with the clock off while it is open.
std::optional<QString> frageRestaurantName(const GameState& s, GameHost& host,
                                           const NamensDialoge& d) {
    host.uhrStopp();
    auto name = d.restaurantName(vorschlagRestaurantName(s));
    host.uhrStart();
    return name;
}

QString frageLagerName(const GameState& s, GameHost& host, const NamensDialoge& d) {
    host.uhrStopp();
    QString name = d.lagerName(vorschlagLagerName(s));
    host.uhrStart();
    return name;
}

void neueFiliale(GameState& s, const QString& name, int16_t h) {
    ++s.FilialenAnzahl;
    Filiale& f = s.Filialen[s.FilialenAnzahl];
    f.Name = name;
    f.HausNr = h;
    s.AktFiliale = s.FilialenAnzahl;
}

void neuesLager(GameState& s, const QString& name, int16_t h) {
    ++s.LagerAnzahl;
    Lager& l = s.Lagerhaeuser[s.LagerAnzahl];
    l.Name = name;
    l.HausNr = h;
    // A slot may hold an assignment left over from a loaded game; a new
    // warehouse always starts unassigned.
    l.FilialeNr = -1;
}

}  // namespace

std::optional<int16_t> Angebote::haus() const {
    if (Angebote.empty() || AngebotPos < 0 || AngebotPos >= AngebotAnzahl()) {
        return std::nullopt;
    }
    return Angebote[AngebotPos];
}

int32_t lagerPreis(int32_t vollerPreis) {
    return static_cast<int32_t>(Int(vollerPreis / 4.0));
}

HausTexte hausTexte(const Haus& h, bool alsLager) {
    HausTexte t;
    t.groesse = texte::haus::groesse(h.Angebot != 0);
    t.kunden = texte::haus::kunden(QString::number(h.Kunden));
    const int32_t miete = alsLager ? lagerPreis(h.Miete) : h.Miete;
    const int32_t preis = alsLager ? lagerPreis(h.Kaufpreis) : h.Kaufpreis;
    t.miete = texte::haus::miete(formatDollar(miete));
    t.kaufpreis = texte::haus::kaufpreis(formatDollar(preis));
    return t;
}

void baueAngebote(const GameState& s, Angebote& a) {
    a.Angebote.clear();
    const int letztes = std::min<int>(s.HausAnzahl, kMaxHaeuser - 1);
    for (int i = 1; i <= letztes; ++i) {
        if (s.Haeuser[i].Angebot != kNichtAngeboten) {
            a.Angebote.push_back(static_cast<int16_t>(i));
        }
    }
    a.AngebotPos = 0;
}

std::optional<int16_t> suchen(const GameState& s, Angebote& a, GameHost& host) {
    baueAngebote(s, a);
    a.alsLager = false;
    if (a.Angebote.empty()) {
        host.meldung(texte::haus::keinAngebot());
        return std::nullopt;
    }
    return a.haus();
}

std::optional<int16_t> blaettereAngebot(Angebote& a, bool vorwaerts, GameHost& host) {
    a.alsLager = false;
    if (a.Angebote.empty()) {
        host.meldung(texte::haus::keinAngebot());
        return std::nullopt;
    }
    if (vorwaerts) {
        ++a.AngebotPos;
        if (a.AngebotPos >= a.AngebotAnzahl()) {
            a.AngebotPos = 0;
        }
    } else {
        if (a.AngebotPos <= 0 || a.AngebotPos > a.AngebotAnzahl()) {
            a.AngebotPos = a.AngebotAnzahl();
        }
        --a.AngebotPos;
    }
    return a.haus();
}

QString vorschlagRestaurantName(const GameState& s) {
    return texte::haus::filialeNr(QString::number(s.FilialenAnzahl + 2));
}

QString vorschlagLagerName(const GameState& s) {
    return texte::haus::lagerNr(QString::number(s.LagerAnzahl + 2));
}

HausErgebnis mieten(GameState& s, Angebote& a, GameHost& host, const NamensDialoge& dialoge) {
    const auto h = angebotenesHaus(s, a, host);
    if (!h) {
        return HausErgebnis::Abgelehnt;
    }
    if (a.alsLager) {
        if (!platzFuerLager(s, host)) {
            return HausErgebnis::Abgelehnt;
        }
        host.stadtVerstecken();
        const QString name = frageLagerName(s, host, dialoge);
        neuesLager(s, name, *h);
        // A rented warehouse keeps its rent in the house record, but no
        // settlement ever charges it.
        s.Haeuser[*h].Angebot = kNichtAngeboten;
        baueAngebote(s, a);
        host.meldung(texte::haus::lagerGemietet());
        host.geaendert(Bereich::Lager);
        host.geaendert(Bereich::Haeuser);
        return HausErgebnis::LagerEroeffnet;
    }

    if (!platzFuerFiliale(s, host)) {
        return HausErgebnis::Abgelehnt;
    }
    host.stadtVerstecken();
    const auto name = frageRestaurantName(s, host, dialoge);
    if (!name) {
        return HausErgebnis::Abgebrochen;
    }
    // The fee is announced first and charged without a money test: renting
    // never fails for lack of money.
    host.meldung(texte::haus::kuecheZahlen());
    s.setGeld(s.geld() - kKuechenGebuehr);
    neueFiliale(s, *name, *h);
    s.Haeuser[*h].Angebot = kNichtAngeboten;
    baueAngebote(s, a);
    // The new branch is the current one.
    host.geaendert(Bereich::Filialen);
    host.geaendert(Bereich::Haeuser);
    return HausErgebnis::FilialeEroeffnet;
}

HausErgebnis kaufen(GameState& s, Angebote& a, GameHost& host, const NamensDialoge& dialoge) {
    const auto h = angebotenesHaus(s, a, host);
    if (!h) {
        return HausErgebnis::Abgelehnt;
    }
    Haus& haus = s.Haeuser[*h];
    if (a.alsLager) {
        if (!platzFuerLager(s, host)) {
            return HausErgebnis::Abgelehnt;
        }
        const int32_t preis = lagerPreis(haus.Kaufpreis);
        if (s.geld() - preis < 0) {
            host.meldung(texte::allgemein::zuwenigGeld());
            return HausErgebnis::Abgelehnt;
        }
        // Paid before the name dialog, which cannot be cancelled.
        s.setGeld(s.geld() - preis);
        host.stadtVerstecken();
        const QString name = frageLagerName(s, host, dialoge);
        neuesLager(s, name, *h);
        haus.Miete = 0;
        haus.Angebot = kNichtAngeboten;
        baueAngebote(s, a);
        host.meldung(texte::haus::lagerGekauft());
        host.geaendert(Bereich::Lager);
        host.geaendert(Bereich::Haeuser);
        return HausErgebnis::LagerEroeffnet;
    }

    if (!platzFuerFiliale(s, host)) {
        return HausErgebnis::Abgelehnt;
    }
    if (s.geld() - haus.Kaufpreis < 0) {
        host.meldung(texte::haus::zuwenigGeldFuerHaus());
        return HausErgebnis::Abgelehnt;
    }
    host.stadtVerstecken();
    const auto name = frageRestaurantName(s, host, dialoge);
    if (!name) {
        return HausErgebnis::Abgebrochen;
    }
    neueFiliale(s, *name, *h);
    // A bought branch pays no rent, and buying carries no kitchen fee.
    haus.Miete = 0;
    haus.Angebot = kNichtAngeboten;
    s.setGeld(s.geld() - haus.Kaufpreis);
    baueAngebote(s, a);
    // The new branch is the current one.
    host.geaendert(Bereich::Filialen);
    host.geaendert(Bereich::Haeuser);
    return HausErgebnis::FilialeEroeffnet;
}

}  // namespace gastrolux
