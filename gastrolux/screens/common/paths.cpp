/*
 * Joins paths with a plain slash below the folder passed in; whether the file exists is left to
 * the caller.
 */
#include "gastrolux/screens/common/paths.h"

#include <QCoreApplication>

namespace gastrolux {

QString programmOrdner() {
    return QCoreApplication::applicationDirPath();
}

QString datei(const QString& ordner, const QString& relativ) {
    return ordner + QLatin1Char('/') + relativ;
}

QString hilfeProgramm(const QString& ordner) {
    return datei(ordner, QStringLiteral("hilfe/hilfe"));
}

}  // namespace gastrolux
