// What the advertising view and a campaign say to the player, and the names of
// the kinds of advertising as shown (the state keeps the German names).
#pragma once

#include <QCoreApplication>
#include <QString>

namespace gastrolux::texte::werbung {

/// A kind of advertising's stored German name as the player reads it.
inline QString artName(const QString& gespeichert) {
    return QCoreApplication::translate("WerbeNamen", gespeichert.toUtf8().constData());
}
/// "Handzettel, Kosten: 500 $"; `kosten` as formatDollar writes it.
inline QString artMitKosten(const QString& name, const QString& kosten) {
    return QCoreApplication::translate("WerbungTexte", "%1, Kosten: %2").arg(name, kosten);
}
inline QString versuche(const QString& anzahl) {
    return QCoreApplication::translate("WerbungTexte", "Bisherige Werbeversuche: %1").arg(anzahl);
}
inline QString ausgaben(const QString& dollar) {
    return QCoreApplication::translate("WerbungTexte", "Bisherige Werbeausgaben: %1").arg(dollar);
}

inline QString grossartig() {
    return QCoreApplication::translate("WerbungTexte", "Die Werbekampagne lief großartig an.");
}
inline QString gut() {
    return QCoreApplication::translate("WerbungTexte", "Die Werbekampagne lief gut an.");
}
inline QString nichtSoGut() {
    return QCoreApplication::translate("WerbungTexte",
                                       "Die Werbekampagne kam bei den Leuten nicht so gut an.");
}
inline QString filialeWaehlen() {
    return QCoreApplication::translate(
        "WerbungTexte",
        "Wenn Sie für eine bestimmte Filiale werben wollen, müssen Sie eine Filiale wählen");
}
inline QString artWaehlen() {
    return QCoreApplication::translate(
        "WerbungTexte", "Sie müssen wählen welche Art von Werbung Sie betreiben wollen.");
}

}  // namespace gastrolux::texte::werbung
