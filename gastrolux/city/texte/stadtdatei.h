// Why the city file cannot be read: the reasons the start shows the player.
// `datei` is the file's name as the system writes it, `zeile` a line number.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace gastrolux::texte::stadtdatei {

// Wraps one of the finished line sentences below as %2. Both values go into a single arg() call,
// so a file name or quoted line that itself contains "%1" is not substituted again.
inline QString fehlerhaft(const QString& datei, const QString& was) {
    return QCoreApplication::translate("StadtdateiTexte", "Die Stadtdatei „%1“ ist fehlerhaft: %2")
        .arg(datei, was);
}
// What is wrong with a line, for fehlerhaft().
inline QString zeileLeer(qsizetype zeile) {
    return QCoreApplication::translate("StadtdateiTexte", "Zeile %1 ist leer.")
        .arg(QString::number(zeile));
}
// Chosen when the line has characters but nothing remains after trimming; tabs count as blanks
// here too.
inline QString zeileNurLeerzeichen(qsizetype zeile) {
    return QCoreApplication::translate("StadtdateiTexte", "Zeile %1 enthält nur Leerzeichen.")
        .arg(QString::number(zeile));
}
/// `zitat` is the line as quoted.
inline QString ausserhalb16Bit(qsizetype zeile, const QString& zitat) {
    // Very long digit runs end up here as well: Leser::zahl caps the amount at 1'000'000, while
    // `zitat` still shows the text as written. The bounds are spelled out in the sentence and must
    // match the int16_t check there.
    return QCoreApplication::translate("StadtdateiTexte",
                                       "Zeile %1 („%2“) liegt außerhalb von -32768 bis 32767.")
        .arg(QString::number(zeile), zitat);
}
// Covers a lone sign too. Digits are checked before the range, so "99999x" is reported here and
// not as out of range.
inline QString keineGanzeZahl(qsizetype zeile, const QString& zitat) {
    return QCoreApplication::translate("StadtdateiTexte", "Zeile %1 („%2“) ist keine ganze Zahl.")
        .arg(QString::number(zeile), zitat);
}
// `hoechstens` is the last allowed number, not the count: with 10 pictures the caller passes 9.
inline QString gebaeudebild(qsizetype zeile, int bild, int hoechstens) {
    return QCoreApplication::translate("StadtdateiTexte",
                                       "Zeile %1 nennt das Gebäudebild %2, erlaubt sind 0 bis %3.")
        .arg(QString::number(zeile), QString::number(bild), QString::number(hoechstens));
}

// A complete message that names the file itself, so it does not go through fehlerhaft().
inline QString keineDatei(const QString& datei) {
    return QCoreApplication::translate(
               "StadtdateiTexte",
               "Die Stadtdatei „%1“ ist keine gewöhnliche Datei und kann nicht geöffnet werden.")
        .arg(datei);
}
inline QString leer(const QString& datei) {
    return QCoreApplication::translate("StadtdateiTexte", "Die Stadtdatei „%1“ ist leer.")
        .arg(datei);
}
/// The `erstes`-th building is one too many; it begins on line `zeile`.
inline QString zuVieleGebaeude(const QString& datei, int hoechstens, int erstes, qsizetype zeile) {
    return QCoreApplication::translate(
               "StadtdateiTexte",
               "Die Stadtdatei „%1“ hat mehr als %2 Gebäude: Das %3. beginnt in Zeile %4.")
        .arg(datei, QString::number(hoechstens), QString::number(erstes), QString::number(zeile));
}
// `zeilen` is 1 or 2. A file of 7 valid lines gives start 7 and 1 line.
inline QString unvollstaendig(const QString& datei, qsizetype start, int zeilen) {
    return QCoreApplication::translate(
               "StadtdateiTexte",
               "Die Stadtdatei „%1“ ist unvollständig: Das letzte Gebäude (ab Zeile %2) hat nur %3 "
               "von 3 Zeilen.")
        .arg(datei, QString::number(start), QString::number(zeilen));
}
// The caller rounds `kb` up, so one byte over 1024 KB reads as 1025 and never as the limit itself.
inline QString zuGross(const QString& datei, qint64 kb, qint64 hoechstens) {
    return QCoreApplication::translate(
               "StadtdateiTexte",
               "Die Stadtdatei „%1“ ist mit %2 KB zu groß; eine Stadtdatei hat höchstens %3 KB.")
        .arg(datei, QString::number(kb), QString::number(hoechstens));
}
/// `grund` is the system's reason.
inline QString fehlt(const QString& datei, const QString& grund) {
    return QCoreApplication::translate(
               "StadtdateiTexte", "Die Stadtdatei „%1“ fehlt oder kann nicht geöffnet werden (%2).")
        .arg(datei, grund);
}
// For a file that did open but whose read then failed; fehlt() covers the failed opening.
inline QString nichtGelesen(const QString& datei, const QString& grund) {
    return QCoreApplication::translate("StadtdateiTexte",
                                       "Die Stadtdatei „%1“ kann nicht gelesen werden (%2).")
        .arg(datei, grund);
}

}  // namespace gastrolux::texte::stadtdatei
