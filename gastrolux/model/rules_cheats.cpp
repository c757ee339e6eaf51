#include "gastrolux/model/rules_cheats.h"

#include "gastrolux/model/numberformat.h"

namespace gastrolux {

namespace {

void geldDazu(GameState& s, double betrag, GameHost& host) {
    s.setGeld(s.geld() + betrag);
    host.meldung(QStringLiteral("Sie haben mehr Geld!"));
}

/// A doubled customer count that no longer fits the 16-bit field leaves the
/// branch as it was; the player is told so instead of being promised guests.
void kundenVerdoppeln(GameState& s, GameHost& host) {
    Filiale& f = s.aktFiliale();
    if (speichere16(f.Kunden, 2.0 * f.Kunden)) {
        host.meldung(QStringLiteral("Sie haben mehr Gäste!"));
        host.geaendert(Bereich::Filialen);
    } else {
        host.meldung(QStringLiteral("Mehr Gäste passen nicht in diese Filiale!"));
    }
}

/// The penalty stops at 0 $. A player already in debt keeps his debt: setting
/// the money to 0 there would turn the penalty into a gift.
bool strafe(GameState& s, GameHost& host) {
    host.meldung(
        QStringLiteral("Das war ein Fehler! Der Cheat ist doch zu leicht. 5000 $ Strafe!"));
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
        host.meldung(QStringLiteral("Sie kennen wohl Knorzel, oder?"));
        host.geaendert(Bereich::Personal);
    } else if (eingabe == QLatin1String("Show me a vault full of ducats!!")) {
        geldDazu(s, 100000, host);
    } else if (eingabe == QLatin1String("Pay up, old chum!")) {
        geldDazu(s, 10000, host);
    } else if (eingabe == QLatin1String("Trim my purse")) {
        s.setGeld(s.geld() / 2);
        host.meldung(QStringLiteral("Sie haben nur noch die Hälfte an Geld!"));
    } else if (eingabe == QLatin1String("hello from the lab")) {
        host.meldung(QStringLiteral(
            "Greetings to Brutzel, the finest cook who ever set a test kitchen on fire! Come and "
            "visit his web site at www.brutzel.example."));
    } else if (eingabe == QLatin1String("Long live our grand old cook!")) {
        Angestellter& b = s.Bewerber[0];
        b.Name = QStringLiteral("Zwirbler");
        b.Intelligenz = 1;
        b.Zuverlaessigkeit = 1;
        b.Kochen = 1;
        b.Servieren = 1;
        host.meldung(QStringLiteral("Sie kennen wohl Zwirbi, oder?"));
        host.geaendert(Bereich::Personal);
    } else if (eingabe == QLatin1String("Fill all the seats")) {
        kundenVerdoppeln(s, host);
    } else if (eingabe == QLatin1String("Pack every table from dawn to dusk!")) {
        s.aktFiliale().Kunden = 4000;
        host.meldung(QStringLiteral("Die Kundenzahl erhöht sich auf ca. 4000 pro Monat!"));
        host.geaendert(Bereich::Filialen);
    } else if (eingabe == QLatin1String("Moos")) {
        return strafe(s, host);
    } else {
        return false;
    }
    return true;
}

}  // namespace gastrolux
