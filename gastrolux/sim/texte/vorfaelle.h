// What the day's incidents and the overloaded staff say to the player; every
// text names the branch, given as `filiale`, in double quotes.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace gastrolux::texte::vorfaelle {

// The German sentence doubles as the lookup key in the "VorfallTexte" context, so changing even
// one character drops its translation until the catalogue is updated; without a match the German
// text itself is returned.
inline QString schlechtestesRestaurant(const QString& filiale) {
    return QCoreApplication::translate(
               "VorfallTexte",
               "Das Restaurant \"%1\" wurde von der \"Stiftung Restauranttest\" zum schlechtesten "
               "Restaurant der Stadt ernannt.")
        .arg(filiale);
}
inline QString bestesRestaurant(const QString& filiale) {
    // The literal pieces are joined before the lookup, so the blank ending each piece is part of
    // the key. The name goes in only after translation, which lets a translation move %1 but
    // obliges it to keep it: "Mitte" gives: Das Restaurant "Mitte" wurde ...
    return QCoreApplication::translate(
               "VorfallTexte",
               "Das Restaurant \"%1\" wurde von der \"Stiftung Restauranttest\" zum besten "
               "Restaurant der Stadt ernannt. Die Öffentlichkeit freut sich bei ihnen zu speisen.")
        .arg(filiale);
}
// The 1000$ is fixed text and not a parameter; nothing is charged here. If the fine booked for
// this incident changes, this sentence and its translations must change with it.
inline QString sakko(const QString& filiale) {
    return QCoreApplication::translate(
               "VorfallTexte",
               "Ihre Bedienung der Filiale \"%1\" ist zufällig ausgerutscht und hat einem Gast den "
               "teuren Sakko verschmutzt. Sie müssen 1000$ Strafe zahlen!")
        .arg(filiale);
}
// Names 2000$, twice the sum in the other two texts that demand money, again as fixed text that
// must match what is booked.
inline QString herd(const QString& filiale) {
    return QCoreApplication::translate(
               "VorfallTexte",
               "Ihr Koch in der Filiale \"%1\" hat \"aus versehen\" eine Flasche Spiritus über dem "
               "heißem Herd ausgelehrt. Der Spiritus hat sich entzündet und den Herd zerstört. Sie "
               "müssen sich für 2000$ einen neuen Herd kaufen!")
        .arg(filiale);
}
inline QString vergiftet(const QString& filiale) {
    return QCoreApplication::translate(
               "VorfallTexte",
               "Ein Essen in der Filiale \"%1\" war vergiftet! Der betroffene Gast war eine Woche "
               "im Krankenhaus und die halbe Stadt spricht von dem Vorfall.")
        .arg(filiale);
}
// The 1000$ bail is written out here separately from the fine in sakko(), so changing one leaves
// the other as it is.
inline QString schlaegerei(const QString& filiale) {
    return QCoreApplication::translate(
               "VorfallTexte",
               "Ein Angestellter der Filiale \"%1\" hatte eine kleine Schlägerei. Sie müssen eine "
               "Kaution von 1000$ zahlen um ihn aus dem Knast zu holen!")
        .arg(filiale);
}
// Takes no branch name because the sentence has no %1; adding .arg() without a placeholder would
// only make Qt print a warning.
inline QString buergermeister() {
    return QCoreApplication::translate(
        "VorfallTexte",
        "Der Bürgermeister der Stadt war in ihrem Restaurant zu Gast. Er hat ihre Kochkünste sehr "
        "gelobt. Dies hat die Öffentlichkeit positiv beeinflusst.");
}

// Overloaded staff: a complaint of the guests, or the warning before one.
inline QString klageAushilfen(const QString& filiale) {
    // Says the complaint has already happened, while warnungAushilfen() says it is still to come.
    // No staffing is checked here, so the caller has to pick the one that fits.
    return QCoreApplication::translate(
               "VorfallTexte",
               "Gäste haben sich über die mangelnde Hygiene in der Filiale \"%1\" beschwert. Dies "
               "ist auf die Überlastung der Aushilfen zurückzuführen. Sie sollten weitere "
               "Aushilfen anstellen!")
        .arg(filiale);
}
inline QString warnungAushilfen(const QString& filiale) {
    return QCoreApplication::translate(
               "VorfallTexte",
               "Die Aushilfen bei Filiale \"%1\" sind überlastet. Sie sollten schnell neue "
               "Aushilfen anstellen bevor sich Gäste beschweren!")
        .arg(filiale);
}
inline QString klageService(const QString& filiale) {
    // The name is inserted in a single .arg() call, so a branch name that itself contains "%1" is
    // shown unchanged and not substituted again.
    return QCoreApplication::translate(
               "VorfallTexte",
               "Gäste haben sich über lange Wartezeiten in der Filiale \"%1\" beschwert. Dies ist "
               "auf die Überlastung der Service-Leute zurückzuführen. Sie sollten weitere "
               "Service-Leuten anstellen!")
        .arg(filiale);
}
inline QString warnungService(const QString& filiale) {
    return QCoreApplication::translate(
               "VorfallTexte",
               "Die Service-Leute bei Filiale \"%1\" sind überlastet. Sie sollten schnell neue "
               "Service-Leute anstellen bevor sich Gäste beschweren!")
        .arg(filiale);
}
inline QString klageKoeche(const QString& filiale) {
    // Looked up anew on each call: a message already stored keeps its language when another
    // translator is installed later.
    return QCoreApplication::translate(
               "VorfallTexte",
               "Gäste haben sich über zu lange Kochzeiten in der Filiale \"%1\" beschwert. Dies "
               "ist auf die Überlastung der Köche zurückzuführen. Sie sollten weitere Köche "
               "anstellen!")
        .arg(filiale);
}
inline QString warnungKoeche(const QString& filiale) {
    return QCoreApplication::translate(
               "VorfallTexte",
               "Die Köche bei Filiale \"%1\" sind überlastet. Sie sollten schnell neue Köche "
               "anstellen bevor sich Gäste beschweren!")
        .arg(filiale);
}

}  // namespace gastrolux::texte::vorfaelle
