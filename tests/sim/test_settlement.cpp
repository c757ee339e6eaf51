// The month settlement: the worked month, tax, seats, both early exits, the
// messages list, 16-bit limits and the order of the message boxes.
#include "gastrolux/model/numberformat.h"
#include "gastrolux/sim/settlement.h"
#include "support/builders.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

ScriptedRandom nullen(int n) {
    ScriptedRandom rnd;
    for (int k = 0; k < n; ++k)
        rnd.push(0.0f);
    return rnd;
}

/// The one-branch month of the worked example: rent 1000 $, salaries 2300 $,
/// 640 customers that grow by 10 to 650 and bring 812 guests.
Filiale& beispielFiliale(GameState& s) {
    Filiale& f = neueFiliale(s, QStringLiteral("Eins"), 1000, 640);
    stelleAn(f, QStringLiteral("Koch"), 80, 10, 1000);
    stelleAn(f, QStringLiteral("Service"), 10, 70, 800);
    stelleAn(f, QStringLiteral("Aushilfe"), 40, 30, 500);
    tische(f, 2);
    stuehle(f, 8);
    gericht(f, 6.36, 12);
    return f;
}

}  // namespace

class TestSettlement : public QObject {
    Q_OBJECT

private slots:
    void steuerNachStufen_data() {
        QTest::addColumn<double>("gewinn");
        QTest::addColumn<double>("netto");
        QTest::newRow("1000") << 1000.0 << 975.0;
        QTest::newRow("4000") << 4000.0 << 3600.0;
        QTest::newRow("10000") << 10000.0 << 7500.0;
        QTest::newRow("20000") << 20000.0 << 10000.0;
        QTest::newRow("20499") << 20499.0 << 9993.0;
        QTest::newRow("20500") << 20500.0 << 9942.0;
        QTest::newRow("40000") << 40000.0 << 19400.0;
    }
    void steuerNachStufen() {
        QFETCH(double, gewinn);
        QFETCH(double, netto);
        QCOMPARE(std::floor(DFRech(gewinn)), netto);
    }

    void monatBuchtUmsatzKostenUndSteuer() {
        auto s = leeresSpiel(6000);
        Filiale& f = beispielFiliale(*s);
        f.Stuehle[2].Zustand = 1;
        f.Umsatz = 99;
        // Wear: chairs first, then tables (0, 1, 2, 0, ...), then the customer draw.
        ScriptedRandom rnd;
        for (int k = 0; k < 10; ++k)
            rnd.pushInt(k % 3, 3);
        rnd.push(0.0f);
        RecordingHost host;
        Monatsbericht bericht;

        Rechne(*s, host, rnd, BankWerte{}, bericht);

        QCOMPARE(rnd.gezogen(), 11);
        QVERIFY(!rnd.erschoepft());
        QCOMPARE(int(f.Stuehle[0].Zustand), 100);
        QCOMPARE(int(f.Stuehle[1].Zustand), 99);
        QCOMPARE(int(f.Stuehle[2].Zustand), -1);  // no lower bound
        QCOMPARE(int(f.Stuehle[7].Zustand), 99);
        QCOMPARE(int(f.Tische[0].Zustand), 98);  // draws 8 and 9
        QCOMPARE(int(f.Tische[1].Zustand), 100);

        QCOMPARE(int(f.Kunden), 650);
        QCOMPARE(int(f.GaesteMonat), 812);
        QCOMPARE(int(f.Umsatz), 4580);  // 812 * 5.64 = 4579.68, nearest
        QCOMPARE(bericht.Gaeste, QStringLiteral("812"));
        QCOMPARE(bericht.Einnahmen, QStringLiteral("4538"));
        QCOMPARE(bericht.PK, QStringLiteral("3300"));
        QCOMPARE(bericht.EA, QStringLiteral("1238"));
        QVERIFY(bericht.EAGruen);
        QCOMPARE(bericht.zufriedenheitBreite, 118);
        QVERIFY(bericht.zufriedenheitSichtbar);
        QVERIFY(bericht.meldungen.isEmpty());
        QVERIFY(!bericht.meldungenKnopfSichtbar);
        QCOMPARE(s->geld(), 7238.0);

        QCOMPARE(host.sounds, std::vector<Sound>{Sound::Buget});
        QCOMPARE(host.log.first(), QStringLiteral("sound"));
        QCOMPARE(host.log.last(), QStringLiteral("geaendert:Moebel"));
        QVERIFY(host.log.contains(QStringLiteral("geaendert:Bank")));
        QVERIFY(host.meldungen.isEmpty());
    }

    // Guests are the customers plus a quarter of them, cut to whole guests:
    // the quarter is never rounded up.
    void gaesteSindKundenPlusAbgerundetesViertel_data() {
        QTest::addColumn<int>("kunden");  // after this month's growth of 10
        QTest::addColumn<int>("gaeste");
        QTest::newRow("650: 162.5 guests more") << 650 << 812;
        QTest::newRow("670: 167.5 guests more") << 670 << 837;
        QTest::newRow("651: 162.75 guests more") << 651 << 813;
    }
    void gaesteSindKundenPlusAbgerundetesViertel() {
        QFETCH(int, kunden);
        QFETCH(int, gaeste);
        auto s = leeresSpiel();
        Filiale& f = beispielFiliale(*s);
        f.Kunden = static_cast<int16_t>(kunden - 10);
        ScriptedRandom rnd = nullen(11);
        RecordingHost host;
        Monatsbericht bericht;
        Rechne(*s, host, rnd, BankWerte{}, bericht);
        QCOMPARE(int(f.Kunden), kunden);
        QCOMPARE(int(f.GaesteMonat), gaeste);
        QCOMPARE(bericht.Gaeste, QString::number(gaeste));
    }

    // The margin is the mean over dishes, not over branches: margins 2 and 4
    // in one branch and 9 in the other give 5 per guest (branch means: 6).
    void margeMitteltUeberGerichteNichtFilialen() {
        auto s = leeresSpiel();
        Filiale& a = neueFiliale(*s, QStringLiteral("A"), 0, 390);
        stammpersonal(a);
        tische(a, 2);
        stuehle(a, 8);
        gericht(a, 5, 7, QStringLiteral("Suppe"));
        gericht(a, 5, 9, QStringLiteral("Salat"));
        Filiale& b = neueFiliale(*s, QStringLiteral("B"), 0, 150);
        stammpersonal(b);
        tische(b, 2);
        stuehle(b, 8);
        gericht(b, 6, 15, QStringLiteral("Braten"));
        SeededRandom rnd(11);
        RecordingHost host;
        Monatsbericht bericht;
        Rechne(*s, host, rnd, BankWerte{}, bericht);
        QVERIFY(a.GaesteMonat > 0 && b.GaesteMonat > 0);
        QCOMPARE(int(a.Umsatz), 5 * a.GaesteMonat);
        QCOMPARE(int(b.Umsatz), 5 * b.GaesteMonat);
        const int gaeste = a.GaesteMonat + b.GaesteMonat;
        QCOMPARE(bericht.Gaeste, QString::number(gaeste));
        QCOMPARE(bericht.EA, formatZahl(std::floor(DFRech(5.0 * gaeste))));
    }

    void verlustBleibtUnversteuert() {
        auto s = leeresSpiel(6000.75);
        Filiale& f = beispielFiliale(*s);
        s->Haeuser[f.HausNr].Miete = 2779;  // revenue 4579, costs 5079
        ScriptedRandom rnd = nullen(11);
        RecordingHost host;
        Monatsbericht bericht;
        bericht.EAGruen = true;
        Rechne(*s, host, rnd, BankWerte{}, bericht);
        QCOMPARE(bericht.EA, QStringLiteral("-500"));
        QVERIFY(!bericht.EAGruen);
        QCOMPARE(bericht.Einnahmen, QStringLiteral("4579"));  // the true revenue
        QCOMPARE(bericht.PK, QStringLiteral("5079"));
        QCOMPARE(s->geld(), 5500.0);  // the fraction goes first
    }

    void nullIstKeinGewinn() {
        // Revenue and costs equal: the result is 0, and only a result above 0 is green.
        auto s = leeresSpiel(6000);
        Filiale& f = beispielFiliale(*s);
        s->Haeuser[f.HausNr].Miete = 2279;  // revenue 4579, costs 4579
        ScriptedRandom rnd = nullen(11);
        RecordingHost host;
        Monatsbericht bericht;
        bericht.EAGruen = true;
        Rechne(*s, host, rnd, BankWerte{}, bericht);
        QCOMPARE(bericht.EA, QStringLiteral("0"));
        QVERIFY(!bericht.EAGruen);
    }

    void sitzplaetzeBegrenzenDieGaeste() {
        auto s = leeresSpiel();
        Filiale& f = beispielFiliale(*s);
        f.StuhlAnzahl = 3;
        ScriptedRandom rnd = nullen(6);
        RecordingHost host;
        Monatsbericht bericht;
        Rechne(*s, host, rnd, BankWerte{}, bericht);
        QCOMPARE(int(f.GaesteMonat), 600);
        QCOMPARE(bericht.Gaeste, QStringLiteral("600"));
        QCOMPARE(
            bericht.meldungen,
            QStringList{QStringLiteral("Sie haben zuwenig Sitzplätze bei der Filiale \"Eins\"!")});
        QVERIFY(bericht.meldungenKnopfSichtbar);
        QCOMPARE(rnd.gezogen(), 6);
    }

    // The only branch cannot open: costs are paid from the whole dollars and
    // nothing else of the month happens.
    void einzigeGeschlosseneFilialeZahltNurDieKosten() {
        auto s = leeresSpiel(6000.75);
        Filiale& f = beispielFiliale(*s);
        f.AngestelltenAnzahl = 0;  // only the cook stays: no waiter, no Aushilfe
        stelleAn(f, QStringLiteral("Aushilfe"), 40, 30, 500);
        f.GaesteMonat = 700;
        f.Umsatz = 3000;
        s->ZufPersonal[0] = 12;
        s->ZufPreise[0] = 3.5;
        Monatsbericht bericht;
        bericht.zufriedenheitBreite = 77;
        bericht.EAGruen = true;  // last month was a profit without notices
        bericht.meldungenKnopfSichtbar = false;
        bericht.meldungen << QStringLiteral("alt");
        ScriptedRandom rnd = nullen(10);
        RecordingHost host;

        Rechne(*s, host, rnd, BankWerte{}, bericht);

        QCOMPARE(rnd.gezogen(), 10);  // wear only
        QCOMPARE(bericht.meldungen,
                 QStringList{QStringLiteral(
                     "Sie müssen bei der Filiale 'Eins' noch eine Bedienung anstellen!")});
        QCOMPARE(bericht.Gaeste, QStringLiteral("0"));
        QCOMPARE(bericht.Einnahmen, QStringLiteral("0"));
        QCOMPARE(bericht.PK, QStringLiteral("2500"));
        QCOMPARE(bericht.EA, QStringLiteral("-2500"));
        QCOMPARE(s->geld(), 3500.0);
        QCOMPARE(int(f.Kunden), 640);
        QCOMPARE(int(f.GaesteMonat), 700);
        QCOMPARE(int(f.Umsatz), 3000);
        QCOMPARE(int(s->ZufPersonal[0]), 12);
        QCOMPARE(s->ZufPreise[0], 3.5);
        QCOMPARE(bericht.zufriedenheitBreite, 77);
        // A negative result is never green, and the notices that closed the
        // branch must be reachable.
        QVERIFY(!bericht.EAGruen);
        QVERIFY(bericht.meldungenKnopfSichtbar);
        QCOMPARE(host.log.last(), QStringLiteral("geaendert:Moebel"));
    }

    // No branch opens: satisfaction and customers still move, the costs are
    // paid as they are, the bar disappears; only branch 0's guests are reset.
    void ohneOffeneFilialeVerschwindetDerBalken() {
        auto s = leeresSpiel(6000.75);
        Filiale& a = beispielFiliale(*s);
        a.GerichtAnzahl = 0;
        a.GaesteMonat = 700;
        a.Umsatz = 3000;
        Filiale& b = neueFiliale(*s, QStringLiteral("Zwei"), 300, 500);
        tische(b, 1);
        stuehle(b, 1);
        b.GaesteMonat = 333;
        b.Umsatz = 222;
        Monatsbericht bericht;
        bericht.EAGruen = true;
        bericht.meldungenKnopfSichtbar = false;
        ScriptedRandom rnd = nullen(14);  // wear 10 + 2, customers 2
        RecordingHost host;

        Rechne(*s, host, rnd, BankWerte{}, bericht);

        QCOMPARE(rnd.gezogen(), 14);
        QCOMPARE(
            bericht.meldungen,
            (QStringList{
                QStringLiteral("Sie haben bei Filiale 'Eins' noch keine Rezepte auf der Karte!"),
                QStringLiteral("Sie haben bei Filiale 'Zwei' noch keine Rezepte auf der Karte!"),
                QStringLiteral("Sie müssen bei der Filiale 'Zwei' noch Personal anstellen!")}));
        QVERIFY(int(a.Kunden) != 640);
        QVERIFY(int(b.Kunden) != 500);
        QCOMPARE(int(a.GaesteMonat), 0);
        QCOMPARE(int(b.GaesteMonat), 333);
        QCOMPARE(int(a.Umsatz), 3000);
        QCOMPARE(int(b.Umsatz), 222);
        QCOMPARE(bericht.Gaeste, QStringLiteral("0"));
        QCOMPARE(bericht.Einnahmen, QStringLiteral("0"));
        QCOMPARE(bericht.EA, QStringLiteral("-3600"));
        QCOMPARE(s->geld(), 6000.75 - 3600);
        QVERIFY(!bericht.zufriedenheitSichtbar);
        QVERIFY(!bericht.EAGruen);
        QVERIFY(bericht.meldungenKnopfSichtbar);
        QVERIFY(host.meldungen.isEmpty());  // the overload checks did not run

        // Next month every branch opens: the bar is shown again.
        gericht(a, 6.36, 12);
        gericht(b, 6.36, 12);
        stammpersonal(b);
        stuehle(b, 7);
        ScriptedRandom weiter = nullen(21);
        Rechne(*s, host, weiter, BankWerte{}, bericht);
        QVERIFY(bericht.zufriedenheitSichtbar);
        QVERIFY(bericht.meldungen.isEmpty());
        QVERIFY(!bericht.meldungenKnopfSichtbar);
    }

    // All furniture notices first, then the menus, then the staff, then seats.
    void meldungenErstMoebelDannKarteDannPersonal() {
        auto s = leeresSpiel();
        Filiale& a = neueFiliale(*s, QStringLiteral("A"));
        stammpersonal(a);
        a.GaesteMonat = 50;
        Filiale& b = neueFiliale(*s, QStringLiteral("B"));
        tische(b, 1);
        gericht(b, 5, 9);
        stelleAn(b, QStringLiteral("Service"), 5, 50);
        stelleAn(b, QStringLiteral("Aushilfe"), 50, 50);
        Filiale& c = beispielFiliale(*s);
        c.StuhlAnzahl = 3;
        Filiale& d = neueFiliale(*s, QStringLiteral("D"));
        stammpersonal(d);
        stuehle(d, 2);
        gericht(d, 5, 9);
        SeededRandom rnd(7);
        RecordingHost host;
        Monatsbericht bericht;
        Rechne(*s, host, rnd, BankWerte{}, bericht);
        QCOMPARE(bericht.meldungen,
                 (QStringList{
                     QStringLiteral("Sie brauchen bei der Filiale 'A' noch Möbel!"),
                     QStringLiteral("Sie benötigen bei der Filiale 'B' noch Stühle!"),
                     QStringLiteral("Sie benötigen bei der Filiale 'D' noch Tische!"),
                     QStringLiteral("Sie haben bei Filiale 'A' noch keine Rezepte auf der Karte!"),
                     QStringLiteral("Sie müssen bei der Filiale 'B' noch einen Koch anstellen!"),
                     QStringLiteral("Sie haben zuwenig Sitzplätze bei der Filiale \"Eins\"!")}));
        QCOMPARE(int(a.GaesteMonat), 0);
        QCOMPARE(int(b.GaesteMonat), 0);
        // Closed branches are checked for overload too: B has no cook.
        QCOMPARE(host.meldungen.size(), 1);
        QVERIFY(host.meldungen[0].contains(QStringLiteral("Köche")));
    }

    // One message per branch, the first line that matches.
    void personalMeldungNenntErstesFehlendes_data() {
        QTest::addColumn<QStringList>("berufe");
        QTest::addColumn<QString>("ende");
        QTest::newRow("nobody") << QStringList{} << "noch Personal anstellen!";
        QTest::newRow("only an Aushilfe") << QStringList{"Aushilfe"} << "noch Personal anstellen!";
        QTest::newRow("no cook") << QStringList{"Service", "Aushilfe"}
                                 << "noch einen Koch anstellen!";
        QTest::newRow("cook only") << QStringList{"Koch"} << "noch eine Aushilfe anstellen!";
        QTest::newRow("no waiter")
            << QStringList{"Koch", "Aushilfe"} << "noch eine Bedienung anstellen!";
        QTest::newRow("no Aushilfe")
            << QStringList{"Service", "Koch"} << "noch eine Aushilfe anstellen!";
    }
    void personalMeldungNenntErstesFehlendes() {
        QFETCH(QStringList, berufe);
        QFETCH(QString, ende);
        auto s = leeresSpiel();
        offeneFiliale(*s, QStringLiteral("Offen"));
        Filiale& f = neueFiliale(*s, QStringLiteral("X"));
        tische(f, 1);
        stuehle(f, 4);
        gericht(f, 5, 9);
        for (const QString& b : berufe)
            stelleAn(f, b, 50, 50);
        SeededRandom rnd(3);
        RecordingHost host;
        Monatsbericht bericht;
        Rechne(*s, host, rnd, BankWerte{}, bericht);
        QCOMPARE(bericht.meldungen,
                 QStringList{QStringLiteral("Sie müssen bei der Filiale 'X' ") + ende});
        QVERIFY(bericht.zufriedenheitSichtbar);
    }

    // The margin is one figure for the chain, closed menus included; 16-bit
    // fields that would overflow keep their old values.
    void margeGiltKettenweitUndUeberlaufBehaeltAltwert() {
        auto s = leeresSpiel(0);
        Filiale& a = neueFiliale(*s, QStringLiteral("Gross"), 0, 3999);
        stammpersonal(a);
        tische(a, 2);
        stuehle(a, 25);
        gericht(a, 7, 14);
        a.Umsatz = 1234;
        Filiale& b = neueFiliale(*s, QStringLiteral("Riesig"), 0, 30000);
        stammpersonal(b);
        tische(b, 2);
        stuehle(b, 10);
        gericht(b, 7, 14);
        b.GaesteMonat = 999;
        Filiale& c = neueFiliale(*s, QStringLiteral("Zu"), 0, 100);
        gericht(c, 4, 25);                             // closed, but its dish enters the margin
        ScriptedRandom rnd = nullen(27 + 12 + 3 + 6);  // wear, customers, overloads
        RecordingHost host;
        Monatsbericht bericht;
        Rechne(*s, host, rnd, BankWerte{}, bericht);
        QCOMPARE(rnd.gezogen(), 48);
        QVERIFY(!rnd.erschoepft());

        QCOMPARE(int(a.Kunden), 4000);
        QCOMPARE(int(a.GaesteMonat), 5000);
        QCOMPARE(int(b.Kunden), 30001);
        QCOMPARE(int(b.GaesteMonat), 999);  // 37501 does not fit
        // M = (7 + 7 + 21) / 3
        QCOMPARE(int(a.Umsatz), 1234);   // 5000 * 11.67 does not fit
        QCOMPARE(int(b.Umsatz), 11655);  // 999 * 35 / 3
        QCOMPARE(bericht.Gaeste, QStringLiteral("5999"));
        const double einnahmen = std::floor(35.0 / 3 * 5999);
        QCOMPARE(s->geld(), std::floor(DFRech(einnahmen)));
        // Gross has one of each for 5000 guests: three overload messages.
        QCOMPARE(host.meldungen.size(), 3 + 3);  // and "Zu" has nobody at all
    }

    // Message boxes: the deposit payout first, then the overloads; the money
    // is booked after both.
    void festgeldBoxVorUeberlastungsBoxen() {
        auto s = leeresSpiel(1000);
        Filiale& f = beispielFiliale(*s);
        f.Kunden = 1990;  // 2500 guests: too many for one waiter and one cook
        stuehle(f, 10);
        stelleAn(f, QStringLiteral("Aushilfe"), 40, 30);
        stelleAn(f, QStringLiteral("Aushilfe"), 40, 30);
        s->FestgeldWert = 2000;
        s->FestgeldMonate = 1;
        s->FestgeldZins = 4;
        ScriptedRandom rnd = nullen(21 + 2);
        RecordingHost host;
        QList<double> geldBeiMeldung;
        host.beiMeldung = [&](const QString&) { geldBeiMeldung << s->geld(); };
        Monatsbericht bericht;
        Rechne(*s, host, rnd, BankWerte{}, bericht);

        QCOMPARE(host.meldungen.size(), 3);
        QVERIFY(host.meldungen[0].startsWith(QStringLiteral("Die Laufzeit")));
        QVERIFY(host.meldungen[1].startsWith(QStringLiteral("Die Service-Leute")));
        QVERIFY(host.meldungen[2].startsWith(QStringLiteral("Die Köche")));
        QCOMPARE(geldBeiMeldung, (QList<double>{3080, 3080, 3080}));
        QVERIFY(s->geld() > 3080);
        const int bank = host.log.indexOf(QStringLiteral("geaendert:Bank"));
        QVERIFY(bank > host.log.indexOf(QStringLiteral("meldung: ") + host.meldungen[0]));
        QVERIFY(bank < host.log.indexOf(QStringLiteral("meldung: ") + host.meldungen[1]));
    }
};

QTEST_GUILESS_MAIN(TestSettlement)
#include "test_settlement.moc"
