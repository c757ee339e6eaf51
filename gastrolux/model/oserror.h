// German sentences for the operating system's error numbers, so that a player
// whose save or load failed reads why in the game's language.
#pragma once

#include <QString>

namespace gastrolux {

/// Why a file operation failed with the error number `fehlernummer` (errno),
/// as one German sentence: "Der Datenträger ist voll." for ENOSPC and so on.
/// A number without a sentence of its own gets a general one that names it.
QString systemFehlerText(int fehlernummer);

}  // namespace gastrolux
