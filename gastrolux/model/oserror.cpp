#include "gastrolux/model/oserror.h"

#include <QCoreApplication>

#include <cerrno>

namespace gastrolux {

QString systemFehlerText(int fehlernummer) {
    switch (fehlernummer) {
        case ENOSPC:
            return QCoreApplication::translate("Dateifehler", "Der Datenträger ist voll.");
#ifdef EDQUOT
        case EDQUOT:
            return QCoreApplication::translate(
                "Dateifehler", "Der Ihnen zugeteilte Speicherplatz ist aufgebraucht.");
#endif
        case EFBIG:
            return QCoreApplication::translate(
                "Dateifehler", "Die Datei wäre größer, als das Dateisystem erlaubt.");
        case EACCES:
        case EPERM:
            return QCoreApplication::translate("Dateifehler", "Die Berechtigung dafür fehlt.");
        case EROFS:
            return QCoreApplication::translate("Dateifehler",
                                               "Der Datenträger ist schreibgeschützt.");
        case ENOENT:
            return QCoreApplication::translate("Dateifehler",
                                               "Die Datei oder der Ordner ist nicht vorhanden.");
        case ENOTDIR:
            return QCoreApplication::translate("Dateifehler",
                                               "Ein Teil des Pfades ist kein Ordner.");
        case EISDIR:
            return QCoreApplication::translate("Dateifehler", "An dieser Stelle liegt ein Ordner.");
        case EEXIST:
            return QCoreApplication::translate("Dateifehler",
                                               "Eine Datei dieses Namens ist schon vorhanden.");
        case ENOTEMPTY:
            return QCoreApplication::translate("Dateifehler", "Der Ordner ist nicht leer.");
        case ENAMETOOLONG:
            return QCoreApplication::translate("Dateifehler",
                                               "Der Name ist für das Dateisystem zu lang.");
        case ELOOP:
            return QCoreApplication::translate("Dateifehler",
                                               "Der Pfad führt über zu viele Verknüpfungen.");
        case EMFILE:
        case ENFILE:
            return QCoreApplication::translate("Dateifehler",
                                               "Es sind zu viele Dateien gleichzeitig geöffnet.");
        case EIO:
            return QCoreApplication::translate(
                "Dateifehler", "Der Datenträger meldet einen Lese- oder Schreibfehler.");
        case ENOMEM:
            return QCoreApplication::translate("Dateifehler",
                                               "Der Arbeitsspeicher reicht nicht aus.");
        case EBUSY:
        case ETXTBSY:
            return QCoreApplication::translate("Dateifehler",
                                               "Die Datei wird gerade anderweitig benutzt.");
        case EXDEV:
            return QCoreApplication::translate("Dateifehler",
                                               "Die Datei liegt auf einem anderen Datenträger.");
        case EINVAL:
            return QCoreApplication::translate(
                "Dateifehler", "Das Dateisystem lehnt den Namen oder den Vorgang ab.");
        case ENXIO:
        case ENODEV:
            return QCoreApplication::translate("Dateifehler", "Das Gerät ist nicht vorhanden.");
#ifdef ESTALE
        case ESTALE:
            return QCoreApplication::translate(
                "Dateifehler", "Die Verbindung zum Netzlaufwerk ist verloren gegangen.");
#endif
        default:
            break;
    }
    return QCoreApplication::translate("Dateifehler",
                                       "Das Betriebssystem meldet den Fehler Nummer %1.")
        .arg(QString::number(fehlernummer));
}

}  // namespace gastrolux
