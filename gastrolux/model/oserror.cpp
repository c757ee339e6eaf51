/*
 * Turns an operating system error number (an errno value) into a German sentence that can be shown
 * to the player. One switch picks the sentence, and numbers that lead to the same advice share
 * one. A number without a sentence of its own leaves the switch and gets a general text that
 * carries the number itself.
 */
#include "gastrolux/model/oserror.h"

#include <QCoreApplication>

#include <cerrno>

namespace gastrolux {

// Works only on the number passed in and does not read errno, so the caller has to save errno
// right after the failed call, before another library call can change it. Each text goes through
// translate with the same context, under which translations are looked up; without a translation
// the German source text comes back.
QString systemFehlerText(int fehlernummer) {
    switch (fehlernummer) {
        case ENOSPC:
            return QCoreApplication::translate("DateifehlerTexte", "Der Datenträger ist voll.");
#ifdef EDQUOT
        // Not every platform defines this number, hence the #ifdef. A used-up quota gets its own
        // text because the disk itself may still have room.
        case EDQUOT:
            return QCoreApplication::translate(
                "DateifehlerTexte", "Der Ihnen zugeteilte Speicherplatz ist aufgebraucht.");
#endif
        case EFBIG:
            return QCoreApplication::translate(
                "DateifehlerTexte", "Die Datei wäre größer, als das Dateisystem erlaubt.");
        case EACCES:
        case EPERM:
            return QCoreApplication::translate("DateifehlerTexte", "Die Berechtigung dafür fehlt.");
        case EROFS:
            return QCoreApplication::translate("DateifehlerTexte",
                                               "Der Datenträger ist schreibgeschützt.");
        case ENOENT:
            return QCoreApplication::translate("DateifehlerTexte",
                                               "Die Datei oder der Ordner ist nicht vorhanden.");
        case ENOTDIR:
            return QCoreApplication::translate("DateifehlerTexte",
                                               "Ein Teil des Pfades ist kein Ordner.");
        case EISDIR:
            return QCoreApplication::translate("DateifehlerTexte",
                                               "An dieser Stelle liegt ein Ordner.");
        case EEXIST:
            return QCoreApplication::translate("DateifehlerTexte",
                                               "Eine Datei dieses Namens ist schon vorhanden.");
        case ENOTEMPTY:
            return QCoreApplication::translate("DateifehlerTexte", "Der Ordner ist nicht leer.");
        case ENAMETOOLONG:
            return QCoreApplication::translate("DateifehlerTexte",
                                               "Der Name ist für das Dateisystem zu lang.");
        case ELOOP:
            return QCoreApplication::translate("DateifehlerTexte",
                                               "Der Pfad führt über zu viele Verknüpfungen.");
        // EMFILE is the limit of this process, ENFILE that of the whole system.
        case EMFILE:
        case ENFILE:
            return QCoreApplication::translate("DateifehlerTexte",
                                               "Es sind zu viele Dateien gleichzeitig geöffnet.");
        case EIO:
            return QCoreApplication::translate(
                "DateifehlerTexte", "Der Datenträger meldet einen Lese- oder Schreibfehler.");
        case ENOMEM:
            return QCoreApplication::translate("DateifehlerTexte",
                                               "Der Arbeitsspeicher reicht nicht aus.");
        case EBUSY:
        case ETXTBSY:
            return QCoreApplication::translate("DateifehlerTexte",
                                               "Die Datei wird gerade anderweitig benutzt.");
        case EXDEV:
            return QCoreApplication::translate("DateifehlerTexte",
                                               "Die Datei liegt auf einem anderen Datenträger.");
        // The number alone does not tell a bad name from an unsupported operation, so the text
        // names both.
        case EINVAL:
            return QCoreApplication::translate(
                "DateifehlerTexte", "Das Dateisystem lehnt den Namen oder den Vorgang ab.");
        case ENXIO:
        case ENODEV:
            return QCoreApplication::translate("DateifehlerTexte",
                                               "Das Gerät ist nicht vorhanden.");
#ifdef ESTALE
        // Reported for a stale handle, typically on a network file system; guarded like EDQUOT.
        case ESTALE:
            return QCoreApplication::translate(
                "DateifehlerTexte", "Die Verbindung zum Netzlaufwerk ist verloren gegangen.");
#endif
        default:
            break;
    }
    // Reached only through default, since the other cases all return. A translation must keep %1,
    // or the number is lost; 9999 would end the sentence with "Nummer 9999.".
    return QCoreApplication::translate("DateifehlerTexte",
                                       "Das Betriebssystem meldet den Fehler Nummer %1.")
        .arg(QString::number(fehlernummer));
}

}  // namespace gastrolux
