// Where savegames live and how they reach the disk: names, the folder listing,
// and the file operations around the encoded bytes.
#include "gastrolux/model/savegame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace gastrolux::savegame {

namespace {

const QString kEndung = QStringLiteral(".sav");

}  // namespace

QString pfad(const QString& programmOrdner, const QString& name) {
    return programmOrdner + QStringLiteral("/save/") + name + kEndung;
}

std::optional<QString> pruefeName(const QString& name) {
    if (name.trimmed().isEmpty()) {
        return QStringLiteral("Bitte geben Sie einen Namen für den Spielstand ein.");
    }
    // The name becomes part of a path: it must not lead out of the save folder
    // or use a character that some file system refuses.
    static const QString kVerboten = QStringLiteral("\\/:*?\"<>|");
    for (const QChar c : name) {
        if (kVerboten.contains(c)) {
            return QStringLiteral(
                "Der Name darf keines der Zeichen \\ / : * ? \" < > | enthalten.");
        }
        if (c.category() == QChar::Other_Control) {
            return QStringLiteral("Der Name darf keine Steuerzeichen enthalten.");
        }
    }
    if (name.contains(QStringLiteral(".."))) {
        return QStringLiteral("Der Name darf nicht „..“ enthalten.");
    }
    return std::nullopt;
}

QStringList spielstaende(const QString& programmOrdner) {
    const QDir ordner(programmOrdner + QStringLiteral("/save"));
    const QStringList dateien = ordner.entryList({QStringLiteral("*.sav")},
                                                 QDir::Files | QDir::CaseSensitive, QDir::Unsorted);
    QStringList namen;
    for (const QString& d : dateien) {
        if (d.size() > kEndung.size()) {
            namen << d.chopped(kEndung.size());
        }
    }
    return namen;
}

bool speichere(const GameState& s, const QString& pfad, QString& fehler) {
    const std::optional<QByteArray> bytes = kodiere(s, fehler);
    if (!bytes) {
        return false;
    }
    const QFileInfo info(pfad);
    const QString name = info.fileName();
    const QString ordner = info.absolutePath();
    if (!QDir().mkpath(ordner)) {
        fehler = QStringLiteral("Der Ordner „%1“ für die Spielstände kann nicht angelegt werden.")
                     .arg(QDir::toNativeSeparators(ordner));
        return false;
    }
    // QSaveFile writes beside the target, syncs and renames over it on commit,
    // so the older file survives any failure on the way.
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) {
        fehler = QStringLiteral("Der Spielstand „%1“ kann nicht gespeichert werden: %2")
                     .arg(name, f.errorString());
        return false;
    }
    if (f.write(*bytes) != bytes->size()) {
        fehler = QStringLiteral("Der Spielstand „%1“ kann nicht gespeichert werden: %2")
                     .arg(name, f.errorString());
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        fehler = QStringLiteral("Der Spielstand „%1“ kann nicht gespeichert werden: %2")
                     .arg(name, f.errorString());
        return false;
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
    const QByteArray inhalt = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        LadeErgebnis e;
        e.fehler = QStringLiteral("Der Spielstand „%1“ kann nicht gelesen werden: %2")
                       .arg(name, f.errorString());
        return e;
    }
    return dekodiere(ziel, inhalt, name);
}

}  // namespace gastrolux::savegame
