// The city file: three lines (X, Y, Typ) per building, read once when the city
// view starts. Either the whole city is taken over or nothing is.
#pragma once

#include "gastrolux/model/gamestate.h"

#include <QByteArrayView>
#include <QString>

namespace gastrolux {

/// More records would not fit into Haeuser(1..999).
inline constexpr int kMaxStadtGebaeude = 999;
/// Building pictures 0..KartenDaten-1.
inline constexpr int kGebaeudeBilder = 10;
/// The largest city file read. 999 records of three short numbers take some
/// 24 KB; the limit leaves room for blanks around the numbers and refuses
/// anything else before it is read into memory.
inline constexpr qint64 kMaxStadtdateiBytes = qint64{1024} * 1024;

/// Path of the city file below the program's folder.
QString stadtdateiPfad(const QString& programmOrdner);

/// Reads a city from the file's bytes. Record k goes to Haeuser(k) (X, Y, Typ
/// only), Haeuser(0) becomes the empty building and HausAnzahl = records - 1.
/// On failure the state is untouched and `fehler` names the file (`dateiName`),
/// the line and what is wrong.
bool leseStadt(QByteArrayView inhalt, const QString& dateiName, GameState& s, QString& fehler);

/// Same, from a file on disk: only a regular file of at most kMaxStadtdateiBytes,
/// opened without waiting on a pipe or a device.
bool leseStadtdatei(const QString& pfad, GameState& s, QString& fehler);

/// The city view's start-up part that touches the state: map limits and scroll
/// start, then the city file below `programmOrdner`. Fits NewWorldHooks::stadtErzeugen.
bool erzeugeStadt(GameState& s, const QString& programmOrdner, QString& fehler);

}  // namespace gastrolux
