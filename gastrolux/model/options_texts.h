// What the options screen and the save and load dialogs say to the player.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace gastrolux::optionen {

/// The options screen's "Beenden" asks this in a question box titled "Frage".
inline QString beendenFrage() {
    return QCoreApplication::translate("OptionenTexte", "Wirklich beenden?");
}
inline QString frageTitel() {
    return QCoreApplication::translate("OptionenTexte", "Frage");
}
/// The captions of the question box's Yes and No.
inline QString ja() {
    return QCoreApplication::translate("OptionenTexte", "Ja");
}
inline QString nein() {
    return QCoreApplication::translate("OptionenTexte", "Nein");
}

/// After a load from the options screen whose file ended with its end marker.
inline QString geladen() {
    return QCoreApplication::translate("OptionenTexte", "Spielstand wurde erfolgreich geladen!");
}

/// The title screen's waiting label while a savegame is loaded.
inline QString ladeWarten() {
    return QCoreApplication::translate("OptionenTexte", "Spielstand wird geladen. Bitte warten...");
}

}  // namespace gastrolux::optionen
