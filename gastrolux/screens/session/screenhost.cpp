/*
 * Turns the rules' requests into calls on the Session, which holds the clock timer, the modal
 * runner and the widgets. The only state added here is the list of shown texts, and a text enters
 * it before its box opens. Session::zeigeIn must have run before the first message, because it
 * creates the message box.
 */
#include "gastrolux/screens/session/screenhost.h"

#include "gastrolux/city/cityview.h"
#include "gastrolux/screens/common/modal.h"
#include "gastrolux/screens/common/noticebox.h"
#include "gastrolux/screens/common/screencontext.h"
#include "gastrolux/screens/common/soundplayer.h"
#include "gastrolux/screens/session/session.h"
#include "gastrolux/sim/clock.h"

#include <QMessageBox>

namespace gastrolux {

void ScreenHost::meldung(const QString& text) {
    gezeigt_ << text;
    w_.zeigeMeldung(text);
}

void ScreenHost::systemMeldung(const QString& text) {
    gezeigt_ << text;
    QMessageBox box(QMessageBox::Information, QStringLiteral("Gastrolux"), text, QMessageBox::Ok,
                    w_.fenster());
    box.setTextFormat(Qt::PlainText);  // the text may carry a name from a savegame
    w_.modal().ausfuehren(box, {.stadtVerstecken = false});
}

void ScreenHost::zuwenigGeld() {
    // Its own small window: no sound, no backdrop, and the clock runs on.
    NoticeBox box(w_.fenster());
    gezeigt_ << box.text();
    box.zeige();
}

void ScreenHost::sound(Sound s) {
    w_.sounds().spiele(s);
}

void ScreenHost::uhrStopp() {
    w_.uhrStopp();
}
void ScreenHost::uhrStart() {
    w_.uhrStart();
}
bool ScreenHost::uhrLaeuft() const {
    return w_.uhrLaeuft();
}

void ScreenHost::zeigeMonatsbericht() {
    // Takes the path that also starts the autosave after the report, which zeigeBericht does not.
    w_.zeigeBerichtNachAbrechnung();
}

void ScreenHost::beenden() {
    w_.beenden();
}

void ScreenHost::stadtVerstecken() {
    // The view is null until Session::zeigeIn has set it.
    if (w_.stadt() && w_.stadt()->isVisible()) {
        w_.stadt()->verstecken();
    }
}

void ScreenHost::geaendert(Bereich bereich) {
    // The session listens too: Bereich::Tempo makes it reset the timer's interval.
    emit w_.aktualisierung().geaendert(bereich);
}

}  // namespace gastrolux
