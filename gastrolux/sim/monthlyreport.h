// The figures of the last month settlement as the monthly report shows them.
// Not part of the game: they live as long as the program and change only in a
// settlement. Before the first settlement they hold the report's initial texts.
#pragma once

#include "gastrolux/model/verlauf.h"
#include "gastrolux/sim/texte/abrechnung.h"

#include <QString>
#include <QStringList>

namespace gastrolux {

struct Monatsbericht {
    QString Gaeste = texte::abrechnung::anzahlGaeste();  ///< guests of all branches
    QString Einnahmen = QStringLiteral("0");             ///< revenue, shown followed by "$"
    QString PK = QStringLiteral("0");                    ///< costs: rent, salaries, other
    QString EA = QStringLiteral("0");                    ///< result, shown followed by "$"
    bool EAGruen = false;                                ///< result shown green (above 0) or red
    int zufriedenheitBreite = 200;       ///< satisfaction bar width in pixels (2 * S)
    bool zufriedenheitSichtbar = true;   ///< satisfaction bar visible
    QStringList meldungen;               ///< the messages list, in order
    bool meldungenKnopfSichtbar = true;  ///< "Wichtige Meldungen" visible
    VerlaufMonat zahlen;                 ///< the month in numbers, for the history
};

}  // namespace gastrolux
