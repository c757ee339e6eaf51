// The cheat entry: the nine codes of the options screen's cheat dialog.
#pragma once

#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/host.h"

#include <QString>

namespace gastrolux {

/// "Cheat ausführen" with the text box's content, compared as a whole (exact,
/// case-sensitive, untrimmed). Returns true when the dialog closes; any other
/// text does nothing and the dialog stays open.
bool cheatAusfuehren(GameState& s, const QString& eingabe, GameHost& host);

}  // namespace gastrolux
