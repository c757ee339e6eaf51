// What the rules ask of the screens, answered by the running game: the message
// box, sounds, the clock Timer2, the monthly report and the refresh hooks.
#pragma once

#include "gastrolux/model/host.h"

#include <QStringList>

namespace gastrolux {

class Session;

class ScreenHost : public GameHost {
public:
    explicit ScreenHost(Session& w) : w_(w) {}

    void meldung(const QString& text) override;
    void systemMeldung(const QString& text) override;
    void zuwenigGeld() override;
    void sound(Sound s) override;
    void uhrStopp() override;
    void uhrStart() override;
    bool uhrLaeuft() const override;
    void zeigeMonatsbericht() override;
    void beenden() override;
    void stadtVerstecken() override;
    /// Passes the area on to every screen through the session's refresh signal.
    void geaendert(Bereich bereich) override;

    /// Every text shown to the player in a message box, in order (not saved).
    const QStringList& gezeigteMeldungen() const { return gezeigt_; }

private:
    Session& w_;
    QStringList gezeigt_;
};

}  // namespace gastrolux
