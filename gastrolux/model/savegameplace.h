// Where the player's savegames live and in which order the dialogs list them.
#pragma once

#include <QString>
#include <QStringList>

namespace gastrolux::savegame {

/// The folder the save and load dialogs use: "save" beside the program, as long
/// as the program may write there (run from the build or an unpacked folder);
/// for a game installed into a folder the player cannot write to, the player's
/// data folder + "/save".
QString spielstandOrdner(const QString& programmOrdner);

/// The savegames' names as a person sorts them: case-insensitive, umlauts in
/// place ("Ärger" beside "Anfang", not after "Zoo"), digits by value.
QStringList sortiereNamen(QStringList namen);

}  // namespace gastrolux::savegame
