// What the warehouse assignment says to the player.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace gastrolux::texte::lager {

/// The first entry of every branch list: no branch chosen.
inline QString nichtAusgewaehlt() {
    return QCoreApplication::translate("LagerTexte", "[nicht ausgewählt]");
}
inline QString maximumErreicht() {
    return QCoreApplication::translate(
        "LagerTexte",
        "Sie haben die maximale Anzahl Lager erreicht. Sie sind ein echter Gastrolux! 5000$ "
        "Extrabelohnung!");
}

}  // namespace gastrolux::texte::lager
