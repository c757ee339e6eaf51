// What the share pages and the share dialogs say to the player. The companies'
// names are names and stay as they are.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace gastrolux::texte::aktien {

inline QString besitz(const QString& anzahl) {
    return QCoreApplication::translate("AktienTexte", "Aktien der Firma in ihrem Besitz: %1")
        .arg(anzahl);
}
/// Prices are the game's number with two decimals ("69,00").
inline QString einkaufspreis(const QString& kurs) {
    return QCoreApplication::translate("AktienTexte", "Einkaufspreis %1 €").arg(kurs);
}
inline QString aktuellerKurs(const QString& kurs) {
    return QCoreApplication::translate("AktienTexte", "Aktueller Kurs: %1 €").arg(kurs);
}
inline QString kosten(const QString& betrag) {
    return QCoreApplication::translate("AktienTexte", "Kosten: %1 €").arg(betrag);
}
inline QString verkauft(const QString& wert) {
    return QCoreApplication::translate("AktienTexte", "Die Aktien wurden für %1 $ verkauft!")
        .arg(wert);
}

inline QString ungueltigeEingabe() {
    return QCoreApplication::translate("AktienTexte",
                                       "Ungültige Eingabe! Geben Sie eine Zahl ein!");
}
inline QString erstFirmaWaehlen() {
    return QCoreApplication::translate(
        "AktienTexte",
        "Wählen Sie zuerst unter „Sonstige Aktien“ die Firma, deren Aktien Sie kaufen möchten.");
}
inline QString hoechstens100Pakete() {
    return QCoreApplication::translate(
        "AktienTexte",
        "Sie können höchstens 100 Aktienpakete besitzen. Verkaufen Sie zuerst andere Aktien!");
}
inline QString nichtGenugGeld() {
    return QCoreApplication::translate("AktienTexte", "Sie haben nicht genug Geld!");
}

}  // namespace gastrolux::texte::aktien
