// Twenty game years of a chain that grows to several branches, played by
// scripted player actions; the state's invariants are checked after every month.
#include "gastrolux/model/newworld.h"
#include "gastrolux/model/numberformat.h"
#include "gastrolux/sim/clock.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

constexpr int kMoebelGrenze = 60;
constexpr int kGerichteGrenze = 16;

/// A city of 200 houses, all far enough from the map edge to be offered.
bool gitterStadt(GameState& s, QString&) {
    setzeKartenStart(s);
    s.HausAnzahl = 199;
    for (int i = 0; i <= s.HausAnzahl; ++i) {
        Haus& h = s.Haeuser[i];
        h.Typ = static_cast<int16_t>(i % 2 == 0 ? 1 : 3);
        h.X = static_cast<int16_t>(400 + (i % 20) * 100);
        h.Y = static_cast<int16_t>(400 + (i / 20) * 60);
    }
    return true;
}

/// The player's moves, written as the plain state changes the screens make.
class Spieler {
public:
    Spieler(GameState& s, BankWerte& bank) : s_(s), bank_(bank) {}

    void zug(int monat) {
        if (monat % 30 == 0 && s_.FilialenAnzahl < 5 && s_.geld() > 4000) {
            neueFiliale(monat);
        }
        // A later branch is set up over three months, so it stays closed for a while.
        for (int i = 0; i <= s_.FilialenAnzahl; ++i) {
            const int alter = monat - eroeffnet_[i];
            Filiale& f = s_.Filialen[i];
            if (alter == 0) {
                moebliere(f, 3, 12, i % 3 + 1);
            }
            if ((alter == 1 && i > 0) || (alter == 0 && i == 0)) {
                stelleEin(f, QStringLiteral("Koch"));
                stelleEin(f, QStringLiteral("Service"));
                stelleEin(f, QStringLiteral("Aushilfe"));
            }
            if ((alter == 2 && i > 0) || (alter == 0 && i == 0)) {
                karte(f, 4 + i);
            } else if (alter > 2 && monat % 12 == 0) {
                verstaerke(f);
            }
        }
        if (monat == 30) {
            s_.Filialen[0].GerichtAnzahl = 0;  // an emptied menu for one month
        } else if (monat == 31) {
            karte(s_.Filialen[0], 5);
        }
        if (monat == 70) {
            for (int j = 0; j < s_.Filialen[0].gerichte(); ++j) {
                s_.Filialen[0].Gerichte[j].Verkauf -= 1;
            }
        }
        if (monat == 15 || monat == 100) {
            kaufeAktien(monat % 16);
        }
        if (monat == 50 && s_.DepotAnzahl >= 0) {
            verkaufeErstesLos();
        }
        if (monat == 20 || monat == 110) {
            mieteLager(s_.FilialenAnzahl);
        }
        if (monat == 40 && s_.FestgeldMonate == 0 && s_.geld() > 2000) {
            s_.FestgeldWert = 2000;
            s_.FestgeldMonate = 12;
            s_.FestgeldZins = 4;
            s_.setGeld(s_.geld() - 2000);
        }
        if (monat == 60) {
            s_.KreditZins = DynamicValue::number(7.8);
            s_.AnBankGezahlt = DynamicValue::number(0);
            s_.setGeld(Int(s_.geld()) + bank_.kreditBetrag);
        }
        if (monat == 90 && s_.geld() >= bank_.kreditBetrag) {
            s_.setGeld(s_.geld() - bank_.kreditBetrag);
            s_.KreditZins = DynamicValue::number(0);
        }
    }

    int eroeffnetIm(int i) const { return eroeffnet_[i]; }

private:
    int freiesHaus() const {
        for (int h = 0; h <= s_.HausAnzahl; ++h) {
            if (s_.Haeuser[h].Angebot != kNichtAngeboten) {
                return h;
            }
        }
        return -1;
    }

    void neueFiliale(int monat) {
        const int h = freiesHaus();
        if (h < 0) {
            return;
        }
        s_.Haeuser[h].Angebot = kNichtAngeboten;
        const int i = ++s_.FilialenAnzahl;
        Filiale& f = s_.Filialen[i];  // the slot keeps what it held, as in the game
        f.Name = QStringLiteral("Filiale Nr. ") + QString::number(i + 1);
        f.HausNr = static_cast<int16_t>(h);
        s_.AktFiliale = static_cast<int16_t>(i);
        s_.setGeld(s_.geld() - 2000);
        eroeffnet_[i] = monat;
    }

    void moebliere(Filiale& f, int tische, int stuehle, int stufe) {
        for (int k = 0; k < tische && f.TischAnzahl + f.StuhlAnzahl < kMoebelGrenze; ++k) {
            Tisch& t = f.Tische[f.TischAnzahl++];
            t.Name = QStringLiteral("Tisch");
            t.Qualitaet = static_cast<int16_t>(stufe);
            t.Zustand = 100;
            t.Plaetze = 4;
        }
        for (int k = 0; k < stuehle && f.TischAnzahl + f.StuhlAnzahl < kMoebelGrenze; ++k) {
            Stuhl& st = f.Stuehle[f.StuhlAnzahl++];
            st.Name = QStringLiteral("Stuhl");
            st.Qualitaet = static_cast<int16_t>(stufe);
            st.Zustand = 100;
        }
    }

    /// Hires the cheapest applicant left for the job.
    void stelleEin(Filiale& f, const QString& beruf) {
        int best = -1;
        for (int k = 0; k <= s_.BewerberAnzahl; ++k) {
            const Angestellter& b = s_.Bewerber[k];
            if (!b.Vergeben && b.Beruf == beruf &&
                (best < 0 || b.Gehalt < s_.Bewerber[best].Gehalt)) {
                best = k;
            }
        }
        if (best >= 0 && f.AngestelltenAnzahl + 1 < kMaxAngestellte) {
            s_.Bewerber[best].Vergeben = true;
            f.Angestellte[++f.AngestelltenAnzahl] = s_.Bewerber[best];
        }
    }

    void karte(Filiale& f, int anzahl) {
        f.GerichtAnzahl = 0;
        for (int k = 0; k < anzahl && k < s_.RezepteAnzahl && k < kGerichteGrenze; ++k) {
            Gericht& g = f.Gerichte[f.GerichtAnzahl++];
            g = s_.Rezepte[(k * 3) % s_.RezepteAnzahl];
            g.Verkauf = Int(2 * g.Einkauf) - 1;  // a dollar below the offer wins guests
            g.Trend.clear();
        }
    }

    /// Once a year: more staff where a group is overloaded, more chairs where
    /// the seats ran out.
    void verstaerke(Filiale& f) {
        const double G = f.GaesteMonat;
        auto anzahl = [&](const QString& beruf) {
            int n = 0;
            for (int j = 0; j < f.angestellte(); ++j)
                n += f.Angestellte[j].Beruf == beruf;
            return n;
        };
        if (G > 1000.0 * anzahl(QStringLiteral("Aushilfe")))
            stelleEin(f, QStringLiteral("Aushilfe"));
        if (G > 1400.0 * anzahl(QStringLiteral("Service")))
            stelleEin(f, QStringLiteral("Service"));
        if (G > 1200.0 * anzahl(QStringLiteral("Koch")))
            stelleEin(f, QStringLiteral("Koch"));
        if (G >= 200.0 * f.StuhlAnzahl)
            moebliere(f, 1, 6, 2);
    }

    void kaufeAktien(int aktie) {
        if (s_.DepotAnzahl + 1 >= kMaxDepot) {
            return;
        }
        Aktienposten& p = s_.Depot[++s_.DepotAnzahl];
        p.AktieNr = static_cast<int16_t>(aktie);
        p.Anzahl = 10;
        p.Kaufkurs = s_.Aktien[aktie].Kurs[s_.KursTag];
        s_.setGeld(Int(Int(s_.geld()) - Int(p.Kaufkurs * p.Anzahl)));
    }

    void verkaufeErstesLos() {
        const Aktienposten p = s_.Depot[0];
        s_.setGeld(Int(Int(s_.geld()) + s_.Aktien[p.AktieNr].Kurs[s_.KursTag] * p.Anzahl));
        for (int k = 0; k < s_.DepotAnzahl; ++k)
            s_.Depot[k] = s_.Depot[k + 1];
        --s_.DepotAnzahl;
    }

    void mieteLager(int filiale) {
        const int h = freiesHaus();
        if (h < 0 || s_.LagerAnzahl + 1 >= kMaxLager) {
            return;
        }
        s_.Haeuser[h].Angebot = kNichtAngeboten;
        Lager& l = s_.Lagerhaeuser[++s_.LagerAnzahl];
        l.HausNr = static_cast<int16_t>(h);
        l.Name = QStringLiteral("Lager");
        l.FilialeNr = static_cast<int16_t>(filiale);
    }

    GameState& s_;
    BankWerte& bank_;
    std::array<int, kMaxFilialen> eroeffnet_{};
};

/// Every invariant of the game state; empty when all hold.
QString verletzteInvariante(const GameState& s) {
    const auto lebendesHaus = [&](int h) {
        return h >= 0 && h <= s.HausAnzahl && s.Haeuser[h].Angebot == kNichtAngeboten;
    };
    if (s.FilialenAnzahl < -1 || s.FilialenAnzahl >= kMaxFilialen)
        return "FilialenAnzahl";
    if (s.FilialenAnzahl >= 0 ? (s.AktFiliale < 0 || s.AktFiliale > s.FilialenAnzahl)
                              : s.AktFiliale != 0) {
        return "AktFiliale";
    }
    for (int i = 0; i <= s.FilialenAnzahl; ++i) {
        const Filiale& f = s.Filialen[i];
        if (!lebendesHaus(f.HausNr))
            return QStringLiteral("Filiale %1 HausNr").arg(i);
        if (f.StuhlAnzahl < 0 || f.TischAnzahl < 0 || f.StuhlAnzahl + f.TischAnzahl > kMoebelGrenze)
            return QStringLiteral("Filiale %1 Möbel").arg(i);
        if (f.GerichtAnzahl < -1 || f.GerichtAnzahl > kGerichteGrenze)
            return QStringLiteral("Filiale %1 GerichtAnzahl").arg(i);
        if (f.AngestelltenAnzahl < -1 || f.AngestelltenAnzahl >= kMaxAngestellte)
            return QStringLiteral("Filiale %1 AngestelltenAnzahl").arg(i);
    }
    if (s.LagerAnzahl < -1 || s.LagerAnzahl >= kMaxLager)
        return "LagerAnzahl";
    for (int i = 0; i <= s.LagerAnzahl; ++i) {
        const Lager& l = s.Lagerhaeuser[i];
        if (!lebendesHaus(l.HausNr))
            return QStringLiteral("Lager %1 HausNr").arg(i);
        if (l.FilialeNr < -1 || l.FilialeNr > s.FilialenAnzahl)
            return QStringLiteral("Lager %1 FilialeNr").arg(i);
    }
    if (s.DepotAnzahl < -1 || s.DepotAnzahl >= kMaxDepot)
        return "DepotAnzahl";
    for (int i = 0; i <= s.DepotAnzahl; ++i) {
        if (s.Depot[i].AktieNr < 0 || s.Depot[i].AktieNr > s.AktienAnzahl)
            return QStringLiteral("Depot %1 AktieNr").arg(i);
    }
    if (s.AktienAnzahl < 0 || s.AktienAnzahl >= kMaxAktien)
        return "AktienAnzahl";
    if (s.HausAnzahl < 0 || s.HausAnzahl >= kMaxHaeuser)
        return "HausAnzahl";
    if (s.BewerberAnzahl < -1 || s.BewerberAnzahl >= kMaxBewerber)
        return "BewerberAnzahl";
    if (s.KursTag < 0 || s.KursTag >= kKursTage)
        return "KursTag";
    if (s.geld() != parseZahl(s.geldText()).value_or(qQNaN()))
        return "Geld";
    return {};
}

}  // namespace

class TestLongPlay : public QObject {
    Q_OBJECT

private slots:
    void zwanzigJahre() {
        auto s = makeGameState();
        SeededRandom rnd(20000301);
        NewWorldHooks hooks;
        hooks.stadtErzeugen = gitterStadt;
        QVERIFY(setupNewWorld(*s, rnd, hooks));
        RecordingHost host;
        BankWerte bank;
        Monatsbericht bericht;
        Spieluhr uhr(*s, host, rnd, bank, bericht);
        Spieler spieler(*s, bank);

        int offeneMonate = 0;
        for (int monat = 0; monat < 240; ++monat) {
            spieler.zug(monat);
            const int kursTag = s->KursTag;
            const int berichte = host.berichte;
            QVERIFY2(uhr.monatBeenden(),
                     qPrintable(QStringLiteral("broke in month %1").arg(monat)));
            QCOMPARE(s->Datum, QDate(2000, 3, 1).addMonths(monat + 1));
            QCOMPARE(s->KursTag, kursTag + 3);
            QCOMPARE(host.berichte, berichte + 1);
            const QString fehler = verletzteInvariante(*s);
            QVERIFY2(fehler.isEmpty(),
                     qPrintable(QStringLiteral("month %1: %2").arg(monat).arg(fehler)));
            // The report always reads revenue - costs = result.
            const double einnahmen = parseZahl(bericht.Einnahmen).value_or(qQNaN());
            const double kosten = parseZahl(bericht.PK).value_or(qQNaN());
            QCOMPARE(einnahmen - kosten, parseZahl(bericht.EA).value_or(qQNaN()));
            QCOMPARE(bericht.meldungenKnopfSichtbar, !bericht.meldungen.isEmpty());
            offeneMonate += bericht.Gaeste != QStringLiteral("0");
        }
        QVERIFY(host.laeuft);
        QVERIFY(!host.beendet);
        QVERIFY2(s->FilialenAnzahl >= 4, "the chain grew to several branches");
        QVERIFY(offeneMonate > 200);
        QVERIFY(s->LagerAnzahl >= 0);
        QVERIFY(s->DepotAnzahl >= 0);
        QVERIFY(s->KreditVerlust > 0);
        QVERIFY(host.meldungen.contains(QStringLiteral(
            "Die Laufzeit ihres angelegten Festgeldes ist vorbei. Ihnen wurden 3201 $ auf das "
            "Konto gezahlt")));
    }
};

QTEST_GUILESS_MAIN(TestLongPlay)
#include "test_longplay.moc"
