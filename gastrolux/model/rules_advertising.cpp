/*
 * Turns the advertising screen's selection and the game state into display texts, and runs a
 * campaign on a click. The click handlers change nothing but WerbeAuswahl, and werbeAnzeige reads
 * it together with GameState without altering either. starteWerbekampagne checks the selection,
 * draws the outcome, then books cost, customers and totals and tells the host. FilialenAnzahl is
 * the index of the last branch, so loops include it and the number of branches is one higher.
 */
#include "gastrolux/model/rules_advertising.h"

#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/texte/werbung.h"

namespace gastrolux {

QString werbeLabelText(const GameState& s, int k) {
    const Werbeart& w = s.Werbearten[k];
    return texte::werbung::artMitKosten(texte::werbung::artName(w.Name), formatDollar(w.Kosten));
}

QStringList werbeFilialListe(const GameState& s) {
    QStringList namen;
    for (int i = 0; i <= s.FilialenAnzahl; ++i) {
        namen << s.Filialen[i].Name;
    }
    return namen;
}

QString werbeVersucheText(const GameState& s) {
    return texte::werbung::versuche(QString::number(s.WerbeVersuche));
}

QString werbeAusgabenText(const GameState& s) {
    return texte::werbung::ausgaben(formatDollar(s.WerbeAusgaben));
}

namespace {

/// Outcome factor of the draw; the message comes before any money moves.
double zieheErfolg(RandomSource& rnd, GameHost& host) {
    // r runs from 0 to 9: 0 to 2 give 1.2, 3 to 6 give 1.0 and 7 to 9 give 0.8. That is 30, 40 and
    // 30 percent, so the factor averages 1.
    const int r = static_cast<int>(Int(static_cast<double>(rnd.Rnd()) * 10));
    if (r < 3) {
        host.meldung(texte::werbung::grossartig());
        return 1.2;
    }
    if (r < 7) {
        host.meldung(texte::werbung::gut());
        return 1.0;
    }
    host.meldung(texte::werbung::nichtSoGut());
    return 0.8;
}

/// A branch already at the top of the 16-bit range keeps its customers rather
/// than wrapping round to a negative count.
void addiereKunden(Filiale& f, double zuwachs) {
    speichere16(f.Kunden, f.Kunden + zuwachs);
}

}  // namespace

bool werbeListeAktiv(const WerbeAuswahl& auswahl) {
    return auswahl.ziel == WerbeZiel::EineFiliale;
}

void waehleWerbeart(WerbeAuswahl& auswahl, int k) {
    if (k >= 0 && k < kWerbeartenAnzahl) {
        auswahl.werbeart = k;
    }
}

void waehleWerbeZiel(WerbeAuswahl& auswahl, WerbeZiel ziel) {
    auswahl.ziel = ziel;
}

void waehleWerbeFiliale(WerbeAuswahl& auswahl, int filiale) {
    // The upper end is not checked here, since the number of branches is not known; werbeAnzeige
    // and starteWerbekampagne test it against the state.
    auswahl.filiale = filiale < 0 ? -1 : filiale;
}

void werbungAktiviert(WerbeAuswahl& auswahl) {
    auswahl.filiale = -1;
}

WerbeAnzeige werbeAnzeige(const GameState& s, const WerbeAuswahl& auswahl) {
    WerbeAnzeige a;
    for (int k = 0; k < kWerbeartenAnzahl; ++k) {
        a.arten[k] = werbeLabelText(s, k);
    }
    a.gewaehlt =
        auswahl.werbeart >= 0 && auswahl.werbeart < kWerbeartenAnzahl ? auswahl.werbeart : -1;
    a.filialen = werbeFilialListe(s);
    a.filiale = auswahl.filiale < a.filialen.size() ? auswahl.filiale : -1;
    a.listeAktiv = werbeListeAktiv(auswahl);
    a.versuche = werbeVersucheText(s);
    a.ausgaben = werbeAusgabenText(s);
    return a;
}

bool starteWerbekampagne(GameState& s, const WerbeAuswahl& auswahl, RandomSource& rnd,
                         GameHost& host) {
    const bool eineFiliale = auswahl.ziel == WerbeZiel::EineFiliale;
    // Taken now: the screen refills its list when the outcome's message box
    // closes, and the gain goes to the branch that was chosen on the click.
    const int filiale = auswahl.filiale;
    // Both refusals return before the draw, so they use up no random number and leave the state as
    // it was.
    if (eineFiliale && (filiale < 0 || filiale > s.FilialenAnzahl)) {
        host.meldung(texte::werbung::filialeWaehlen());
        return false;
    }
    const int k = auswahl.werbeart;
    if (k < 0 || k >= kWerbeartenAnzahl) {
        host.meldung(texte::werbung::artWaehlen());
        return false;
    }

    const double faktor = zieheErfolg(rnd, host);
    const int32_t kosten = s.Werbearten[k].Kosten;
    s.setGeld(s.geld() - kosten);

    // Kind 2 with a great outcome brings (50 + 60) * 1.2 = 132 customers.
    const double zuwachs = (50 + 30 * k) * faktor;
    if (eineFiliale) {
        addiereKunden(s.Filialen[filiale], zuwachs);
    } else {
        // The gain is shared, not repeated: with three branches those 132 customers become 44 for
        // each.
        const double jeFiliale = zuwachs / (s.FilialenAnzahl + 1);
        for (int i = 0; i <= s.FilialenAnzahl; ++i) {
            addiereKunden(s.Filialen[i], jeFiliale);
        }
    }

    // Added in double, so the sum cannot overflow 32 bits before speichere32 stores it.
    speichere32(s.WerbeAusgaben, static_cast<double>(s.WerbeAusgaben) + kosten);
    speichere32(s.WerbeVersuche, static_cast<double>(s.WerbeVersuche) + 1);
    host.geaendert(Bereich::Werbung);
    return true;
}

}  // namespace gastrolux
