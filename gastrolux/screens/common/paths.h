// Where the game's data files lie: every folder (city, res, sound, hilfe, save)
// sits below the program's own folder.
#pragma once

#include <QString>

namespace gastrolux {

/// The folder the running program lies in.
QString programmOrdner();

/// A file below the program folder, e.g. datei(ordner, "sound/klong.wav").
QString datei(const QString& ordner, const QString& relativ);

/// The help program, started with no argument (help) or "t" (tutorial).
QString hilfeProgramm(const QString& ordner);

}  // namespace gastrolux
