// Where savegames live and how they reach the disk: names, the folder listing,
// and the file operations around the encoded bytes.
#include "gastrolux/model/savegame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace gastrolux::savegame {

namespace {

const QString kEndung = QStringLiteral(".sav");
/// A save in progress is written to "<name>.sav.tmp" and renamed when done.
const QString kTmpEndung = QStringLiteral(".sav.tmp");

/// Windows gives these names to devices, with any ending and in any case:
/// "con.sav" cannot be created there.
bool istGeraetename(const QString& name) {
    static const std::array<QString, 6> kFest = {
        QStringLiteral("CON"), QStringLiteral("PRN"),    QStringLiteral("AUX"),
        QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    const QString stamm = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    for (const QString& g : kFest) {
        if (stamm == g) {
            return true;
        }
    }
    // COM0..COM9 and LPT0..LPT9, also with the superscript digits 1, 2 and 3.
    static const QString kZiffern = QStringLiteral("0123456789\u00B9\u00B2\u00B3");
    return stamm.size() == 4 && (stamm.startsWith(u"COM") || stamm.startsWith(u"LPT")) &&
           kZiffern.contains(stamm.back());
}

/// Characters that change how a name looks without being seen themselves:
/// zero-width and direction marks, line and paragraph separators.
bool istUnsichtbar(char32_t c) {
    const QChar::Category k = QChar::category(c);
    return k == QChar::Other_Format || k == QChar::Separator_Line ||
           k == QChar::Separator_Paragraph;
}

std::filesystem::path fsPfad(const QString& p) {
#ifdef Q_OS_WIN
    return std::filesystem::path(p.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(p).toStdString());
#endif
}

/// Removes what a save cut short by a crash or a power cut left behind.
void raeumeAuf(const QString& ordner) {
    QDir d(ordner);
    const QStringList reste =
        d.entryList({QStringLiteral("*") + kTmpEndung}, QDir::Files | QDir::Hidden);
    for (const QString& r : reste) {
        d.remove(r);
    }
}

/// Writes `bytes` to `pfad` and waits until they are on the disk.
bool schreibeSynchron(const QString& pfad, const QByteArray& bytes, QString& grund) {
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        grund = f.errorString();
        return false;
    }
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        grund = f.errorString();
        return false;
    }
#ifdef Q_OS_UNIX
    if (::fsync(f.handle()) != 0) {
        grund = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
#endif
    f.close();
    if (f.error() != QFileDevice::NoError) {
        grund = f.errorString();
        return false;
    }
    return true;
}

/// Makes a rename inside `ordner` survive a power cut.
bool synchronisiereOrdner(const QString& ordner, QString& grund) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0 || ::fsync(fd) != 0) {
        grund = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0) {
            ::close(fd);
        }
        return false;
    }
    ::close(fd);
#else
    Q_UNUSED(ordner);
    Q_UNUSED(grund);
#endif
    return true;
}

}  // namespace

QString speicherOrdner(const QString& programmOrdner) {
    return programmOrdner + QStringLiteral("/save");
}

QString pfad(const QString& programmOrdner, const QString& name) {
    return dateiIn(speicherOrdner(programmOrdner), name);
}

QString dateiIn(const QString& ordner, const QString& name) {
    return ordner + QLatin1Char('/') + name + kEndung;
}

std::optional<QString> pruefeName(const QString& name) {
    if (name.trimmed().isEmpty()) {
        return QStringLiteral("Bitte geben Sie einen Namen für den Spielstand ein.");
    }
    if (name.size() > kMaxNamensLaenge) {
        return QStringLiteral("Der Name ist zu lang: Er darf höchstens %1 Zeichen haben.")
            .arg(kMaxNamensLaenge);
    }
    // The name becomes part of a path: it must not lead out of the save folder
    // or use a character that some file system refuses.
    static const QString kVerboten = QStringLiteral("\\/:*?\"<>|");
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        char32_t zeichen = c.unicode();
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            zeichen = QChar::surrogateToUcs4(c, name[++i]);
        } else if (c.isSurrogate()) {
            // Half a character: the file system would store something else.
            return QStringLiteral("Der Name enthält ein ungültiges Zeichen.");
        }
        if (kVerboten.contains(c)) {
            return QStringLiteral(
                "Der Name darf keines der Zeichen \\ / : * ? \" < > | enthalten.");
        }
        if (QChar::category(zeichen) == QChar::Other_Control) {
            return QStringLiteral("Der Name darf keine Steuerzeichen enthalten.");
        }
        if (istUnsichtbar(zeichen)) {
            return QStringLiteral(
                "Der Name darf keine unsichtbaren oder die Schreibrichtung ändernden Zeichen "
                "enthalten.");
        }
    }
    if (name.contains(QStringLiteral(".."))) {
        return QStringLiteral("Der Name darf nicht „..“ enthalten.");
    }
    // A leading dot hides the file on Linux and macOS: it would be missing from the list.
    if (name.startsWith(QLatin1Char('.'))) {
        return QStringLiteral("Der Name darf nicht mit einem Punkt beginnen.");
    }
    // Windows drops a trailing dot or blank, so the file would carry another name.
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '))) {
        return QStringLiteral("Der Name darf nicht mit einem Punkt oder Leerzeichen enden.");
    }
    if (istGeraetename(name)) {
        return QStringLiteral(
                   "„%1“ ist unter Windows ein Gerätename und kann nicht als Name "
                   "eines Spielstands dienen.")
            .arg(name);
    }
    return std::nullopt;
}

QStringList spielstaende(const QString& programmOrdner) {
    return spielstaendeIn(speicherOrdner(programmOrdner));
}

QStringList spielstaendeIn(const QString& ordner) {
    raeumeAuf(ordner);
    const QStringList dateien = QDir(ordner).entryList(
        {QStringLiteral("*.sav")}, QDir::Files | QDir::CaseSensitive, QDir::Unsorted);
    QStringList namen;
    for (const QString& d : dateien) {
        if (d.size() > kEndung.size()) {
            namen << d.chopped(kEndung.size());
        }
    }
    return namen;
}

bool speichere(const GameState& s, const QString& ordner, const QString& name, QString& fehler) {
    if (const auto nein = pruefeName(name)) {
        fehler = *nein;
        return false;
    }
    const std::optional<QByteArray> bytes = kodiere(s, fehler);
    if (!bytes) {
        return false;
    }
    if (!QDir().mkpath(ordner)) {
        fehler = QStringLiteral("Der Ordner „%1“ für die Spielstände kann nicht angelegt werden.")
                     .arg(QDir::toNativeSeparators(ordner));
        return false;
    }
    raeumeAuf(ordner);

    const QString datei = name + kEndung;
    const QString ziel = ordner + QLatin1Char('/') + datei;
    const QString tmp = ordner + QLatin1Char('/') + name + kTmpEndung;
    auto scheitern = [&](const QString& grund) {
        QFile::remove(tmp);
        fehler = QStringLiteral("Der Spielstand „%1“ kann nicht gespeichert werden: %2")
                     .arg(datei, grund);
        return false;
    };
    // The older file stays untouched until the new one is complete on the
    // disk; the rename then replaces it in one step.
    QString grund;
    if (!schreibeSynchron(tmp, *bytes, grund)) {
        return scheitern(grund);
    }
    std::error_code ec;
    std::filesystem::rename(fsPfad(tmp), fsPfad(ziel), ec);
    if (ec) {
        return scheitern(QString::fromLocal8Bit(ec.message()));
    }
    if (!synchronisiereOrdner(ordner, grund)) {
        return scheitern(grund);
    }
    return true;
}

LadeErgebnis lade(GameState& ziel, const QString& pfad) {
    const QString name = QFileInfo(pfad).fileName();
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        LadeErgebnis e;
        e.fehler = QStringLiteral("Der Spielstand „%1“ kann nicht geöffnet werden: %2")
                       .arg(name, f.errorString());
        return e;
    }
    if (f.size() > kMaxDateiGroesse) {
        LadeErgebnis e;
        e.fehler = zuGross(name, f.size());
        return e;
    }
    // Never more than the limit, should the file grow while it is read.
    const QByteArray inhalt = f.read(kMaxDateiGroesse + 1);
    if (f.error() != QFileDevice::NoError) {
        LadeErgebnis e;
        e.fehler = QStringLiteral("Der Spielstand „%1“ kann nicht gelesen werden: %2")
                       .arg(name, f.errorString());
        return e;
    }
    return dekodiere(ziel, inhalt, name);
}

}  // namespace gastrolux::savegame
