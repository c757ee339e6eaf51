#include "gastrolux/model/oserror.h"

#include <cerrno>

namespace gastrolux {

QString systemFehlerText(int fehlernummer) {
    switch (fehlernummer) {
        case ENOSPC:
            return QStringLiteral("Der Datenträger ist voll.");
#ifdef EDQUOT
        case EDQUOT:
            return QStringLiteral("Der Ihnen zugeteilte Speicherplatz ist aufgebraucht.");
#endif
        case EFBIG:
            return QStringLiteral("Die Datei wäre größer, als das Dateisystem erlaubt.");
        case EACCES:
        case EPERM:
            return QStringLiteral("Die Berechtigung dafür fehlt.");
        case EROFS:
            return QStringLiteral("Der Datenträger ist schreibgeschützt.");
        case ENOENT:
            return QStringLiteral("Die Datei oder der Ordner ist nicht vorhanden.");
        case ENOTDIR:
            return QStringLiteral("Ein Teil des Pfades ist kein Ordner.");
        case EISDIR:
            return QStringLiteral("An dieser Stelle liegt ein Ordner.");
        case EEXIST:
            return QStringLiteral("Eine Datei dieses Namens ist schon vorhanden.");
        case ENOTEMPTY:
            return QStringLiteral("Der Ordner ist nicht leer.");
        case ENAMETOOLONG:
            return QStringLiteral("Der Name ist für das Dateisystem zu lang.");
        case ELOOP:
            return QStringLiteral("Der Pfad führt über zu viele Verknüpfungen.");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("Es sind zu viele Dateien gleichzeitig geöffnet.");
        case EIO:
            return QStringLiteral("Der Datenträger meldet einen Lese- oder Schreibfehler.");
        case ENOMEM:
            return QStringLiteral("Der Arbeitsspeicher reicht nicht aus.");
        case EBUSY:
        case ETXTBSY:
            return QStringLiteral("Die Datei wird gerade anderweitig benutzt.");
        case EXDEV:
            return QStringLiteral("Die Datei liegt auf einem anderen Datenträger.");
        case EINVAL:
            return QStringLiteral("Das Dateisystem lehnt den Namen oder den Vorgang ab.");
        case ENXIO:
        case ENODEV:
            return QStringLiteral("Das Gerät ist nicht vorhanden.");
#ifdef ESTALE
        case ESTALE:
            return QStringLiteral("Die Verbindung zum Netzlaufwerk ist verloren gegangen.");
#endif
        default:
            break;
    }
    return QStringLiteral("Das Betriebssystem meldet den Fehler Nummer %1.").arg(fehlernummer);
}

}  // namespace gastrolux
