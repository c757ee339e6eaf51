// Loading a savegame into the running game: from the options screen, or from
// the title screen into a freshly started one.
#pragma once

#include <QString>

namespace gastrolux {

class Session;

/// Reads the savegame at `pfad` over the running game, then the clock step,
/// the branch name and, from the options screen (`vomTitel` false) and for a
/// file with its end marker, "Spielstand wurde erfolgreich geladen!". A file
/// the reader refuses is reported with its reason and changes nothing.
bool ladeInsSpiel(Session& sitzung, const QString& pfad, bool vomTitel);

/// The reader's German reason when the savegame at `pfad` would be refused;
/// empty when it loads. Reads into a scratch game only.
QString pruefeSpielstand(const QString& pfad);

}  // namespace gastrolux
