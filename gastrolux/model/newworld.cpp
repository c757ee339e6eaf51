#include "gastrolux/model/newworld.h"

#include "gastrolux/model/catalogues.h"
#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/trends.h"

namespace gastrolux {

namespace {

double rnd(RandomSource& r) {
    return static_cast<double>(r.Rnd());
}

void fortschritt(const NewWorldHooks& h, int k) {
    if (h.fortschritt) {
        h.fortschritt(k);
    }
}

}  // namespace

namespace {

/// The price histories with the generator `r` of type R: with the game's own
/// generator, whose type is final, every draw is a plain inline call.
template <class R>
void kursverlaeufe(GameState& s, R& r) {
    // The history is drawn with the generator seeded again before each draw.
    auto draw = [&r] {
        r.reseed();
        return static_cast<double>(r.Rnd());
    };
    for (int i = 0; i <= s.AktienAnzahl; ++i) {
        Aktie& a = s.Aktien[i];
        for (int j = 1; j < kKursTage; ++j) {
            // Int(x) < 8 is x < 8: the same trend without rounding down.
            a.Trend = draw() * 11 < 8 ? 1 : 0;
            if (a.Kurs[j - 1] > 230) {
                a.Trend = 0;
            }
            const double d = a.Trend == 1 ? 5 : -5;
            a.Kurs[j] = a.Kurs[j - 1] + draw() * d - 1;
            if (a.Kurs[j] < 5) {
                a.Kurs[j] = rundeGerade((5 + draw()) * 100) / 100;
            }
        }
    }
}

}  // namespace

void erzeugeKursverlaeufe(GameState& s, RandomSource& r) {
    if (auto* uhr = dynamic_cast<ClockRandom*>(&r)) {
        kursverlaeufe(s, *uhr);
    } else {
        kursverlaeufe(s, r);
    }
}

// The job stays German in the state and the savegame, whatever the player
// reads (texte::personal::beruf translates it where it is shown).
void bestimmeBerufUndGehalt(Angestellter& a) {
    if (a.Kochen > 64 || a.Servieren > 64) {
        if (a.Servieren < a.Kochen) {
            a.Beruf = QStringLiteral("Koch");
            a.Gehalt = (a.Kochen + a.Zuverlaessigkeit + a.Intelligenz) * 3 + 600;
        } else {
            a.Beruf = QStringLiteral("Service");
            a.Gehalt = (a.Servieren + a.Zuverlaessigkeit + a.Intelligenz) * 3 + 500;
        }
    } else {
        a.Beruf = QStringLiteral("Aushilfe");
        const double g =
            ((a.Kochen + a.Servieren) / 3.0 + a.Zuverlaessigkeit + a.Intelligenz) * 3 + 300;
        a.Gehalt = static_cast<int32_t>(rundeGerade(g));
    }
}

void erzeugeBewerber(GameState& s, RandomSource& r) {
    s.BewerberAnzahl = kBewerberNamen - 1;
    for (int i = 0; i < kBewerberNamen; ++i) {
        s.Bewerber[i].Name = QString::fromUtf8(bewerberNamen()[i]);
    }
    auto skill = [&r] { return static_cast<int16_t>(Int(rnd(r) * 95 + 5)); };
    for (int i = 0; i < kBewerberNamen; ++i) {
        Angestellter& a = s.Bewerber[i];
        a.Alter = static_cast<int16_t>(Int(rnd(r) * 40 + 20));
        a.Intelligenz = skill();
        a.Zuverlaessigkeit = skill();
        a.Kochen = skill();
        a.Servieren = skill();
        bestimmeBerufUndGehalt(a);
        a.Vergeben = false;
    }
}

void waehleAngebote(GameState& s, RandomSource& r) {
    for (int i = 0; i <= s.HausAnzahl; ++i) {
        Haus& h = s.Haeuser[i];
        const bool eligible = h.Typ != 2 && s.GrenzeXMin + 100 < h.X && h.X < s.GrenzeXMax - 200 &&
                              s.GrenzeYMin + 100 < h.Y && h.Y < s.GrenzeYMax - 200;
        if (!eligible || Int(rnd(r) * 14) != 5) {
            h.Angebot = kNichtAngeboten;
            continue;
        }
        h.Angebot = static_cast<int16_t>(Int(rnd(r) * 2));
        if (h.Angebot == 0) {
            h.Miete = static_cast<int32_t>(Int(rnd(r) * 500) + 900);
            h.Kaufpreis = static_cast<int32_t>(Int(rnd(r) * 20000) + 50000);
            h.Kunden = static_cast<int16_t>(Int(rnd(r) * 1000) + 2000);
        } else {
            h.Miete = static_cast<int32_t>(Int(rnd(r) * 500) + 1350);
            h.Kaufpreis = static_cast<int32_t>(Int(rnd(r) * 20000) + 60000);
            h.Kunden = static_cast<int16_t>(Int(rnd(r) * 1500) + 2500);
        }
    }
}

void setzeKartenStart(GameState& s) {
    s.GrenzeXMin = 230;
    s.GrenzeXMax = 3050;
    s.GrenzeYMin = 230;
    s.GrenzeYMax = 1400;
    s.ScrollLinks = s.GrenzeXMin;
    s.ScrollOben = s.GrenzeYMin;
    s.KartenDaten = 10;
}

bool setupNewWorld(GameState& s, RandomSource& r, const NewWorldHooks& hooks, QString* fehler) {
    // The title screen sets the bar's step width before the setup starts.
    s.FortschrittEinheit = 2;
    // 1: the message box exists from here on (a screen matter).
    fortschritt(hooks, 5);
    // 2
    s.KreditVerlust = 0;
    s.FestgeldSumme = 0;
    s.Reserve = 0;
    s.setGeld(6000);
    s.KursTag = 10;
    // 3, 4
    schreibeFirmen(s);
    fortschritt(hooks, 10);
    // 5
    erzeugeKursverlaeufe(s, r);
    // 6
    s.AnBankGezahlt = DynamicValue::number(0);
    s.KreditZins = DynamicValue::number(0);
    // 7
    schreibeWerbearten(s);
    fortschritt(hooks, 25);
    // 8 and 10 are screen details.
    // 9
    s.LagerAnzahl = -1;
    s.Datum = QDate(2000, 3, 1);
    // 11
    schreibeRezepte(s);
    // 12 (HoverFarbe is read from the house panel by the screens)
    s.DepotAnzahl = -1;
    s.FilialenAnzahl = -1;
    s.Ansicht = Ansicht::Stadt;
    // No step names the legacy list, but a new game has none: a savegame
    // writes "-1 " and no legacy group for it.
    s.AltMoebelAnzahl = -1;
    // 13
    for (int i = 0; i < kMaxFilialen; ++i) {
        s.Filialen[i].AngestelltenAnzahl = -1;
        s.Filialen[i].GerichtAnzahl = -1;
        s.Lagerhaeuser[i].FilialeNr = -1;
        s.Filialen[i].Kunden = 650;
    }
    fortschritt(hooks, 30);
    // 14, 15
    erzeugeBewerber(s, r);
    fortschritt(hooks, 35);
    // 16
    schreibeMoebelKataloge(s);
    // 17: panels are placed by the screens.
    fortschritt(hooks, 40);
    // 18
    if (hooks.stadtErzeugen) {
        QString grund;
        if (!hooks.stadtErzeugen(s, grund)) {
            if (fehler) {
                *fehler = grund;
            }
            return false;
        }
    } else {
        setzeKartenStart(s);
    }
    // 19
    waehleAngebote(s, r);
    fortschritt(hooks, 50);
    // 20
    Berechne(s, r);
    return true;
}

}  // namespace gastrolux
