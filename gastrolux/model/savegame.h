// The savegame file: "save/<name>.sav" below the program's folder, one value per
// line, Windows-1252 with CR LF. Loading takes a file only when it is complete
// and valid; writing replaces an older file only once the new one is on disk.
#pragma once

#include "gastrolux/model/gamestate.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace gastrolux::savegame {

/// The folder of the savegames: programmOrdner + "/save".
QString speicherOrdner(const QString& programmOrdner);

/// The file of the savegame `name`: speicherOrdner + "/" + name + ".sav".
QString pfad(const QString& programmOrdner, const QString& name);
/// The file of the savegame `name` in the save folder `ordner`.
QString dateiIn(const QString& ordner, const QString& name);

/// The longest name a savegame may have, in UTF-16 units. With ".sav" it
/// stays within the 255 bytes a file name may take on any file system.
inline constexpr int kMaxNamensLaenge = 80;

/// A German refusal when `name` cannot be a savegame's file name on Windows,
/// Linux or macOS, or would show up in the list as something other than what
/// was typed: empty, too long, a path or "..", characters some file system
/// refuses, control, invisible or direction-changing characters, a leading
/// dot, a trailing dot or blank, a Windows device name. Nothing when it can.
std::optional<QString> pruefeName(const QString& name);

/// The names of the savegames in the save folder, in the order the file
/// system lists them ("*.sav" with the ending cut off). Leftovers of a save
/// that was cut short are removed on the way.
QStringList spielstaende(const QString& programmOrdner);
/// The same for the save folder `ordner` itself.
QStringList spielstaendeIn(const QString& ordner);

/// Files larger than this are refused before they are read: the largest real
/// savegame (a hundred full branches) has some 3 MB.
inline constexpr qint64 kMaxDateiGroesse = qint64{16} * 1024 * 1024;

/// The longest text a savegame line may hold (a name), in characters, which
/// are bytes in the file. The game's own names have a few dozen characters;
/// a name typed longer is cut to this when saved, and a file with a longer
/// text line is refused: a name of megabytes would stall every screen that
/// shows it.
inline constexpr qsizetype kMaxTextLaenge = 1000;

/// The largest magnitude of a number a savegame may hold (money, prices,
/// loan and every other non-whole value): 10^15. Below it the file's 15
/// significant digits still hold every whole dollar; no game comes near it (a
/// long game's money has seven or eight digits); and it lies so far below the
/// largest double (1.8 * 10^308) that nothing the rules add up or multiply from
/// such values can overflow to infinity, which no savegame could hold: a game
/// loaded from a file can always be saved again.
inline constexpr double kGroessterBetrag = 1e15;

/// The latest year a savegame's date may have. Every day of play moves the
/// date on, and a date needs its four digits (the writer refuses one after
/// 31.12.9999): a loaded game keeps almost a thousand years to play and save.
inline constexpr int kSpaetestesJahr = 9000;

/// The refusal of a file of `bytes` bytes, above kMaxDateiGroesse.
QString zuGross(const QString& dateiName, qint64 bytes);

/// The whole file as it will be written. Fails (with a German message) for a
/// state no file can hold: counters or indices outside their arrays, a number
/// that is infinite or not a number, an invalid date or one after 31.12.9999.
/// Texts longer than kMaxTextLaenge are cut to it. Numbers beyond
/// kGroessterBetrag and dates after kSpaetestesJahr are written all the same,
/// so that a game stays savable, although the reader refuses them: no game
/// gets there but one loaded from a file at those limits.
std::optional<QByteArray> kodiere(const GameState& s, QString& fehler);

/// Saves the game as `name` into the save folder `ordner` (see
/// speicherOrdner), replacing an older savegame of that name. The name is
/// checked first (pruefeName). A missing folder is created; the file is
/// written as a new file of a fresh name in the folder, synced, renamed over
/// the target and the folder synced, so a failure or a crash at any moment
/// leaves either the older or the new file, and "saved" means on the disk.
/// Nothing is written through a link: a savegame name that is a link is
/// replaced by the regular file. False with a German message (the file
/// system's reason included) on any failure.
bool speichere(const GameState& s, const QString& ordner, const QString& name, QString& fehler);

/// The savegame the game writes by itself after each month end ("Autosave"),
/// and the one it keeps from the month before ("Autosave (vorher)").
QString autosaveName();
QString autosaveVorherName();

/// Writes `bytes` (a whole file, see kodiere) as the savegame "Autosave" into
/// the save folder `ordner`, the way speichere writes. A regular file
/// "Autosave.sav" already there is renamed to "Autosave (vorher).sav" first,
/// once the new file is complete on the disk; anything else of that name (a
/// link, a folder) is not carried over. No other savegame is touched. Works on
/// bytes alone, so it may run on a thread of its own; every change to a save
/// folder is serialised with the listing and speichere. False with the file
/// system's reason as one German sentence in `grund` ("Der Datenträger ist
/// voll.") on any failure. The last complete autosave stays on the disk then:
/// as "Autosave", or as "Autosave (vorher)" when only the very last rename
/// failed.
bool speichereAutosave(QByteArrayView bytes, const QString& ordner, QString& grund);

struct LadeErgebnis {
    bool ok = false;           ///< the state was replaced by the file's
    QString fehler;            ///< German reason when not ok
    bool endMarkerOk = false;  ///< the line after the last group was "ENDOFFILE"
};

/// Reads a savegame's bytes over `ziel`: the file's values replace those at the
/// places it names, everything else keeps its value. Only a complete, valid
/// file touches `ziel`; `dateiName` is for the messages.
LadeErgebnis dekodiere(GameState& ziel, QByteArrayView inhalt, const QString& dateiName);

/// Reads the savegame file at `pfad` over `ziel` (see dekodiere). A link is
/// followed, but only a regular file is read: a device, a pipe or a folder is
/// refused unopened, as is a file above kMaxDateiGroesse. Does nothing else:
/// the clock step after a load is the caller's.
LadeErgebnis lade(GameState& ziel, const QString& pfad);

/// The reading part of lade: the bytes of the savegame file at `pfad` into
/// `inhalt`, with the same checks; the German reason when it is refused.
std::optional<QString> leseDatei(const QString& pfad, QByteArray& inhalt);

}  // namespace gastrolux::savegame
