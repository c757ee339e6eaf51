// The day tick: calendar, stock days, bankruptcy, month end with report, the
// speed bar and "Monat beenden".
#include "gastrolux/model/catalogues.h"
#include "gastrolux/model/trends.h"
#include "gastrolux/sim/clock.h"
#include "support/builders.h"
#include "support/testsupport.h"

#include <QtTest>

#include <algorithm>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

/// A game, its clock and everything the clock needs, in one place.
struct Runde {
    std::unique_ptr<GameState> s = leeresSpiel();
    RecordingHost host;
    ScriptedRandom rnd;
    BankWerte bank;
    Monatsbericht bericht;
    Spieluhr uhr{*s, host, rnd, bank, bericht};

    /// One branch that cannot open: its settlement draws nothing.
    Filiale& geschlosseneFiliale(int miete = 0) {
        return neueFiliale(*s, QStringLiteral("Leer"), miete);
    }
    int tage() const { return host.log.count(QStringLiteral("geaendert:Datum")); }
};

}  // namespace

class TestClock : public QObject {
    Q_OBJECT

private slots:
    void datumInWorten_data() {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << QDate(2000, 3, 1) << QStringLiteral("1. März 2000");
        QTest::newRow("January") << QDate(2001, 1, 9) << QStringLiteral("9. Januar 2001");
        QTest::newRow("December") << QDate(2000, 12, 31) << QStringLiteral("31. Dezember 2000");
        QTest::newRow("leap day") << QDate(2000, 2, 29) << QStringLiteral("29. Februar 2000");
    }
    void datumInWorten() {
        QFETCH(QDate, datum);
        QFETCH(QString, text);
        QCOMPARE(datumText(datum), text);
    }

    // One tick from each date; a month end recomputes the trends and, with a
    // branch, settles and shows the report.
    void kalender_data() {
        QTest::addColumn<QDate>("von");
        QTest::addColumn<QDate>("nach");
        QTest::addColumn<bool>("monatsende");
        QTest::newRow("31 January") << QDate(2000, 1, 31) << QDate(2000, 2, 1) << true;
        QTest::newRow("28 February 2000") << QDate(2000, 2, 28) << QDate(2000, 2, 29) << false;
        QTest::newRow("29 February 2000") << QDate(2000, 2, 29) << QDate(2000, 3, 1) << true;
        QTest::newRow("28 February 2001") << QDate(2001, 2, 28) << QDate(2001, 3, 1) << true;
        QTest::newRow("31 December") << QDate(2000, 12, 31) << QDate(2001, 1, 1) << true;
        QTest::newRow("mid-month") << QDate(2000, 3, 10) << QDate(2000, 3, 11) << false;
    }
    void kalender() {
        QFETCH(QDate, von);
        QFETCH(QDate, nach);
        QFETCH(bool, monatsende);
        Runde r;
        r.geschlosseneFiliale();
        r.s->Datum = von;
        QVERIFY(r.uhr.tick());
        QCOMPARE(r.s->Datum, nach);
        QCOMPARE(r.host.log.count(QStringLiteral("geaendert:Trends")), monatsende ? 1 : 0);
        QCOMPARE(r.host.berichte, monatsende ? 1 : 0);
        QCOMPARE(r.host.log.last(), QStringLiteral("geaendert:Datum"));
        QVERIFY(r.host.laeuft);
    }

    // The order of a month end with a branch; a message box inside the
    // settlement sees the clock stopped, and the clock restarts after the report.
    void monatsendeAblauf() {
        Runde r;
        r.geschlosseneFiliale();
        r.s->Datum = QDate(2000, 3, 31);
        r.s->FestgeldWert = 1000;
        r.s->FestgeldMonate = 1;
        r.s->FestgeldZins = 3;
        bool uhrLiefBeiMeldung = true;
        r.host.beiMeldung = [&](const QString&) { uhrLiefBeiMeldung = r.host.laeuft; };
        r.uhr.tick();
        QVERIFY(!uhrLiefBeiMeldung);
        const QStringList erwartet{
            QStringLiteral("geaendert:Trends"),
            QStringLiteral("uhrStopp"),
            QStringLiteral("sound"),
            QStringLiteral("meldung: Die Laufzeit ihres angelegten Festgeldes ist vorbei. Ihnen "
                           "wurden 1030 $ auf das Konto gezahlt"),
            QStringLiteral("geaendert:Bank"),
            QStringLiteral("geaendert:Moebel"),
            QStringLiteral("stadtVerstecken"),
            QStringLiteral("bericht"),
            QStringLiteral("uhrStart"),
            QStringLiteral("geaendert:Datum"),
        };
        QCOMPARE(r.host.log, erwartet);
        QCOMPARE(r.bericht.meldungen.size(), 3);  // the empty branch's notices
    }

    void monatsendeOhneFiliale() {
        Runde r;
        schreibeRezepte(*r.s);
        SeededRandom rnd(11);
        Spieluhr uhr(*r.s, r.host, rnd, r.bank, r.bericht);
        r.s->Datum = QDate(2000, 3, 31);
        uhr.tick();
        QCOMPARE(trendListen(*r.s).in.size(), 4);  // the first trends were computed
        QCOMPARE(r.host.log, (QStringList{QStringLiteral("geaendert:Trends"),
                                          QStringLiteral("geaendert:Datum")}));
        QCOMPARE(r.bericht.Gaeste, QStringLiteral("Anzahl Gäste:"));
    }

    // A month raises KursTag by exactly three (5th, 16th, 27th).
    void kursTage() {
        Runde r;
        r.geschlosseneFiliale();
        QVERIFY(r.uhr.monatBeenden());
        QCOMPARE(r.s->Datum, QDate(2000, 4, 1));
        QCOMPARE(r.s->KursTag, 13);
        QCOMPARE(r.tage(), 31);
        QVERIFY(r.uhr.monatBeenden());
        QCOMPARE(r.s->KursTag, 16);
        QVERIFY(!r.host.log.contains(QStringLiteral("geaendert:Kurs")));
        QVERIFY(!r.rnd.erschoepft());
    }

    void kursSchrittNurInDerBankansicht() {
        Runde r;
        r.s->Ansicht = Ansicht::BankAktien;
        r.s->Datum = QDate(2000, 3, 16);
        r.uhr.tick();
        QCOMPARE(r.s->KursTag, 11);
        QCOMPARE(r.host.log.count(QStringLiteral("geaendert:Kurs")), 1);
        r.uhr.tick();  // the 17th: no stock day
        QCOMPARE(r.host.log.count(QStringLiteral("geaendert:Kurs")), 1);
    }

    // The histories end at index 999: the pointer stops there.
    void kursTagBleibtImVerlauf() {
        Runde r;
        r.s->KursTag = 998;
        r.s->Datum = QDate(2000, 3, 5);
        r.uhr.monatBeenden();
        QCOMPARE(r.s->KursTag, kKursTage - 1);
    }

    void monatBeendenVomZehnten() {
        Runde r;
        r.geschlosseneFiliale(700);
        r.s->Datum = QDate(2000, 3, 10);
        QVERIFY(r.uhr.monatBeenden());
        QCOMPARE(r.tage(), 22);
        QCOMPARE(r.s->Datum, QDate(2000, 4, 1));
        QCOMPARE(r.host.berichte, 1);
        QCOMPARE(r.s->geld(), 5300.0);  // March's rent, settled once
        QCOMPARE(r.host.log.last(), QStringLiteral("geaendert:Datum"));
        r.s->Datum = QDate(2000, 4, 30);
        r.uhr.monatBeenden();
        QCOMPARE(r.tage(), 23);  // the last day of a month is exactly one tick
    }

    void pleite_data() {
        QTest::addColumn<double>("geld");
        QTest::addColumn<bool>("ende");
        QTest::newRow("-1000 goes on") << -1000.0 << false;
        QTest::newRow("-1000.01 ends") << -1000.01 << true;
    }
    void pleite() {
        QFETCH(double, geld);
        QFETCH(bool, ende);
        Runde r;
        r.s->setGeld(geld);
        r.s->Datum = QDate(2000, 3, 5);
        QCOMPARE(r.uhr.tick(), !ende);
        QCOMPARE(r.host.beendet, ende);
        QCOMPARE(r.s->KursTag, 11);  // the stock day comes before the test
        if (!ende) {
            QCOMPARE(r.s->Datum, QDate(2000, 3, 6));
            QVERIFY(r.host.meldungen.isEmpty());
            return;
        }
        QCOMPARE(r.host.meldungen,
                 QStringList{QStringLiteral(
                     "Sie sind pleite! Vielen Dank für das Spielen des Gastrolux!")});
        QCOMPARE(r.host.log.last(), QStringLiteral("beenden"));
        QCOMPARE(r.s->Datum, QDate(2000, 3, 5));
        // No day passes any more, and "Monat beenden" cannot loop.
        QVERIFY(!r.uhr.tick());
        QVERIFY(!r.uhr.monatBeenden());
        QCOMPARE(r.s->Datum, QDate(2000, 3, 5));
        QCOMPARE(r.host.meldungen.size(), 1);
    }

    // A settlement that leaves the player broke ends the game on the next
    // tick, after its report.
    void pleiteNachDerAbrechnung() {
        Runde r;
        r.geschlosseneFiliale(1000);
        r.s->setGeld(-500);
        r.s->Datum = QDate(2000, 3, 30);
        QVERIFY(r.uhr.monatBeenden());
        QCOMPARE(r.s->geld(), -1500.0);
        QCOMPARE(r.host.berichte, 1);
        QVERIFY(!r.host.beendet);
        QVERIFY(!r.uhr.tick());
        QVERIFY(r.host.beendet);
    }

    // The incident is drawn before the date moves; a tick asked for while a
    // message box of a tick is open does nothing.
    void vorfallVorDemDatum() {
        Runde r;
        offeneFiliale(*r.s, QStringLiteral("Eins")).Umsatz = 500;
        r.s->setGeld(5000);
        r.s->Datum = QDate(2000, 3, 10);
        r.rnd.push({ScriptedRandom::fuer(4, 500), 0.0f});
        QDate datumBeiMeldung;
        r.host.beiMeldung = [&](const QString&) {
            datumBeiMeldung = r.s->Datum;
            QVERIFY(r.uhr.tick());
            r.uhr.monatBeenden();
        };
        r.uhr.tick();
        QCOMPARE(datumBeiMeldung, QDate(2000, 3, 10));
        QCOMPARE(r.s->Datum, QDate(2000, 3, 11));
        QCOMPARE(r.s->geld(), 4000.0);
        QCOMPARE(r.tage(), 1);
    }

    void tempo_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("intervall");
        QTest::addColumn<QString>("beschriftung");
        QTest::addColumn<int>("fuellung");
        QTest::newRow("0") << 0 << 6000 << "Langsam" << 10;
        QTest::newRow("9") << 9 << 6000 << "Langsam" << 10;
        QTest::newRow("10") << 10 << 4000 << "Schnell" << 20;
        QTest::newRow("third segment") << 25 << 2000 << "Schneller" << 30;
        QTest::newRow("39") << 39 << 1000 << "Megaschnell" << 40;
        // The click area's last three pixels lie beyond the drawn bar: they
        // belong to its last segment, there is no fifth level.
        QTest::newRow("40: past the bar, last level") << 40 << 1000 << "Megaschnell" << 40;
        QTest::newRow("42") << 42 << 1000 << "Megaschnell" << 40;
    }
    // Every click is also a day.
    void tempo() {
        QFETCH(int, x);
        QFETCH(int, intervall);
        QFETCH(QString, beschriftung);
        QFETCH(int, fuellung);
        Runde r;
        QCOMPARE(r.uhr.tempo().intervall, 3000);
        QCOMPARE(r.uhr.tempo().beschriftung, QStringLiteral("schneller"));
        QCOMPARE(r.uhr.tempo().fuellung, 30);
        r.host.laeuft = false;
        r.host.log.clear();
        QVERIFY(r.uhr.tempoKlick(x));
        // The speed is announced before the day's own changes.
        QCOMPARE(r.host.log.value(0), QStringLiteral("geaendert:Tempo"));
        QVERIFY(r.host.log.indexOf(QStringLiteral("geaendert:Datum")) > 0);
        QCOMPARE(r.uhr.tempo().intervall, intervall);
        QCOMPARE(r.uhr.tempo().beschriftung, beschriftung);
        QCOMPARE(r.uhr.tempo().fuellung, fuellung);
        QCOMPARE(r.s->Datum, QDate(2000, 3, 2));
        QVERIFY(!r.host.laeuft);  // a click neither starts nor stops the clock
    }

    // Fill and preview never run past the 40-pixel frame; each of the four
    // levels is one drawn segment.
    void randKlickWaehltLetzteStufe() {
        Tempo t = tempoNachKlick(startTempo(), 15);
        t = tempoNachKlick(t, 41);
        QCOMPARE(t.intervall, 1000);
        QCOMPARE(t.beschriftung, QStringLiteral("Megaschnell"));
        QCOMPARE(t.fuellung, 40);
        QCOMPARE(tempoVorschau(0), 10);
        QCOMPARE(tempoVorschau(39), 40);
        QCOMPARE(tempoVorschau(42), 40);
        for (int x = -5; x < 50; ++x) {
            QVERIFY(tempoNachKlick(startTempo(), x).fuellung <= 40);
            QCOMPARE(tempoNachKlick(startTempo(), x).fuellung, tempoVorschau(std::clamp(x, 0, 42)));
        }
    }
};

QTEST_GUILESS_MAIN(TestClock)
#include "test_clock.moc"
