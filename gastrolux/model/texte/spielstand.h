// What saving, loading and the load dialog's preview say about a savegame:
// the reasons a name, a write or a file is refused, and the preview's lines.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace gastrolux::texte::spielstand {

// A name the player typed.
inline QString nameFehlt() {
    return QCoreApplication::translate("SpielstandTexte",
                                       "Bitte geben Sie einen Namen für den Spielstand ein.");
}
// The limit comes from the caller, so the message follows the check that uses it.
inline QString nameZuLang(int hoechstens) {
    return QCoreApplication::translate("SpielstandTexte",
                                       "Der Name ist zu lang: Er darf höchstens %1 Zeichen haben.")
        .arg(QString::number(hoechstens));
}
inline QString nameUngueltigesZeichen() {
    return QCoreApplication::translate("SpielstandTexte",
                                       "Der Name enthält ein ungültiges Zeichen.");
}
inline QString nameVerboteneZeichen() {
    return QCoreApplication::translate(
        "SpielstandTexte", "Der Name darf keines der Zeichen \\ / : * ? \" < > | enthalten.");
}
inline QString nameSteuerzeichen() {
    return QCoreApplication::translate("SpielstandTexte",
                                       "Der Name darf keine Steuerzeichen enthalten.");
}
inline QString nameUnsichtbar() {
    return QCoreApplication::translate(
        "SpielstandTexte",
        "Der Name darf keine unsichtbaren oder die Schreibrichtung ändernden Zeichen enthalten.");
}
// Concerns two dots in a row anywhere in the name; a single dot at the start or end has its own
// message below.
inline QString namePunktPunkt() {
    return QCoreApplication::translate("SpielstandTexte", "Der Name darf nicht „..“ enthalten.");
}
inline QString namePunktVorn() {
    return QCoreApplication::translate("SpielstandTexte",
                                       "Der Name darf nicht mit einem Punkt beginnen.");
}
inline QString namePunktHinten() {
    return QCoreApplication::translate(
        "SpielstandTexte", "Der Name darf nicht mit einem Punkt oder Leerzeichen enden.");
}
// Quotes the name back, so the player sees which word is reserved.
inline QString nameGeraet(const QString& name) {
    return QCoreApplication::translate(
               "SpielstandTexte",
               "„%1“ ist unter Windows ein Gerätename und kann nicht als Name eines Spielstands "
               "dienen.")
        .arg(name);
}

// Writing.
inline QString nichtGespeichert(const QString& datei) {
    // Ends without a full stop so that mitGrund can append a colon and the reason.
    return QCoreApplication::translate("SpielstandTexte",
                                       "Der Spielstand „%1“ kann nicht gespeichert werden")
        .arg(datei);
}
/// `dateiNicht` says which file, `grund` is the system's reason.
inline QString mitGrund(const QString& dateiNicht, const QString& grund) {
    // Both values go in with one arg() call, which replaces the markers in a single pass. Chained
    // calls would search the inserted text again: a file named "a%2" would then receive the reason
    // inside its name.
    return QCoreApplication::translate("SpielstandTexte", "%1: %2").arg(dateiNicht, grund);
}
inline QString ordnerNichtAngelegt(const QString& ordner, const QString& grund) {
    return QCoreApplication::translate(
               "SpielstandTexte",
               "Der Ordner „%1“ für die Spielstände kann nicht angelegt werden: %2")
        .arg(ordner, grund);
}
/// A value the writer refuses: `zeile` is its line, `was` what is wrong with it.
inline QString wertUnlesbar(int zeile, const QString& was) {
    return QCoreApplication::translate(
               "SpielstandTexte",
               "Der Spielstand kann nicht gespeichert werden: Der Wert für Zeile %1 %2.")
        .arg(QString::number(zeile), was);
}
inline QString wertAusserhalb(int wert, int zeile, int min, int max) {
    return QCoreApplication::translate(
               "SpielstandTexte",
               "Der Spielstand kann nicht gespeichert werden: Der Wert %1 für Zeile %2 liegt "
               "außerhalb von %3 bis %4.")
        .arg(QString::number(wert), QString::number(zeile), QString::number(min),
             QString::number(max));
}
// A sentence fragment for the `was` of wertUnlesbar, like the two after it: it starts with the
// verb and has no full stop, and a translation has to keep that shape.
inline QString keinGueltigesDatum() {
    return QCoreApplication::translate("SpielstandTexte", "ist kein gültiges Datum");
}
inline QString keinGeldbetrag() {
    return QCoreApplication::translate("SpielstandTexte", "ist kein Geldbetrag");
}
inline QString keineEndlicheZahl() {
    return QCoreApplication::translate("SpielstandTexte", "ist keine endliche Zahl");
}

// Reading.
inline QString zuGross(const QString& datei, const QString& mb, const QString& hoechstens) {
    // Both sizes arrive as finished text, so rounding is the caller's choice and should be the
    // same for both; otherwise a file just over the limit could appear to equal it.
    return QCoreApplication::translate(
               "SpielstandTexte",
               "Der Spielstand „%1“ ist mit %2 MB zu groß; ein Spielstand hat höchstens %3 MB.")
        .arg(datei, mb, hoechstens);
}
// Opening and reading have separate texts, so the message shows at which step the system's reason
// arose.
inline QString nichtGeoeffnet(const QString& datei, const QString& grund) {
    return QCoreApplication::translate("SpielstandTexte",
                                       "Der Spielstand „%1“ kann nicht geöffnet werden: %2")
        .arg(datei, grund);
}
inline QString nichtGelesen(const QString& datei, const QString& grund) {
    return QCoreApplication::translate("SpielstandTexte",
                                       "Der Spielstand „%1“ kann nicht gelesen werden: %2")
        .arg(datei, grund);
}
inline QString keineDatei(const QString& datei) {
    return QCoreApplication::translate(
               "SpielstandTexte",
               "Der Spielstand „%1“ ist keine gewöhnliche Datei und wird nicht gelesen.")
        .arg(datei);
}
// `zeile` is the last line present, not the missing one. The end marker is quoted literally and
// must stay untranslated, since it is what the file itself would contain.
inline QString unvollstaendig(const QString& datei, qsizetype zeile) {
    return QCoreApplication::translate(
               "SpielstandTexte",
               "Der Spielstand „%1“ ist unvollständig: Die Datei endet nach Zeile %2, vor der "
               "Endmarke „ENDOFFILE“.")
        .arg(datei, QString::number(zeile));
}
/// A damaged line: `zitat` is the line as quoted, `was` what is wrong with it.
inline QString beschaedigt(const QString& datei, qsizetype zeile, const QString& zitat,
                           const QString& was) {
    // beschaedigt("a", 7, "abc", keineZahl()) gives "Der Spielstand „a“ ist beschädigt: Zeile 7
    // („abc“) ist keine Zahl." The single arg() call matters most here, because `zitat` is file
    // content and may itself contain something like "%4".
    return QCoreApplication::translate("SpielstandTexte",
                                       "Der Spielstand „%1“ ist beschädigt: Zeile %2 („%3“) %4.")
        .arg(datei, QString::number(zeile), zitat, was);
}
// From here to anzahlAusserhalb the texts are fragments for the `was` of beschaedigt, with the
// verb first and no full stop.
inline QString keineZahl() {
    return QCoreApplication::translate("SpielstandTexte", "ist keine Zahl");
}
inline QString textZuLang(int hoechstens) {
    return QCoreApplication::translate("SpielstandTexte", "ist als Text länger als %1 Zeichen")
        .arg(QString::number(hoechstens));
}
// True and False are the spellings in the file, so a translation has to leave them alone.
inline QString wederTrueNochFalse() {
    return QCoreApplication::translate("SpielstandTexte", "ist weder „True“ noch „False“");
}
// The day and month are fixed in the text and only the year varies: 2099 gives "liegt nach dem
// 31.12.2099".
inline QString nachDemJahr(int jahr) {
    return QCoreApplication::translate("SpielstandTexte", "liegt nach dem 31.12.%1")
        .arg(QString::number(jahr));
}
inline QString keinDatum() {
    return QCoreApplication::translate("SpielstandTexte", "ist kein Datum");
}
// Is about an entry number that points outside a list, while ausserhalbBereich is about a plain
// number; both take 64-bit bounds, so wide ranges print unshortened.
inline QString verweistAusserhalb(qint64 min, qint64 max) {
    return QCoreApplication::translate("SpielstandTexte",
                                       "verweist auf einen Eintrag außerhalb von %1 bis %2")
        .arg(QString::number(min), QString::number(max));
}
inline QString zuLangFuerZahl() {
    return QCoreApplication::translate("SpielstandTexte", "ist für eine Zahl zu lang");
}
inline QString ausserhalbBereich(qint64 min, qint64 max) {
    return QCoreApplication::translate("SpielstandTexte", "passt nicht in den Bereich %1 bis %2")
        .arg(QString::number(min), QString::number(max));
}
inline QString keineGanzeZahl() {
    return QCoreApplication::translate("SpielstandTexte", "ist keine ganze Zahl");
}
// The lower bound -1 is part of the text and only the upper one varies: 99 gives "-1 bis 99". A
// count of -1 is thus within the range named.
inline QString anzahlAusserhalb(int max) {
    return QCoreApplication::translate("SpielstandTexte", "ist als Anzahl außerhalb von -1 bis %1")
        .arg(QString::number(max));
}

// The load dialog's preview of a file.
inline QString zustandBeschaedigt() {
    // A state on its own, not a fragment for beschaedigt: it has no verb and wouldn't complete
    // that sentence.
    return QCoreApplication::translate("SpielstandTexte", "beschädigt");
}
inline QString spieldatum(const QString& datum) {
    return QCoreApplication::translate("SpielstandTexte", "Spieldatum: %1").arg(datum);
}
/// `geld` as the file holds it; the " $" belongs to the text.
inline QString geld(const QString& geld) {
    return QCoreApplication::translate("SpielstandTexte", "Geld: %1 $").arg(geld);
}
// The count is taken as text and inserted without being checked as a number.
inline QString filialen(const QString& anzahl) {
    return QCoreApplication::translate("SpielstandTexte", "Filialen: %1").arg(anzahl);
}
/// `datum` in the game's format, `uhrzeit` as "14:52".
inline QString gespeichertAm(const QString& datum, const QString& uhrzeit) {
    // Date and time are separate arguments, so a translation may reorder them around its own
    // words.
    return QCoreApplication::translate("SpielstandTexte", "Gespeichert am %1 um %2 Uhr")
        .arg(datum, uhrzeit);
}

}  // namespace gastrolux::texte::spielstand
