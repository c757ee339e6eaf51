// The bank's month end: deposit interest, payout and loan interest.
#include "gastrolux/sim/bankmonth.h"
#include "support/builders.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace gastrolux;
using namespace gastrolux::test;

class TestBankMonth : public QObject {
    Q_OBJECT

private slots:
    void festgeldLaufzeit_data() {
        QTest::addColumn<int>("betrag");
        QTest::addColumn<int>("monate");
        QTest::addColumn<int>("zins");
        QTest::addColumn<int>("auszahlung");
        // The rate is a percentage per month, and the deposit is rounded to whole dollars each
        // time. At 3 % the six months give 2060, 2122, 2186, 2252, 2320 and 2390; rounding only at
        // the end would give 2388.
        QTest::newRow("2000 $, 12 months") << 2000 << 12 << 4 << 3201;
        QTest::newRow("2000 $, 6 months") << 2000 << 6 << 3 << 2390;
        QTest::newRow("1000 $, 36 months") << 1000 << 36 << 5 << 5792;
    }
    // Interest every month including the last; one payout with its message at the end.
    void festgeldLaufzeit() {
        QFETCH(int, betrag);
        QFETCH(int, monate);
        QFETCH(int, zins);
        QFETCH(int, auszahlung);
        auto s = leeresSpiel(100.5);
        s->FestgeldWert = betrag;
        s->FestgeldMonate = static_cast<int16_t>(monate);
        s->FestgeldZins = zins;
        RecordingHost host;
        BankWerte bank;

        // Stops one month short: for 12 months these are 11 calls, which raise FestgeldWert but
        // leave the account alone.
        for (int m = 1; m < monate; ++m) {
            bankMonatsende(*s, host, bank);
        }
        QVERIFY(host.meldungen.isEmpty());
        QCOMPARE(s->geld(), 100.5);
        QCOMPARE(int(s->FestgeldMonate), 1);

        // The last month adds its interest before the payout, in the first row from 3078 to 3201.
        bankMonatsende(*s, host, bank);
        QCOMPARE(s->FestgeldWert, auszahlung);
        QCOMPARE(int(s->FestgeldMonate), 0);
        QCOMPARE(s->geld(), 100.5 + auszahlung);
        QCOMPARE(
            host.meldungen,
            QStringList{QStringLiteral("Die Laufzeit ihres angelegten Festgeldes ist vorbei. "
                                       "Ihnen wurden ") +
                        QString::number(auszahlung) + QStringLiteral(" $ auf das Konto gezahlt")});
        // One notice per call, whether or not the month pays out.
        QCOMPARE(host.log.count(QStringLiteral("geaendert:Bank")), monate);

        // Nothing runs any more: no interest, no second payout.
        bankMonatsende(*s, host, bank);
        // The value stays in place after the payout; it is FestgeldMonate at 0 that marks the
        // deposit as over.
        QCOMPARE(s->FestgeldWert, auszahlung);
        QCOMPARE(host.meldungen.size(), 1);
    }

    void festgeldRundetHalbeZurGeradenZahl_data() {
        QTest::addColumn<int>("wert");
        QTest::addColumn<int>("neu");
        // Both rows are needed: rounding halves up would turn 50.5 into 51, and cutting off the
        // fraction would turn 151.5 into 151.
        QTest::newRow("50.5 -> 50") << 50 << 50;
        QTest::newRow("151.5 -> 152") << 150 << 152;
    }
    void festgeldRundetHalbeZurGeradenZahl() {
        QFETCH(int, wert);
        QFETCH(int, neu);
        auto s = leeresSpiel();
        s->FestgeldWert = wert;
        // More than one month is left, so no payout takes part.
        s->FestgeldMonate = 5;
        s->FestgeldZins = 1;
        RecordingHost host;
        bankMonatsende(*s, host, BankWerte{});
        QCOMPARE(s->FestgeldWert, neu);
    }

    // 2000 $ at 7.8 % cost 156 $ every month, counted from an unset value
    // (as a new game leaves it) and from a rate read as text from a savegame.
    void kreditZinsen() {
        auto s = leeresSpiel(1000);
        s->KreditZins = DynamicValue::text(QStringLiteral("7,8"));
        // A value other than 0 shows that the interest is added to it: 44 + 156 = 200.
        s->KreditVerlust = 44;
        RecordingHost host;
        BankWerte bank;
        QCOMPARE(bank.kreditBetrag, 2000);

        bankMonatsende(*s, host, bank);
        QCOMPARE(s->geld(), 844.0);
        QCOMPARE(s->AnBankGezahlt, DynamicValue::number(156));
        QCOMPARE(s->KreditVerlust, 200.0);

        bankMonatsende(*s, host, bank);
        QCOMPARE(s->geld(), 688.0);
        QCOMPARE(s->AnBankGezahlt.toNumber(), 312.0);
        QVERIFY(host.meldungen.isEmpty());

        // The principal is the amount the bank screen holds.
        bank.kreditBetrag = 20000;
        // 5.8 % of 20000 is 1160, more than the 688 left. The interest is still taken in full and
        // the account goes down to -472.
        s->KreditZins = DynamicValue::number(5.8);
        bankMonatsende(*s, host, bank);
        QCOMPARE(s->geld(), 688.0 - 1160);
    }

    // An unset rate and a rate of 0 both mean no loan. A fresh BankWerte already holds 2000 as its
    // amount, so the rate has to decide, not the principal.
    void ohneKreditKeineZinsen() {
        auto s = leeresSpiel(1000);
        s->AnBankGezahlt = DynamicValue::number(312);
        RecordingHost host;
        bankMonatsende(*s, host, BankWerte{});  // KreditZins unset
        s->KreditZins = DynamicValue::number(0);
        bankMonatsende(*s, host, BankWerte{});
        QCOMPARE(s->geld(), 1000.0);
        QCOMPARE(s->AnBankGezahlt, DynamicValue::number(312));
        QCOMPARE(s->KreditVerlust, 0.0);
        // The bank is reported as changed even when no interest was due.
        QCOMPARE(host.log.count(QStringLiteral("geaendert:Bank")), 2);
    }
};

// No widgets are used here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestBankMonth)
#include "test_bankmonth.moc"
