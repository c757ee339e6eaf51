// What the month settlement tells the player: why a branch stayed closed,
// where seats were short, and the monthly report's first caption.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace gastrolux::texte::abrechnung {

/// The report's guest line before the first settlement.
inline QString anzahlGaeste() {
    return QCoreApplication::translate("AbrechnungTexte", "Anzahl Gäste:");
}

// A branch that stays closed this month; `filiale` is its name.
inline QString brauchtMoebel(const QString& filiale) {
    return QCoreApplication::translate("AbrechnungTexte",
                                       "Sie brauchen bei der Filiale '%1' noch Möbel!")
        .arg(filiale);
}
inline QString brauchtTische(const QString& filiale) {
    return QCoreApplication::translate("AbrechnungTexte",
                                       "Sie benötigen bei der Filiale '%1' noch Tische!")
        .arg(filiale);
}
inline QString brauchtStuehle(const QString& filiale) {
    return QCoreApplication::translate("AbrechnungTexte",
                                       "Sie benötigen bei der Filiale '%1' noch Stühle!")
        .arg(filiale);
}
inline QString keineRezepte(const QString& filiale) {
    return QCoreApplication::translate(
               "AbrechnungTexte", "Sie haben bei Filiale '%1' noch keine Rezepte auf der Karte!")
        .arg(filiale);
}
inline QString brauchtPersonal(const QString& filiale) {
    return QCoreApplication::translate("AbrechnungTexte",
                                       "Sie müssen bei der Filiale '%1' noch Personal anstellen!")
        .arg(filiale);
}
inline QString brauchtKoch(const QString& filiale) {
    return QCoreApplication::translate("AbrechnungTexte",
                                       "Sie müssen bei der Filiale '%1' noch einen Koch anstellen!")
        .arg(filiale);
}
inline QString brauchtAushilfe(const QString& filiale) {
    return QCoreApplication::translate(
               "AbrechnungTexte", "Sie müssen bei der Filiale '%1' noch eine Aushilfe anstellen!")
        .arg(filiale);
}
inline QString brauchtBedienung(const QString& filiale) {
    return QCoreApplication::translate(
               "AbrechnungTexte", "Sie müssen bei der Filiale '%1' noch eine Bedienung anstellen!")
        .arg(filiale);
}
/// More guests than the chairs seat.
inline QString zuwenigSitzplaetze(const QString& filiale) {
    return QCoreApplication::translate("AbrechnungTexte",
                                       "Sie haben zuwenig Sitzplätze bei der Filiale \"%1\"!")
        .arg(filiale);
}

}  // namespace gastrolux::texte::abrechnung
