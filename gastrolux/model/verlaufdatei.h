// The chain's history on the disk: "<name>.verlauf" beside the savegame
// "<name>.sav", so that the savegame keeps its layout byte for byte and an
// older game without a history still loads.
//
// The format, version 1: ASCII lines ended by CR LF. The first line is
// "Gastrolux-Verlauf 1". Then, for each month, oldest first, one line
//
//   Monat <yyyy-mm> Geld <g> Einnahmen <e> Kosten <k> Ergebnis <r> Gaeste <n>
//         Zufriedenheit <z> Filialen <f>
//
// (on one line) followed by its <f> branch lines, in slot order from 0:
//
//   Filiale <i> Einnahmen <e> Kosten <k> Gaeste <n> Zufriedenheit <z>
//
// and at the end the line "Ende". Words and numbers stand apart by one blank.
// Numbers are in the game's general number format (decimal comma, as in the
// savegame); a satisfaction of -1 means none that month. A reader of version 1
// refuses a file of a later version, and any line it does not understand.
#pragma once

#include "gastrolux/model/verlauf.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace gastrolux::verlauf {

inline constexpr int kVersion = 1;
/// Ten years of a chain of a hundred branches take some 1.3 MB.
inline constexpr qint64 kMaxBytes = qint64{4} * 1024 * 1024;

/// The history file of the savegame `name` in the save folder `ordner`.
QString dateiIn(const QString& ordner, const QString& name);
/// The history file beside the savegame file `savegamePfad` ("x.sav" -> "x.verlauf").
QString neben(const QString& savegamePfad);

QByteArray kodiere(const Verlauf& v);

/// Reads a history from the bytes of a file named `dateiName` into `ziel`,
/// which changes only when the whole file is sound. The German reason otherwise.
std::optional<QString> dekodiere(QByteArrayView inhalt, const QString& dateiName, Verlauf& ziel);

/// Saves `v` as the history of the savegame `name` in `ordner`, written as
/// safely as the savegame itself (see savegame::schreibeSicher). False with a
/// German reason on failure.
bool speichere(const Verlauf& v, const QString& ordner, const QString& name, QString& fehler);

/// Loads the history beside the savegame file `savegamePfad` into `ziel`. No
/// such file: an empty history, and nothing to say. A file that cannot be
/// read or is not sound: an empty history too, and the German reason, for the
/// status line; loading the game goes on either way.
std::optional<QString> ladeNeben(const QString& savegamePfad, Verlauf& ziel);

}  // namespace gastrolux::verlauf
