// What the history of a chain says to the player: the chart's headings and
// series, and why a history file is not shown or not written.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace gastrolux::texte::verlauf {

/// The chart's month labels, January first.
inline QString monatKurz(int monat) {
    // QT_TRANSLATE_NOOP only marks the literals for the translation tool and leaves them as they
    // are; the lookup happens in the return below. Its context has to stay "VerlaufTexte" in both
    // places, or the lookup misses the entry and the German text is shown.
    static const char* const kMonate[] = {
        QT_TRANSLATE_NOOP("VerlaufTexte", "Jan"), QT_TRANSLATE_NOOP("VerlaufTexte", "Feb"),
        QT_TRANSLATE_NOOP("VerlaufTexte", "Mär"), QT_TRANSLATE_NOOP("VerlaufTexte", "Apr"),
        QT_TRANSLATE_NOOP("VerlaufTexte", "Mai"), QT_TRANSLATE_NOOP("VerlaufTexte", "Jun"),
        QT_TRANSLATE_NOOP("VerlaufTexte", "Jul"), QT_TRANSLATE_NOOP("VerlaufTexte", "Aug"),
        QT_TRANSLATE_NOOP("VerlaufTexte", "Sep"), QT_TRANSLATE_NOOP("VerlaufTexte", "Okt"),
        QT_TRANSLATE_NOOP("VerlaufTexte", "Nov"), QT_TRANSLATE_NOOP("VerlaufTexte", "Dez"),
    };
    // The month counts from 1 and the array from 0: 3 gives index 2, "Mär", and 12 gives index 11,
    // "Dez".
    return QCoreApplication::translate("VerlaufTexte", kMonate[(monat - 1) % 12]);
}
/// Axis labels: `zahl` is the game's number.
inline QString millionen(const QString& zahl) {
    // The number goes in after the translation, so a translated text may put %1 elsewhere. It has
    // to be divided by a million already: 2500000 arrives here as the text for 2.5.
    return QCoreApplication::translate("VerlaufTexte", "%1 Mio.").arg(zahl);
}
inline QString tausend(const QString& zahl) {
    // As with millions, the caller has divided by a thousand before: 4000 arrives as "4" and
    // becomes "4 Tsd.".
    return QCoreApplication::translate("VerlaufTexte", "%1 Tsd.").arg(zahl);
}
/// The first entry of the choice: the whole chain.
inline QString kette() {
    return QCoreApplication::translate("VerlaufTexte", "Kette");
}
inline QString verlaufKette() {
    return QCoreApplication::translate("VerlaufTexte", "Verlauf der Kette");
}
inline QString verlaufFiliale(const QString& name) {
    return QCoreApplication::translate("VerlaufTexte", "Verlauf der Filiale „%1“").arg(name);
}
inline QString nochKeinMonat() {
    return QCoreApplication::translate(
        "VerlaufTexte",
        "Noch ist kein Monat abgerechnet. Nach jeder Abrechnung kommt hier ein Monat hinzu.");
}
// The series and the panels.
inline QString geld() {
    // Serves twice: as the legend of the money series, and as that chart's title while the whole
    // chain is selected.
    return QCoreApplication::translate("VerlaufTexte", "Geld");
}
inline QString einnahmen() {
    return QCoreApplication::translate("VerlaufTexte", "Einnahmen");
}
inline QString kosten() {
    return QCoreApplication::translate("VerlaufTexte", "Kosten");
}
inline QString ergebnis() {
    return QCoreApplication::translate("VerlaufTexte", "Ergebnis");
}
// A branch's result needs its own wording, because tax is settled for the chain as a whole and is
// not taken off the branch's figure.
inline QString ergebnisVorSteuern() {
    return QCoreApplication::translate("VerlaufTexte", "Ergebnis vor Steuern");
}
inline QString gaeste() {
    return QCoreApplication::translate("VerlaufTexte", "Gäste");
}
inline QString zufriedenheit() {
    return QCoreApplication::translate("VerlaufTexte", "Zufriedenheit");
}
inline QString geldDerKette() {
    // Titles the money chart when a branch is selected, since money is kept for the chain only and
    // the chart goes on showing the chain's.
    return QCoreApplication::translate("VerlaufTexte", "Geld der Kette");
}
inline QString einnahmenKostenErgebnis() {
    return QCoreApplication::translate("VerlaufTexte", "Einnahmen, Kosten und Ergebnis");
}
inline QString gaesteImMonat() {
    return QCoreApplication::translate("VerlaufTexte", "Gäste im Monat");
}
inline QString zufriedenheitDerGaeste() {
    return QCoreApplication::translate("VerlaufTexte", "Zufriedenheit der Gäste");
}

// The history file.
inline QString nichtGezeigt(const QString& datei, const QString& grund) {
    // Both values go into one arg call, which replaces %1 and %2 in a single pass. With two
    // chained calls, a file name that contains "%2" would be taken for the second placeholder.
    return QCoreApplication::translate("VerlaufTexte", "Der Verlauf „%1“ wird nicht gezeigt: %2")
        .arg(datei, grund);
}
inline QString nichtGespeichert(const QString& datei) {
    return QCoreApplication::translate("VerlaufTexte",
                                       "Der Verlauf „%1“ kann nicht gespeichert werden")
        .arg(datei);
}
inline QString endetVorEnde() {
    // A whole sentence, because it is put in as the reason after the colon of nichtGezeigt; the
    // other reasons below are built the same way.
    return QCoreApplication::translate("VerlaufTexte", "Die Datei endet vor der Zeile „Ende“.");
}
inline QString zeileNichtZuLesen(qsizetype zeile) {
    return QCoreApplication::translate("VerlaufTexte", "Zeile %1 ist nicht zu lesen.")
        .arg(QString::number(zeile));
}
inline QString keineVerlaufsdatei() {
    return QCoreApplication::translate("VerlaufTexte",
                                       "Die Datei ist keine Verlaufsdatei des Gastrolux.");
}
inline QString neuereFassung(int fassung, int bis) {
    // The arg overload for several values takes strings, hence the conversions. A file of version
    // 2 read by a game that knows version 1 gives "Fassung 2" and "bis Fassung 1".
    return QCoreApplication::translate(
               "VerlaufTexte", "Die Datei hat die Fassung %1, dieses Spiel liest bis Fassung %2.")
        .arg(QString::number(fassung), QString::number(bis));
}
inline QString keineGewoehnlicheDatei() {
    return QCoreApplication::translate("VerlaufTexte", "Es ist keine gewöhnliche Datei.");
}
inline QString groesserAls(qint64 mb) {
    return QCoreApplication::translate("VerlaufTexte", "Die Datei ist größer als %1 MB.")
        .arg(QString::number(mb));
}

}  // namespace gastrolux::texte::verlauf
