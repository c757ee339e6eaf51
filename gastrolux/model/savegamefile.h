// The file operations below the savegame, shared with the other files the game
// keeps in the save folder, and the system calls below them, open to the tests:
// a disk that fills up or a write that fails cannot be had on demand.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

#include <sys/types.h>

namespace gastrolux::savegame {

/// Why schreibeSicher failed: the folder could not be made (`ordner`), or the
/// file could not be written; with the errno.
struct Schreibfehler {
    bool ordner = false;
    int nummer = 0;
};

/// Writes `bytes` as the file `datei` into the folder `ordner`, replacing an
/// older one. A missing folder is made; the bytes go into a new file of a
/// fresh name (O_EXCL, so never through a link planted there), which is
/// synced, renamed over `datei` and the folder synced: a failure or a crash
/// at any moment leaves either the older or the new file. A `datei` that is a
/// link is replaced by the regular file. With `vorher` set, a regular file
/// `datei` first moves on to that name (a link or a folder there is not
/// carried over). Every change to a save folder runs under one lock, so a
/// save on another thread keeps its fresh file from a folder listing's cleanup.
std::optional<Schreibfehler> schreibeSicher(const QString& ordner, const QString& datei,
                                            QByteArrayView bytes, const QString& vorher = {});

/// The player's sentence for `f`: the folder `ordner` could not be made, or
/// (`dateiNicht`, e.g. "Der Spielstand „x.sav“ kann nicht gespeichert werden")
/// the file could not be written; each with the system's reason in German.
QString schreibFehlerText(const Schreibfehler& f, const QString& ordner, const QString& dateiNicht);

/// Why leseSicher failed, with the errno or the file's size.
struct Lesefehler {
    enum Art { Oeffnen, Lesen, KeineDatei, ZuGross } art = Oeffnen;
    int nummer = 0;
    qint64 groesse = 0;
};

/// Reads the file at `pfad` into `inhalt`: a link is followed, but only a
/// regular file is read, without ever waiting on a pipe or a device, and only
/// up to `maxBytes` (a larger file is refused unread).
std::optional<Lesefehler> leseSicher(const QString& pfad, qint64 maxBytes, QByteArray& inhalt);

}  // namespace gastrolux::savegame

namespace gastrolux::savegame::detail {

/// The write(2) the savegame writer calls; a test puts one in its place that
/// fails the way a full disk does, and restores it afterwards.
using SchreibAufruf = ssize_t (*)(int fd, const void* daten, size_t laenge);
extern SchreibAufruf schreibAufruf;

/// Writes all of `bytes` to the open file `fd` through schreibAufruf, going on
/// after a short write or an interruption. 0 when everything is written, else
/// the errno that stopped it.
int schreibeAlles(int fd, QByteArrayView bytes);

}  // namespace gastrolux::savegame::detail
