// What the options screen and the save and load dialogs say to the player.
#pragma once

#include <QString>

namespace gastrolux::optionen {

/// The options screen's "Beenden" asks this in a question box titled "Frage".
inline QString beendenFrage() {
    return QStringLiteral("Wirklich beenden?");
}
inline QString frageTitel() {
    return QStringLiteral("Frage");
}
/// The German captions of the question box's Yes and No.
inline QString ja() {
    return QStringLiteral("Ja");
}
inline QString nein() {
    return QStringLiteral("Nein");
}

/// After a load from the options screen whose file ended with its end marker.
inline QString geladen() {
    return QStringLiteral("Spielstand wurde erfolgreich geladen!");
}

/// The title screen's waiting label while a savegame is loaded.
inline QString ladeWarten() {
    return QStringLiteral("Spielstand wird geladen. Bitte warten...");
}

}  // namespace gastrolux::optionen
