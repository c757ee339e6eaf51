// Why the city's pictures cannot be used: the reasons the start shows the
// player. `datei` is a picture's path as the system writes it.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace gastrolux::texte::stadtbilder {

inline QString fehlt(const QString& datei) {
    return QCoreApplication::translate("StadtbildTexte", "Die Bilddatei %1 fehlt.").arg(datei);
}
/// `grund` is the image reader's reason.
inline QString unlesbar(const QString& datei, const QString& grund) {
    return QCoreApplication::translate("StadtbildTexte",
                                       "Die Bilddatei %1 ist kein lesbares Bild (%2).")
        .arg(datei, grund);
}
/// Stands for the file's name when the pictures were handed over in memory.
inline QString ausDemSpeicher() {
    return QCoreApplication::translate("StadtbildTexte", "aus dem Speicher");
}
inline QString hintergrundZuKlein(const QString& datei, int breite, int hoehe) {
    return QCoreApplication::translate(
               "StadtbildTexte",
               "Das Hintergrundbild %1 ist %2 x %3 Pixel groß, es muss aber mindestens 780 x 780 "
               "Pixel groß sein.")
        .arg(datei, QString::number(breite), QString::number(hoehe));
}
inline QString markierungZuKlein(const QString& datei, int breite, int hoehe) {
    return QCoreApplication::translate(
               "StadtbildTexte",
               "Das Markierungsbild %1 ist %2 x %3 Pixel groß, es muss aber mindestens 22 x 32 "
               "Pixel groß sein.")
        .arg(datei, QString::number(breite), QString::number(hoehe));
}
inline QString gebaeudeLeer(int nummer) {
    return QCoreApplication::translate("StadtbildTexte", "Das Gebäudebild Nummer %1 ist leer.")
        .arg(QString::number(nummer));
}

}  // namespace gastrolux::texte::stadtbilder
