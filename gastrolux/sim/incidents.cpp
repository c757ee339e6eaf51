#include "gastrolux/sim/incidents.h"

#include "gastrolux/model/numberformat.h"
#include "gastrolux/sim/texte/vorfaelle.h"

#include <algorithm>

namespace gastrolux {

namespace {

int ziehe(RandomSource& rnd, int n) {
    return static_cast<int>(Int(static_cast<double>(rnd.Rnd()) * n));
}

void zahle(GameState& s, double betrag) {
    s.setGeld(s.geld() - betrag);
}

void aendereKunden(Filiale& f, double aenderung) {
    speichere16(f.Kunden, f.Kunden + aenderung);
}

/// Case 6: reads whatever ZufPreise holds, a markup after a settlement or a
/// price score after the branch overview was opened.
void restauranttest(GameState& s, GameHost& host, int b) {
    Filiale& f = s.Filialen[b];
    const double wert = s.ZufPreise[b];
    if (wert > 80) {
        host.meldung(texte::vorfaelle::schlechtestesRestaurant(f.Name));
        aendereKunden(f, -100);
    } else if (wert < 50) {
        host.meldung(texte::vorfaelle::bestesRestaurant(f.Name));
        aendereKunden(f, 150);
    }
}

void vorfall(GameState& s, GameHost& host, int r, int b) {
    Filiale& f = s.Filialen[b];
    switch (r) {
        case 1:
            host.meldung(texte::vorfaelle::sakko(f.Name));
            zahle(s, 1000);
            break;
        case 2:
            host.meldung(texte::vorfaelle::herd(f.Name));
            zahle(s, 2000);
            break;
        case 3:
            host.meldung(texte::vorfaelle::vergiftet(f.Name));
            aendereKunden(f, -Int(f.Kunden / 20.0));
            zahle(s, 1000);
            break;
        case 4:
            host.meldung(texte::vorfaelle::schlaegerei(f.Name));
            zahle(s, 1000);
            break;
        case 5:
            host.meldung(texte::vorfaelle::buergermeister());
            aendereKunden(f, 150);
            break;
        case 6:
            restauranttest(s, host, b);
            break;
        default:
            break;
    }
}

struct Gruppe {
    int Besetzung::*anzahl;              ///< the employees of the group
    double kapazitaet;                   ///< guests one employee serves per month
    QString (*klage)(const QString&);    ///< the guests' complaint
    QString (*warnung)(const QString&);  ///< the warning before a complaint
};

// Order matters: Aushilfen, waiters, cooks, each with its own draw.
const Gruppe kGruppen[] = {
    {&Besetzung::aushilfen, 1000, &texte::vorfaelle::klageAushilfen,
     &texte::vorfaelle::warnungAushilfen},
    {&Besetzung::service, 1400, &texte::vorfaelle::klageService, &texte::vorfaelle::warnungService},
    {&Besetzung::koeche, 1200, &texte::vorfaelle::klageKoeche, &texte::vorfaelle::warnungKoeche},
};

}  // namespace

void pruefeUeberlastung(const Filiale& f, const Besetzung& besetzung, GameHost& host,
                        RandomSource& rnd) {
    const double G = f.GaesteMonat;
    for (const Gruppe& g : kGruppen) {
        const int n = besetzung.*g.anzahl;
        // Nobody in the group counts as overloaded instead of dividing by zero.
        if (n != 0 && G / n <= g.kapazitaet) {
            continue;
        }
        if (ziehe(rnd, 3) == 2) {
            host.meldung(g.klage(f.Name));
        } else {
            host.meldung(g.warnung(f.Name));
        }
    }
}

void taeglicherVorfall(GameState& s, GameHost& host, RandomSource& rnd) {
    if (s.FilialenAnzahl < 0 || !(s.geld() > 1500) || s.Filialen[0].Umsatz == 0) {
        return;
    }
    const int r = ziehe(rnd, 500);
    const int anzahl = std::min(s.FilialenAnzahl + 1, kMaxFilialen);
    int b;
    do {  // ends: branch 0 passed the gate with revenue
        b = ziehe(rnd, anzahl);
    } while (s.Filialen[b].Umsatz == 0);
    vorfall(s, host, r, b);
}

void pruefeUeberlastung(GameState& s, GameHost& host, RandomSource& rnd) {
    const int anzahl = std::min(s.FilialenAnzahl + 1, kMaxFilialen);
    for (int i = 0; i < anzahl; ++i) {
        pruefeUeberlastung(s.Filialen[i], zaehleBesetzung(s.Filialen[i]), host, rnd);
    }
}

}  // namespace gastrolux
