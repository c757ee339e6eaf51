// What the branch overview says to the player, and its buying messages.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace gastrolux::texte::filiale {

// The name goes in after the lookup, so a translation may put %1 wherever its grammar wants it.
inline QString ueberschrift(const QString& name) {
    return QCoreApplication::translate("FilialeTexte", "Übersicht von %1").arg(name);
}
inline QString zufriedenheitUeberschrift(const QString& name) {
    return QCoreApplication::translate("FilialeTexte", "Zufriedenheit der Gäste von %1").arg(name);
}
/// `dollar` as formatDollar writes it.
inline QString miete(const QString& dollar) {
    // The text has no currency sign of its own; `dollar` has to bring it.
    return QCoreApplication::translate("FilialeTexte", "Miete: %1").arg(dollar);
}
// One word apart from gekauftMeldung, which makes them two keys with separate translations.
inline QString gekauft() {
    return QCoreApplication::translate("FilialeTexte", "Sie haben diese Filiale gekauft");
}
inline QString kaufpreis(const QString& dollar) {
    return QCoreApplication::translate("FilialeTexte", "Kaufpreis: %1").arg(dollar);
}
// Passing n fills in %n and lets a translation pick its plural form. With none loaded the source
// text stands as written: 3 gives "3 Bedienung(en)".
inline QString bedienungen(int n) {
    return QCoreApplication::translate("FilialeTexte", "%n Bedienung(en)", nullptr, n);
}
/// German says "1 Koch" but "0 Köche" and "2 Köche".
inline QString koeche(int n) {
    // The choice is made in code because the source text has no plural forms without a
    // translation. Both branches still pass n, since a target language may split its plurals
    // differently.
    return n == 1 ? QCoreApplication::translate("FilialeTexte", "%n Koch", nullptr, n)
                  : QCoreApplication::translate("FilialeTexte", "%n Köche", nullptr, n);
}
inline QString aushilfen(int n) {
    return QCoreApplication::translate("FilialeTexte", "%n Aushilfe(n)", nullptr, n);
}
inline QString keinLager() {
    return QCoreApplication::translate("FilialeTexte", "Kein Lager zugeteilt");
}
inline QString lager(const QString& name) {
    return QCoreApplication::translate("FilialeTexte", "Zugeteiltes Lager: %1").arg(name);
}
// Uses %1 and not %n, as the sentence doesn't change with the number; 1234 appears as "1234",
// without a group separator.
inline QString gaeste(int n) {
    return QCoreApplication::translate("FilialeTexte", "Gäste im letzten Monat : %1")
        .arg(QString::number(n));
}
/// `betrag` in whole dollars, as QString::number writes it.
inline QString einnahmen(const QString& betrag) {
    // Here the sign is in the text, so `betrag` is digits only: "5000" ends the line with "5000$".
    return QCoreApplication::translate("FilialeTexte", "Einnahmen im letzten Monat : %1$")
        .arg(betrag);
}
inline QString zuwenigGeldZumKaufen() {
    return QCoreApplication::translate("FilialeTexte",
                                       "Sie haben zuwenig Geld um die Filiale zu kaufen!");
}
inline QString gekauftMeldung() {
    return QCoreApplication::translate("FilialeTexte", "Sie haben die Filiale gekauft");
}

}  // namespace gastrolux::texte::filiale
