#include "gastrolux/screens/options/loadflow.h"

#include "gastrolux/city/cityview.h"
#include "gastrolux/model/options_texts.h"
#include "gastrolux/model/savegame.h"
#include "gastrolux/model/verlaufdatei.h"
#include "gastrolux/screens/frame/mainwindow.h"
#include "gastrolux/screens/frame/screenhost.h"
#include "gastrolux/screens/options/loaddialog.h"
#include "gastrolux/screens/title/gamestart.h"
#include "gastrolux/screens/title/titlescreen.h"

#include <QCoreApplication>

namespace gastrolux {

namespace {

/// Every area a savegame can change.
constexpr Bereich kAlles[] = {
    Bereich::Datum,       Bereich::Trends, Bereich::Filialen, Bereich::Moebel, Bereich::Personal,
    Bereich::Speisekarte, Bereich::Lager,  Bereich::Werbung,  Bereich::Bank,   Bereich::Kurs};

}  // namespace

bool ladeInsSpiel(MainWindow& w, const QString& pfad, bool vomTitel) {
    const savegame::LadeErgebnis e = savegame::lade(w.state(), pfad);
    if (!e.ok) {
        w.host().meldung(e.fehler);
        return false;
    }
    // Verlauf: the history beside the savegame replaces the game's, before the
    // day below can settle a month into it; a broken one is left out with a
    // line in the status bar, and the load goes on.
    if (const auto grund = verlauf::ladeNeben(pfad, w.state().verlauf)) {
        w.status()->setText(*grund);
    }
    for (Bereich b : kAlles) {
        w.host().geaendert(b);
    }
    if (vomTitel) {
        w.stadt()->zeigen();
    }
    // One day passes exactly as the clock's timer lets it pass: a savegame
    // dated on a month's last day leads straight into the settlement.
    w.uhr().tick();
    w.zeigeFilialName();
    if (!vomTitel && e.endMarkerOk) {
        w.host().meldung(optionen::geladen());
    }
    return true;
}

QString pruefeSpielstand(const QString& pfad) {
    const std::unique_ptr<GameState> probe = makeGameState();
    const savegame::LadeErgebnis e = savegame::lade(*probe, pfad);
    return e.ok ? QString() : e.fehler;
}

void ladenVomTitel(GameStart& start) {
    LoadDialog dialog(start.ordner(), start.titel(), true);
    dialog.setOrdner(start.spielstandOrdner);
    QString gewaehlt;
    QObject::connect(&dialog, &LoadDialog::ladenGewuenscht, &dialog, [&](const QString& name) {
        const QString pfad = savegame::dateiIn(dialog.ordner(), name);
        const QString fehler = pruefeSpielstand(pfad);
        if (!fehler.isEmpty()) {
            // The dialog stays open for another choice.
            start.hinweis(fehler);
            return;
        }
        gewaehlt = pfad;
        dialog.accept();
    });
    dialog.zeigen();
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The title screen goes away while the game starts; the dialog must not go with it.
    dialog.setParent(nullptr);
    QCoreApplication::processEvents();
    // The new game is set up under the loading text and without the welcome
    // screen; then the savegame is read over it.
    if (!start.starteSpiel(optionen::ladeWarten(), false)) {
        return;
    }
    ladeInsSpiel(*start.hauptfenster(), gewaehlt, true);
}

}  // namespace gastrolux
