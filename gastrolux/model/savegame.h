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

/// The file of the savegame `name`: programmOrdner + "/save/" + name + ".sav".
QString pfad(const QString& programmOrdner, const QString& name);

/// A German refusal when `name` cannot be a savegame's file name (empty, a
/// path, "..", control or reserved characters); nothing when it can.
std::optional<QString> pruefeName(const QString& name);

/// The names of the savegames in the save folder, in the order the file
/// system lists them ("*.sav" with the ending cut off).
QStringList spielstaende(const QString& programmOrdner);

/// The whole file as it will be written. Fails (with a German message) only for
/// a state whose counters or indices lie outside their arrays.
std::optional<QByteArray> kodiere(const GameState& s, QString& fehler);

/// Writes the savegame. A missing folder is created; the file is written
/// beside the target and renamed over it, so a failure leaves an older file
/// intact. False with a German message on any failure.
bool speichere(const GameState& s, const QString& pfad, QString& fehler);

struct LadeErgebnis {
    bool ok = false;           ///< the state was replaced by the file's
    QString fehler;            ///< German reason when not ok
    bool endMarkerOk = false;  ///< the line after the last group was "ENDOFFILE"
};

/// Reads a savegame's bytes over `ziel`: the file's values replace those at the
/// places it names, everything else keeps its value. Only a complete, valid
/// file touches `ziel`; `dateiName` is for the messages.
LadeErgebnis dekodiere(GameState& ziel, QByteArrayView inhalt, const QString& dateiName);

/// Reads the savegame file at `pfad` over `ziel` (see dekodiere). Does nothing
/// else: the clock step after a load is the caller's.
LadeErgebnis lade(GameState& ziel, const QString& pfad);

}  // namespace gastrolux::savegame
