#include "gastrolux/screens/options/loadflow.h"

#include "gastrolux/city/cityview.h"
#include "gastrolux/model/nachladen.h"
#include "gastrolux/model/options_texts.h"
#include "gastrolux/model/savegame.h"
#include "gastrolux/model/verlaufdatei.h"
#include "gastrolux/screens/session/screenhost.h"
#include "gastrolux/screens/session/session.h"
#include "gastrolux/sim/clock.h"

namespace gastrolux {

namespace {

/// Every area a savegame can change. The current branch comes with Filialen:
/// the view stays where it is.
constexpr Bereich kAlles[] = {Bereich::Datum,    Bereich::Geld,        Bereich::Trends,
                              Bereich::Filialen, Bereich::Haeuser,     Bereich::Moebel,
                              Bereich::Personal, Bereich::Speisekarte, Bereich::Lager,
                              Bereich::Werbung,  Bereich::Bank,        Bereich::Kurs};

}  // namespace

bool ladeInsSpiel(Session& sitzung, const QString& pfad, bool vomTitel) {
    const savegame::LadeErgebnis e = savegame::lade(sitzung.state(), pfad);
    if (!e.ok) {
        sitzung.host().meldung(e.fehler);
        return false;
    }
    // Verlauf: the history beside the savegame replaces the game's, before the
    // day below can settle a month into it; a broken one is left out with a
    // line in the status bar, and the load goes on.
    if (const auto grund = verlauf::ladeNeben(pfad, sitzung.state().verlauf)) {
        sitzung.zeigeStatus(*grund);
    }
    // What the file has no line for follows from what it holds (the running
    // loan's principal, the taken applicants, last month's figures).
    nachDemLaden(sitzung.state(), sitzung.bank());
    for (Bereich b : kAlles) {
        sitzung.host().geaendert(b);
    }
    if (vomTitel) {
        sitzung.stadt()->zeigen();
    }
    // One day passes exactly as the clock's timer lets it pass: a savegame
    // dated on a month's last day leads straight into the settlement.
    sitzung.uhr().tick();
    if (!vomTitel && e.endMarkerOk) {
        sitzung.host().meldung(optionen::geladen());
    }
    return true;
}

QString pruefeSpielstand(const QString& pfad) {
    const std::unique_ptr<GameState> probe = makeGameState();
    const savegame::LadeErgebnis e = savegame::lade(*probe, pfad);
    return e.ok ? QString() : e.fehler;
}

}  // namespace gastrolux
