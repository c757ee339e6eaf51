#include "gastrolux/model/savegameplace.h"

#include "gastrolux/model/savegame.h"

#include <QCollator>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <algorithm>

namespace gastrolux::savegame {

QString spielstandOrdner(const QString& programmOrdner) {
    QString nebenProgramm = speicherOrdner(programmOrdner);
    const QFileInfo save(nebenProgramm);
    // A missing save folder is created on the first save, so then the program
    // folder itself must be writable.
    const bool beschreibbar =
        save.exists() ? save.isDir() && save.isWritable() : QFileInfo(programmOrdner).isWritable();
    if (beschreibbar) {
        return nebenProgramm;
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/save");
}

QStringList sortiereNamen(QStringList namen) {
    QCollator c{QLocale(QLocale::German, QLocale::Germany)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    c.setNumericMode(true);
    std::stable_sort(namen.begin(), namen.end(), [&c](const QString& a, const QString& b) {
        const int r = c.compare(a, b);
        // Names the collation holds equal ("a" and "A") still get one fixed order.
        return r != 0 ? r < 0 : a < b;
    });
    return namen;
}

}  // namespace gastrolux::savegame
