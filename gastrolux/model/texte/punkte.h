// What the end of the game says about the player's chain.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace gastrolux::texte::punkte {

inline QString filialen(const QString& anzahl) {
    return QCoreApplication::translate("PunkteTexte", "Anzahl Filialen: %1").arg(anzahl);
}
inline QString angestellte(const QString& anzahl) {
    return QCoreApplication::translate("PunkteTexte", "Anzahl aller Angestellten: %1").arg(anzahl);
}
inline QString moebel(const QString& anzahl) {
    return QCoreApplication::translate("PunkteTexte", "Anzahl aller Möbel: %1").arg(anzahl);
}
inline QString kunden(const QString& anzahl) {
    return QCoreApplication::translate("PunkteTexte",
                                       "Durchschnittliche Kundenzahl aller Filialen :%1")
        .arg(anzahl);
}
/// German says "Jahre" for any number of years.
inline QString spielzeit(int jahre) {
    return QCoreApplication::translate("PunkteTexte", "Spielzeit: %n Jahre", nullptr, jahre);
}
inline QString erzielt(const QString& punkte) {
    return QCoreApplication::translate("PunkteTexte", "Sie haben %1 Punkte erzielt!").arg(punkte);
}

}  // namespace gastrolux::texte::punkte
