// The branch overview: its recomputation on activation, the figures and lines
// it shows for the current branch, and buying a rented branch's house later.
#pragma once

#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/host.h"

#include <QString>

namespace gastrolux {

/// Activation: recomputes every branch's three satisfaction values with the
/// overview's variant. Nothing is shown by it.
void uebersichtAktivieren(GameState& s);

/// One satisfaction row: its value as text and the bar's width in pixels.
struct ZufriedenheitsZeile {
    QString wert;    ///< the value in the general number format
    int breite = 0;  ///< 2 pixels per point of the value, at most 200
};

/// Everything the overview shows for the current branch.
struct UebersichtDaten {
    QString ueberschrift;               ///< "Übersicht von " + name
    QString miete;                      ///< "Miete: 1200 $" or "Sie haben diese Filiale gekauft"
    QString kaufpreis;                  ///< "Kaufpreis: 65402 $"
    bool nachtraeglichKaufen = false;   ///< the button, while rent is charged
    QString bedienungen;                ///< "2 Bedienung(en)"
    QString koeche;                     ///< "1 Koch" or "0 Köche"
    QString aushilfen;                  ///< "0 Aushilfe(n)"
    QString lager;                      ///< "Kein Lager zugeteilt" or "Zugeteiltes Lager: ..."
    QString zufriedenheitUeberschrift;  ///< "Zufriedenheit der Gäste von " + name
    ZufriedenheitsZeile personal;       ///< ZufPersonal
    ZufriedenheitsZeile einrichtung;    ///< ZufEinrichtung
    ZufriedenheitsZeile preise;         ///< ZufPreise
    ZufriedenheitsZeile gesamt;         ///< the overview's total
    QString gaeste;                     ///< "Gäste im letzten Monat : 825"
    QString einnahmen;                  ///< "Einnahmen im letzten Monat : 4000$"
};

/// ShowDaten: the overview's content for the current branch.
UebersichtDaten uebersichtDaten(const GameState& s);

/// "Nachträglich Kaufen". True when the house was bought; the screen then
/// shows its data again. Nothing happens for a house already bought.
bool nachtraeglichKaufen(GameState& s, GameHost& host);

}  // namespace gastrolux
