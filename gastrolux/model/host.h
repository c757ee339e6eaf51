// What the rules need from the screens. Rules never include a widget: they
// talk to the player and to the clock through this interface. The running game
// implements it with the real screens; tests with a recorder.
#pragma once

#include "gastrolux/model/texte/allgemein.h"

#include <QString>

namespace gastrolux {

enum class Sound { Klick, Buget, Klong };

/// What a rule changed, for the screens that show it.
enum class Bereich {
    Datum,        ///< the date (every day)
    Kurs,         ///< the share prices' day step (only while the bank view is current)
    Trends,       ///< the dish trends (every month change)
    Filialen,     ///< a branch opened (rented or bought) or renamed; it is the current one
    AktFiliale,   ///< the player switched the current branch
    Haeuser,      ///< houses rented or bought: the offers and the map's markers
    Geld,         ///< the money
    Moebel,       ///< furniture bought, worn or repaired
    Personal,     ///< applicants and employees
    Speisekarte,  ///< a branch's menu
    Lager,        ///< warehouses and their assignment
    Werbung,      ///< campaigns
    Bank,         ///< loan, fixed deposit and shares owned
    Tempo,        ///< the clock's speed (speed bar and day length)
};

class GameHost {
public:
    virtual ~GameHost() = default;

    /// The game's message box; returns when the player has pressed "OK".
    /// It holds the clock for its own duration and restores it as found.
    virtual void meldung(const QString& text) = 0;
    /// The platform's plain message box with an OK button (a few notices use it).
    virtual void systemMeldung(const QString& text) { meldung(text); }
    /// The furnishing shop's small notice "Sie haben zuwenig Geld!" with its
    /// "OK": no sound, no darkened backdrop, and the clock keeps running.
    virtual void zuwenigGeld() { meldung(texte::allgemein::zuwenigGeld()); }
    /// Plays a sound without waiting; a missing file plays nothing.
    virtual void sound(Sound) {}

    // The game clock. Stop and start are the only calls into it.
    virtual void uhrStopp() = 0;
    virtual void uhrStart() = 0;
    virtual bool uhrLaeuft() const = 0;

    /// Shows the monthly report modally (after a settlement).
    virtual void zeigeMonatsbericht() {}
    /// Ends the program at once, without saving.
    virtual void beenden() = 0;
    /// Hides the city view if it is shown (before a modal screen).
    virtual void stadtVerstecken() {}

    /// The state changed in `bereich`: every screen that shows it refreshes
    /// itself from the state. The one refresh call of the rules.
    virtual void geaendert(Bereich bereich) { (void)bereich; }
};

}  // namespace gastrolux
