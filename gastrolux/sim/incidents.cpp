#include "gastrolux/sim/incidents.h"

#include "gastrolux/model/numberformat.h"

#include <algorithm>

namespace gastrolux {

namespace {

const QString kQuote = QStringLiteral("\"");

int ziehe(RandomSource& rnd, int n) {
    return static_cast<int>(Int(static_cast<double>(rnd.Rnd()) * n));
}

QString zitiert(const QString& name) {
    return kQuote + name + kQuote;
}

void zahle(GameState& s, double betrag) {
    s.setGeld(s.geld() - betrag);
}

void aendereKunden(Filiale& f, double aenderung) {
    speichere16(f.Kunden, f.Kunden + aenderung);
}

/// Case 6: reads whatever ZufPreise holds, a markup after a settlement or a
/// price score after the branch overview was opened.
void restauranttest(GameState& s, GameHost& host, int b) {
    Filiale& f = s.Filialen[b];
    const double wert = s.ZufPreise[b];
    if (wert > 80) {
        host.meldung(QStringLiteral("Das Restaurant ") + zitiert(f.Name) +
                     QStringLiteral(" wurde von der ") +
                     zitiert(QStringLiteral("Stiftung Restauranttest")) +
                     QStringLiteral(" zum schlechtesten Restaurant der Stadt ernannt."));
        aendereKunden(f, -100);
    } else if (wert < 50) {
        host.meldung(QStringLiteral("Das Restaurant ") + zitiert(f.Name) +
                     QStringLiteral(" wurde von der ") +
                     zitiert(QStringLiteral("Stiftung Restauranttest")) +
                     QStringLiteral(" zum besten Restaurant der Stadt ernannt. Die Öffentlichkeit "
                                    "freut sich bei ihnen zu speisen."));
        aendereKunden(f, 150);
    }
}

void vorfall(GameState& s, GameHost& host, int r, int b) {
    Filiale& f = s.Filialen[b];
    switch (r) {
        case 1:
            host.meldung(
                QStringLiteral("Ihre Bedienung der Filiale ") + zitiert(f.Name) +
                QStringLiteral(" ist zufällig ausgerutscht und hat einem Gast den teuren Sakko "
                               "verschmutzt. Sie müssen 1000$ Strafe zahlen!"));
            zahle(s, 1000);
            break;
        case 2:
            host.meldung(
                QStringLiteral("Ihr Koch in der Filiale ") + zitiert(f.Name) +
                QStringLiteral(" hat ") + zitiert(QStringLiteral("aus versehen")) +
                QStringLiteral(" eine Flasche Spiritus über dem heißem Herd ausgelehrt. Der "
                               "Spiritus hat sich entzündet und den Herd zerstört. Sie müssen "
                               "sich für 2000$ einen neuen Herd kaufen!"));
            zahle(s, 2000);
            break;
        case 3:
            host.meldung(
                QStringLiteral("Ein Essen in der Filiale ") + zitiert(f.Name) +
                QStringLiteral(" war vergiftet! Der betroffene Gast war eine Woche im "
                               "Krankenhaus und die halbe Stadt spricht von dem Vorfall."));
            aendereKunden(f, -Int(f.Kunden / 20.0));
            zahle(s, 1000);
            break;
        case 4:
            host.meldung(
                QStringLiteral("Ein Angestellter der Filiale ") + zitiert(f.Name) +
                QStringLiteral(" hatte eine kleine Schlägerei. Sie müssen eine Kaution von "
                               "1000$ zahlen um ihn aus dem Knast zu holen!"));
            zahle(s, 1000);
            break;
        case 5:
            host.meldung(
                QStringLiteral("Der Bürgermeister der Stadt war in ihrem Restaurant zu Gast. "
                               "Er hat ihre Kochkünste sehr gelobt. Dies hat die "
                               "Öffentlichkeit positiv beeinflusst."));
            aendereKunden(f, 150);
            break;
        case 6:
            restauranttest(s, host, b);
            break;
        default:
            break;
    }
}

struct Gruppe {
    int Besetzung::*anzahl;  ///< the employees of the group
    double kapazitaet;       ///< guests one employee serves per month
    const char* klage;       ///< complaint, text before and after the quoted name
    const char* klageEnde;
    const char* warnung;  ///< warning, text before and after the quoted name
    const char* warnungEnde;
};

// Order matters: Aushilfen, waiters, cooks, each with its own draw.
const Gruppe kGruppen[] = {
    {&Besetzung::aushilfen, 1000, "Gäste haben sich über die mangelnde Hygiene in der Filiale ",
     " beschwert. Dies ist auf die Überlastung der Aushilfen zurückzuführen. Sie sollten weitere "
     "Aushilfen anstellen!",
     "Die Aushilfen bei Filiale ",
     " sind überlastet. Sie sollten schnell neue Aushilfen anstellen bevor sich Gäste beschweren!"},
    {&Besetzung::service, 1400, "Gäste haben sich über lange Wartezeiten in der Filiale ",
     " beschwert. Dies ist auf die Überlastung der Service-Leute zurückzuführen. Sie sollten "
     "weitere Service-Leuten anstellen!",
     "Die Service-Leute bei Filiale ",
     " sind überlastet. Sie sollten schnell neue Service-Leute anstellen bevor sich Gäste "
     "beschweren!"},
    {&Besetzung::koeche, 1200, "Gäste haben sich über zu lange Kochzeiten in der Filiale ",
     " beschwert. Dies ist auf die Überlastung der Köche zurückzuführen. Sie sollten weitere "
     "Köche anstellen!",
     "Die Köche bei Filiale ",
     " sind überlastet. Sie sollten schnell neue Köche anstellen bevor sich Gäste beschweren!"},
};

}  // namespace

void pruefeUeberlastung(const Filiale& f, const Besetzung& besetzung, GameHost& host,
                        RandomSource& rnd) {
    const double G = f.GaesteMonat;
    for (const Gruppe& g : kGruppen) {
        const int n = besetzung.*g.anzahl;
        // Nobody in the group counts as overloaded instead of dividing by zero.
        if (n != 0 && G / n <= g.kapazitaet) {
            continue;
        }
        if (ziehe(rnd, 3) == 2) {
            host.meldung(QString::fromUtf8(g.klage) + zitiert(f.Name) +
                         QString::fromUtf8(g.klageEnde));
        } else {
            host.meldung(QString::fromUtf8(g.warnung) + zitiert(f.Name) +
                         QString::fromUtf8(g.warnungEnde));
        }
    }
}

void taeglicherVorfall(GameState& s, GameHost& host, RandomSource& rnd) {
    if (s.FilialenAnzahl < 0 || !(s.geld() > 1500) || s.Filialen[0].Umsatz == 0) {
        return;
    }
    const int r = ziehe(rnd, 500);
    const int anzahl = std::min(s.FilialenAnzahl + 1, kMaxFilialen);
    int b;
    do {  // ends: branch 0 passed the gate with revenue
        b = ziehe(rnd, anzahl);
    } while (s.Filialen[b].Umsatz == 0);
    vorfall(s, host, r, b);
}

void pruefeUeberlastung(GameState& s, GameHost& host, RandomSource& rnd) {
    const int anzahl = std::min(s.FilialenAnzahl + 1, kMaxFilialen);
    for (int i = 0; i < anzahl; ++i) {
        pruefeUeberlastung(s.Filialen[i], zaehleBesetzung(s.Filialen[i]), host, rnd);
    }
}

}  // namespace gastrolux
