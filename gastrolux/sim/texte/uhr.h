// What the clock says to the player: the speed bar's captions, the date in
// the top bar, and the end of a game that went broke.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace gastrolux::texte::uhr {

/// The caption of a new game's speed bar, before the first click (lower case).
inline QString tempoAmAnfang() {
    return QCoreApplication::translate("UhrTexte", "schneller");
}
/// The captions of the four speeds, slowest first; `stufe` 1 to 4.
inline QString tempo(int stufe) {
    static const char* const kStufen[] = {
        QT_TRANSLATE_NOOP("UhrTexte", "Langsam"),
        QT_TRANSLATE_NOOP("UhrTexte", "Schnell"),
        QT_TRANSLATE_NOOP("UhrTexte", "Schneller"),
        QT_TRANSLATE_NOOP("UhrTexte", "Megaschnell"),
    };
    return stufe >= 1 && stufe <= 4 ? QCoreApplication::translate("UhrTexte", kStufen[stufe - 1])
                                    : QString();
}
/// A month's full name, January = 1; empty outside 1 to 12.
inline QString monat(int monat) {
    static const char* const kMonate[] = {
        QT_TRANSLATE_NOOP("UhrTexte", "Januar"),    QT_TRANSLATE_NOOP("UhrTexte", "Februar"),
        QT_TRANSLATE_NOOP("UhrTexte", "März"),      QT_TRANSLATE_NOOP("UhrTexte", "April"),
        QT_TRANSLATE_NOOP("UhrTexte", "Mai"),       QT_TRANSLATE_NOOP("UhrTexte", "Juni"),
        QT_TRANSLATE_NOOP("UhrTexte", "Juli"),      QT_TRANSLATE_NOOP("UhrTexte", "August"),
        QT_TRANSLATE_NOOP("UhrTexte", "September"), QT_TRANSLATE_NOOP("UhrTexte", "Oktober"),
        QT_TRANSLATE_NOOP("UhrTexte", "November"),  QT_TRANSLATE_NOOP("UhrTexte", "Dezember"),
    };
    return monat >= 1 && monat <= 12 ? QCoreApplication::translate("UhrTexte", kMonate[monat - 1])
                                     : QString();
}
/// The top bar's date, "1. März 2000": day, month's name, year of four digits.
inline QString datum(const QString& tag, const QString& monat, const QString& jahr) {
    //: The top bar's date: %1 day, %2 month's name, %3 year
    return QCoreApplication::translate("UhrTexte", "%1. %2 %3").arg(tag, monat, jahr);
}
inline QString pleite() {
    return QCoreApplication::translate(
        "UhrTexte", "Sie sind pleite! Vielen Dank für das Spielen des Gastrolux!");
}

}  // namespace gastrolux::texte::uhr
