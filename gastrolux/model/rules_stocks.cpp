/*
 * Runs the stock page: it tracks whether a company or a lot is chosen, derives labels and chart
 * from that choice, and carries out purchases and sales. Buying needs a chosen company and appends
 * a lot to the depot, which then becomes the choice; selling needs a chosen lot, closes the gap
 * and goes back to company 0. AktienAnzahl and DepotAnzahl are last indices, with -1 for an empty
 * list. Both trades change balance, depot and selection first and notify the host last.
 */
#include "gastrolux/model/rules_stocks.h"

#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/texte/aktien.h"

#include <algorithm>
#include <limits>

namespace gastrolux {

namespace {

bool firmaGueltig(const GameState& s, int firma) {
    return firma >= 0 && firma <= s.AktienAnzahl;
}

bool postenGueltig(const GameState& s, int posten) {
    return posten >= 0 && posten <= s.DepotAnzahl;
}

}  // namespace

void firmaGewaehlt(AktienSeite& seite, int firma) {
    seite.auswahl = AktienAuswahl::Firma;
    seite.firma = firma;
}

void postenGewaehlt(AktienSeite& seite, int posten) {
    seite.auswahl = AktienAuswahl::Posten;
    seite.posten = posten;
}

// Day -3 gives 0, and a day past the history gives kKursTage - 1.
int kursIndex(int tag) {
    return std::clamp(tag, 0, kKursTage - 1);
}

double kursHeute(const GameState& s, int firma) {
    return s.Aktien[firma].Kurs[kursIndex(s.KursTag)];
}

std::array<QPointF, 11> kursPunkte(const GameState& s, int firma) {
    std::array<QPointF, 11> punkte;
    const Aktie& a = s.Aktien[firma];
    for (int i = 0; i <= 10; ++i) {
        // i = 0 lands at x = 50 and i = 10 at x = 500; a price of 69 lies at y = 256. Early in the
        // game the index is clamped: on KursTag 3 the first eight points all show the price of day
        // 0.
        punkte[i] = QPointF(50 + 45 * i, 325 - a.Kurs[kursIndex(s.KursTag - 10 + i)]);
    }
    return punkte;
}

QString zweiStellen(double wert) {
    return formatZahl(rundeGerade(wert * 100) / 100);
}

QStringList postenListe(const GameState& s) {
    QStringList namen;
    // One row per lot, so a company bought twice appears twice and the row number equals the depot
    // index.
    for (int j = 0; j <= s.DepotAnzahl; ++j) {
        namen << s.Aktien[s.Depot[j].AktieNr].Name;
    }
    return namen;
}

QStringList firmenListe(const GameState& s) {
    QStringList namen;
    for (int k = 0; k <= s.AktienAnzahl; ++k) {
        namen << s.Aktien[k].Name;
    }
    return namen;
}

AktienAnzeige aktienAnzeige(const GameState& s, const AktienSeite& seite) {
    AktienAnzeige anzeige;
    // Stays -1 without a valid selection; the labels then remain empty and only the buy button is
    // visible.
    int firma = -1;
    if (seite.auswahl == AktienAuswahl::Firma && firmaGueltig(s, seite.firma)) {
        firma = seite.firma;
    } else if (seite.auswahl == AktienAuswahl::Posten && postenGueltig(s, seite.posten)) {
        const Aktienposten& p = s.Depot[seite.posten];
        firma = p.AktieNr;
        anzeige.besitz = texte::aktien::besitz(QString::number(p.Anzahl));
        anzeige.einkauf = texte::aktien::einkaufspreis(zweiStellen(p.Kaufkurs));
        anzeige.kaufen = false;
        anzeige.verkaufen = true;
    }
    if (firma >= 0) {
        anzeige.chartFirma = firma;
        anzeige.titel = s.Aktien[firma].Name;
        anzeige.kurs = texte::aktien::aktuellerKurs(zweiStellen(kursHeute(s, firma)));
    }
    return anzeige;
}

BankAnzeige bankAnzeige(const GameState& s, const BankWerte& w, const AktienSeite& seite) {
    // The values are matched to the fields of BankAnzeige by position, so both orders must agree.
    return {festgeldSeite(s, w), kreditSeite(s, w), bankSummen(s),
            postenListe(s),      firmenListe(s),    aktienAnzeige(s, seite)};
}

std::optional<int32_t> aktienMenge(const QString& text) {
    const std::optional<double> zahl = parseZahl(text);
    if (!zahl) {
        return std::nullopt;
    }
    // A lot of no shares (or fewer) would be a purchase of nothing, and a typed
    // -1 could not be told from "Abbrechen": both are refused like any non-number.
    const double ganz = Int(*zahl);
    // 2.7 counts as 2, while 0.9 becomes 0 and is refused. The upper limit has to be tested before
    // the cast, which is undefined for values that do not fit.
    if (ganz < 1 || ganz > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(ganz);
}

QString aktienKostenText(const GameState& s, int firma, const QString& mengeText) {
    const std::optional<int32_t> menge = aktienMenge(mengeText);
    if (!menge || !firmaGueltig(s, firma)) {
        return QString();
    }
    // 50 shares at 69 give 3450; fractions are cut just as aktienKaufen does when it charges.
    return texte::aktien::kosten(formatZahl(Int(kursHeute(s, firma) * *menge)));
}

// Checks only the quantity; whether the money suffices is decided in aktienKaufen after the dialog
// has closed.
bool aktienDialogBestaetigen(const QString& mengeText, GameHost& host) {
    if (aktienMenge(mengeText)) {
        return true;
    }
    host.meldung(texte::aktien::ungueltigeEingabe());
    return false;
}

bool aktienKaufen(GameState& s, AktienSeite& seite, GameHost& host, const MengenDialog& dialog) {
    if (seite.auswahl != AktienAuswahl::Firma || !firmaGueltig(s, seite.firma)) {
        host.meldung(texte::aktien::erstFirmaWaehlen());
        return false;
    }
    // Checked before the dialog, so that nobody types a quantity for a lot that
    // has no room in the depot.
    if (s.DepotAnzahl + 1 >= kMaxDepot) {
        host.meldung(texte::aktien::hoechstens100Pakete());
        return false;
    }

    // The clock stands still while the modal dialog is open and is restarted before any of the
    // returns below.
    host.uhrStopp();
    dialog(seite.mengeText);
    host.uhrStart();

    // Cancelling resets the box, otherwise the next dialog would open with -1. Text that is no
    // number compares unequal here and is refused by aktienMenge below.
    if (parseZahl(seite.mengeText) == -1.0) {
        seite.mengeText = QStringLiteral("50");
        return false;
    }
    const std::optional<int32_t> anzahl = aktienMenge(seite.mengeText);
    if (!anzahl) {
        return false;
    }

    const double kaufkurs = kursHeute(s, seite.firma);
    const double kosten = Int(kaufkurs * *anzahl);
    // The cost is a whole number, so a balance that covers it still does once its cents are
    // dropped: 3450.75 - 3450 passes and leaves 0.
    if (s.geld() - kosten < 0) {
        host.meldung(texte::aktien::nichtGenugGeld());
        return false;
    }
    // Share trades settle in whole dollars: the cents of the balance are dropped.
    s.setGeld(Int(Int(s.geld()) - kosten));

    // The raised count is the index of the new lot's slot.
    ++s.DepotAnzahl;
    Aktienposten& p = s.Depot[s.DepotAnzahl];
    p.AktieNr = static_cast<int16_t>(seite.firma);
    p.Anzahl = *anzahl;
    p.Kaufkurs = kaufkurs;

    // The new lot is chosen before the screens refresh, so they show it.
    postenGewaehlt(seite, s.DepotAnzahl);
    host.geaendert(Bereich::Bank);
    return true;
}

bool aktienVerkaufen(GameState& s, AktienSeite& seite, GameHost& host) {
    if (seite.auswahl != AktienAuswahl::Posten || !postenGueltig(s, seite.posten)) {
        return false;
    }
    const int j = seite.posten;
    const Aktienposten& p = s.Depot[j];
    // p refers to the depot slot itself, so value and message must be finished before the shift
    // below overwrites it.
    const double wert = kursHeute(s, p.AktieNr) * p.Anzahl;
    host.meldung(texte::aktien::verkauft(zweiStellen(wert)));
    // A balance of 550.75 and a value of 3450.5 give 550 + 3450.5, cut to 4000.
    s.setGeld(Int(Int(s.geld()) + wert));

    // Later lots move up by one, which keeps their order; selling the last lot copies nothing.
    for (int i = j; i < s.DepotAnzahl; ++i) {
        s.Depot[i] = s.Depot[i + 1];
    }
    --s.DepotAnzahl;

    // A sold lot is never left chosen.
    firmaGewaehlt(seite, 0);
    host.geaendert(Bereich::Bank);
    return true;
}

}  // namespace gastrolux
