// What the house panel says to the player while renting or buying a house,
// and the names it proposes for a new branch or warehouse.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace gastrolux::texte::haus {

// Talks of the whole market being empty, whereas nichtMehrAngeboten is about one house and asks
// for a new search.
inline QString keinAngebot() {
    return QCoreApplication::translate(
        "HausTexte",
        "Zur Zeit wird kein Haus mehr zum Mieten oder Kaufen angeboten. Sie können nur noch mit "
        "ihren bisherigen Filialen und Lagern arbeiten.");
}
inline QString nichtMehrAngeboten() {
    return QCoreApplication::translate(
        "HausTexte",
        "Dieses Haus wird nicht mehr angeboten. Bitte klicken Sie erneut auf 'Suchen'.");
}
// The limit of 100 is spelled out here and again in hoechstens100Lager; neither text follows a
// constant, so a changed limit has to be carried into both by hand.
inline QString hoechstens100Filialen() {
    return QCoreApplication::translate(
        "HausTexte", "Sie können höchstens 100 Filialen besitzen. Eine weitere ist nicht möglich!");
}
inline QString hoechstens100Lager() {
    return QCoreApplication::translate(
        "HausTexte", "Sie können höchstens 100 Lager besitzen. Ein weiteres ist nicht möglich!");
}

/// "Grösse: Gross" or "Grösse: Klein".
inline QString groesse(bool gross) {
    // Each size has a complete text of its own, so a translation can inflect the adjective to suit
    // its noun.
    return gross ? QCoreApplication::translate("HausTexte", "Grösse: Gross")
                 : QCoreApplication::translate("HausTexte", "Grösse: Klein");
}
inline QString kunden(const QString& anzahl) {
    return QCoreApplication::translate("HausTexte", "Potenzielle Kunden: %1").arg(anzahl);
}
/// `dollar` as formatDollar writes it.
inline QString miete(const QString& dollar) {
    // Same German wording as the branch overview's rent line, but looked up under "HausTexte", so
    // it needs its own translation.
    return QCoreApplication::translate("HausTexte", "Miete: %1").arg(dollar);
}
inline QString kaufpreis(const QString& dollar) {
    return QCoreApplication::translate("HausTexte", "Kaufpreis: %1").arg(dollar);
}

/// The name dialogs' proposals, "Filiale Nr. 2" and "Lager Nr. 2".
inline QString filialeNr(const QString& nummer) {
    // The result depends on the language in use at the call, so it suits a proposal but not
    // recognising a branch later.
    return QCoreApplication::translate("HausTexte", "Filiale Nr. %1").arg(nummer);
}
inline QString lagerNr(const QString& nummer) {
    return QCoreApplication::translate("HausTexte", "Lager Nr. %1").arg(nummer);
}

// Renting and buying have separate full texts instead of a verb put in by %1. The quoted menu
// entry is plain text here, so its translation has to be kept in step with the menu's.
inline QString lagerGemietet() {
    return QCoreApplication::translate(
        "HausTexte",
        "Sie haben ein neues Lager gemietet. Sie können unter dem Menüpunk 'Lager zuweisen' einer "
        "Filiale ihr Lager zuweisen.");
}
inline QString lagerGekauft() {
    return QCoreApplication::translate(
        "HausTexte",
        "Sie haben ein neues Lager gekauft. Sie können unter dem Menüpunk 'Lager zuweisen' einer "
        "Filiale ihr Lager zuweisen.");
}
// The 2000$ is part of the wording and doesn't follow a price computed elsewhere.
inline QString kuecheZahlen() {
    return QCoreApplication::translate("HausTexte",
                                       "Sie müssen 2000$ für die Einrichtung der Küche zahlen.");
}
inline QString zuwenigGeldFuerHaus() {
    return QCoreApplication::translate("HausTexte",
                                       "Sie haben zu wenig Geld um dieses Haus zu kaufen!");
}

}  // namespace gastrolux::texte::haus
