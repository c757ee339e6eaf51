// What the menu and the recipe chooser say to the player, and the recipes'
// names as shown (the state and the savegame keep the German ones).
#pragma once

#include <QCoreApplication>
#include <QString>

namespace gastrolux::texte::speisekarte {

/// A recipe's German name ("Lasagne") as the player reads it.
inline QString rezeptName(const QString& gespeichert) {
    return QCoreApplication::translate("RezeptNamen", gespeichert.toUtf8().constData());
}

inline QString mindestensEins() {
    return QCoreApplication::translate("SpeisekarteTexte",
                                       "Sie müssen mindestens ein Rezept auswählen!");
}
inline QString hoechstens16() {
    return QCoreApplication::translate(
        "SpeisekarteTexte",
        "Sie können selbst mit Lager maximal 16 Rezepte auf ihrer Speisekarte haben.");
}
inline QString ohneLagerHoechstens8() {
    return QCoreApplication::translate(
        "SpeisekarteTexte",
        "Sie haben mehr als 8 Rezepte ausgewählt. Ohne ihrer Filiale ein Lager zuzuweisen können "
        "Sie maximal 8 Rezepte auf ihre Speisekarte setzen.");
}
inline QString wenigerAlsNull() {
    return QCoreApplication::translate(
        "SpeisekarteTexte",
        "Weniger als 0 $ können Sie nicht verlangen. Möchten Sie ihren Kunden etwa Geld "
        "schenken??");
}
inline QString zuTeuer() {
    return QCoreApplication::translate("SpeisekarteTexte",
                                       "Bei solch einem hohen Preis kauft doch keiner mehr was!");
}
inline QString erstAuswaehlen() {
    return QCoreApplication::translate(
        "SpeisekarteTexte", "Sie müssen ein Rezept auswählen bevor Sie es löschen können!");
}

}  // namespace gastrolux::texte::speisekarte
