#include "gastrolux/model/rules_cheats.h"

#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/texte/cheats.h"

namespace gastrolux {

namespace {

void geldDazu(GameState& s, double betrag, GameHost& host) {
    s.setGeld(s.geld() + betrag);
    host.meldung(texte::cheats::mehrGeld());
}

/// A doubled customer count that no longer fits the 16-bit field leaves the
/// branch as it was; the player is told so instead of being promised guests.
void kundenVerdoppeln(GameState& s, GameHost& host) {
    Filiale& f = s.aktFiliale();
    if (speichere16(f.Kunden, 2.0 * f.Kunden)) {
        host.meldung(texte::cheats::mehrGaeste());
        host.geaendert(Bereich::Filialen);
    } else {
        host.meldung(texte::cheats::keineGaesteMehr());
    }
}

/// The penalty stops at 0 $. A player already in debt keeps his debt: setting
/// the money to 0 there would turn the penalty into a gift.
bool strafe(GameState& s, GameHost& host) {
    host.meldung(texte::cheats::strafe());
    const double vorher = s.geld();
    double neu = vorher - 5000;
    const bool schliessen = neu < 0;
    if (schliessen) {
        neu = vorher < 0 ? vorher : 0;
    }
    s.setGeld(neu);
    return schliessen;
}

}  // namespace

bool cheatAusfuehren(GameState& s, const QString& eingabe, GameHost& host) {
    if (eingabe == QLatin1String("Crown our noble pot-washer!!")) {
        s.Bewerber[0].Name = QStringLiteral("Knorzel");
        host.meldung(texte::cheats::knorzel());
        host.geaendert(Bereich::Personal);
    } else if (eingabe == QLatin1String("Show me a vault full of ducats!!")) {
        geldDazu(s, 100000, host);
    } else if (eingabe == QLatin1String("Pay up, old chum!")) {
        geldDazu(s, 10000, host);
    } else if (eingabe == QLatin1String("Trim my purse")) {
        s.setGeld(s.geld() / 2);
        host.meldung(texte::cheats::halbesGeld());
    } else if (eingabe == QLatin1String("hello from the lab")) {
        host.meldung(texte::cheats::gruss());
    } else if (eingabe == QLatin1String("Long live our grand old cook!")) {
        Angestellter& b = s.Bewerber[0];
        b.Name = QStringLiteral("Zwirbler");
        b.Intelligenz = 1;
        b.Zuverlaessigkeit = 1;
        b.Kochen = 1;
        b.Servieren = 1;
        host.meldung(texte::cheats::zwirbi());
        host.geaendert(Bereich::Personal);
    } else if (eingabe == QLatin1String("Fill all the seats")) {
        kundenVerdoppeln(s, host);
    } else if (eingabe == QLatin1String("Pack every table from dawn to dusk!")) {
        s.aktFiliale().Kunden = 4000;
        host.meldung(texte::cheats::kunden4000());
        host.geaendert(Bereich::Filialen);
    } else if (eingabe == QLatin1String("Moos")) {
        return strafe(s, host);
    } else {
        return false;
    }
    return true;
}

}  // namespace gastrolux
