// What the bank says to the player: its pages, its sums and its messages,
// including the deposit paid out at the end of a month.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace gastrolux::texte::bank {

/// "6 Monate": a deposit's term in the choice.
inline QString laufzeit(int monate) {
    return QCoreApplication::translate("BankTexte", "%n Monate", nullptr, monate);
}
/// "Noch 5 Monate": what is left of a running deposit.
inline QString nochMonate(int monate) {
    return QCoreApplication::translate("BankTexte", "Noch %n Monate", nullptr, monate);
}
/// Both amounts as formatDollar writes them.
inline QString festgeldStatus(const QString& wert, const QString& gewinn) {
    return QCoreApplication::translate("BankTexte",
                                       "Wert der angelegten Summe: %1\nBisheriger Gewinn: %2")
        .arg(wert, gewinn);
}
/// `betrag` is the game's number, the " $" belongs to the text.
inline QString anBankGezahlt(const QString& betrag) {
    return QCoreApplication::translate("BankTexte", "Sie haben bisher %1 $ an die Bank gezahlt.")
        .arg(betrag);
}
inline QString kreditSumme(const QString& dollar) {
    return QCoreApplication::translate("BankTexte", "Gesamte Summe ihrer Kreditaufnahmen: %1")
        .arg(dollar);
}
inline QString kreditVerlust(const QString& dollar) {
    return QCoreApplication::translate("BankTexte",
                                       "Gesamter Verlust durch Kreditrückzahlungen: %1")
        .arg(dollar);
}
inline QString festgeldSumme(const QString& dollar) {
    return QCoreApplication::translate("BankTexte", "Gesamte Summe ihrer angelegten Festgelder: %1")
        .arg(dollar);
}

/// A deposit larger than the money.
inline QString nichtGenugGeld() {
    return QCoreApplication::translate("BankTexte", "Sie haben nicht genug Geld");
}
/// `betrag` in whole dollars, as QString::number writes it.
inline QString kreditAufgenommen(const QString& betrag) {
    return QCoreApplication::translate(
               "BankTexte",
               "Sie haben einen Kredit in Höhe von %1 $ augenommen! Sie sollten ihn möglichst "
               "schnell zurückzahlen.")
        .arg(betrag);
}
inline QString nichtGenugGeldZumZurueckzahlen() {
    return QCoreApplication::translate(
        "BankTexte", "Sie haben nicht genug Geld um den Kredit zurück zu zahlen!");
}
/// The month's end of a deposit; `betrag` is the game's number.
inline QString festgeldAusgezahlt(const QString& betrag) {
    return QCoreApplication::translate("BankTexte",
                                       "Die Laufzeit ihres angelegten Festgeldes ist vorbei. Ihnen "
                                       "wurden %1 $ auf das Konto gezahlt")
        .arg(betrag);
}

}  // namespace gastrolux::texte::bank
