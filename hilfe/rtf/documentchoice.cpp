/*
 * Chooses the document file for the current language and strips the language option from the
 * arguments, so that what remains can name the document.
 */
#include "hilfe/rtf/documentchoice.h"

#include <QFileInfo>

namespace rtf {

Dokumentwahl dokumentInSprache(const QString& ordner, const QString& name) {
    const QString gezeigt = gastrolux::sprachDatei(name);
    // A translation counts only if its file exists; otherwise the unchanged name is returned as
    // German, without checking that file.
    if (gezeigt != name && QFileInfo::exists(ordner + QLatin1Char('/') + gezeigt)) {
        return {ordner + QLatin1Char('/') + gezeigt, gastrolux::aktuelleSprache()};
    }
    return {ordner + QLatin1Char('/') + name, gastrolux::Sprache::Deutsch};
}

QStringList ohneSprachwahl(const QStringList& argumente) {
    QStringList rest;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        if (argumente[i] == QLatin1String("--sprache")) {
            // {"--sprache", "en", "t"} leaves {"t"}; if the option comes last, the extra step just
            // ends the loop.
            ++i;  // and the code after it
        } else if (!argumente[i].startsWith(QLatin1String("--sprache="))) {
            rest << argumente[i];
        }
    }
    return rest;
}

}  // namespace rtf
