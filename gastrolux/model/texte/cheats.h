// What the cheats answer. The codes themselves are no text to translate.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace gastrolux::texte::cheats {

// The German text is the lookup key within "CheatTexte": rewording it here detaches the existing
// translations, and the German wording then shows in every language until they are redone.
inline QString mehrGeld() {
    return QCoreApplication::translate("CheatTexte", "Sie haben mehr Geld!");
}
inline QString mehrGaeste() {
    return QCoreApplication::translate("CheatTexte", "Sie haben mehr Gäste!");
}
inline QString keineGaesteMehr() {
    return QCoreApplication::translate("CheatTexte", "Mehr Gäste passen nicht in diese Filiale!");
}
// The 5000 $ is part of the key, not an argument, so another amount means a new text and new
// translations.
inline QString strafe() {
    return QCoreApplication::translate(
        "CheatTexte", "Das war ein Fehler! Der Cheat ist doch zu leicht. 5000 $ Strafe!");
}
inline QString knorzel() {
    return QCoreApplication::translate("CheatTexte", "Sie kennen wohl Knorzel, oder?");
}
inline QString halbesGeld() {
    return QCoreApplication::translate("CheatTexte", "Sie haben nur noch die Hälfte an Geld!");
}
// The adjacent literals join into one key, so a translation has to cover the whole greeting.
inline QString gruss() {
    return QCoreApplication::translate(
        "CheatTexte",
        "Greetings to Brutzel, the finest cook who ever set a test kitchen on fire! Come and "
        "visit his web site at www.brutzel.example.");
}
inline QString zwirbi() {
    return QCoreApplication::translate("CheatTexte", "Sie kennen wohl Zwirbi, oder?");
}
// The 4000 is fixed in the wording as well.
inline QString kunden4000() {
    return QCoreApplication::translate("CheatTexte",
                                       "Die Kundenzahl erhöht sich auf ca. 4000 pro Monat!");
}

}  // namespace gastrolux::texte::cheats
