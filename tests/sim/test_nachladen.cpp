// After a load: what the savegame has no line for (the running loan's and
// deposit's amounts on the bank screen, the taken applicants, last month's
// figures) follows from what it holds, through a real save and load.
#include "gastrolux/model/nachladen.h"
#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/rules_bank.h"
#include "gastrolux/model/savegame.h"
#include "gastrolux/sim/bankmonth.h"
#include "support/builders.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace gastrolux;
using gastrolux::test::RecordingHost;

namespace {

/// A game with one branch, so that the savegame is a whole chain.
std::unique_ptr<GameState> spiel() {
    // The date matters to the month tests: with 14 May 2003, the last finished month is April. The
    // single branch is the one at index 0 that those tests read.
    auto s = makeGameState();
    s->Datum = QDate(2003, 5, 14);
    s->setGeld(100000);
    test::neueFiliale(*s, QStringLiteral("Zur Post"), 800);
    return s;
}

/// The game as the savegame gives it back to a program that never saw it.
std::unique_ptr<GameState> gespeichertUndGeladen(const GameState& s) {
    // Decoding starts from a fresh state, so nothing but the encoded savegame carries over from s.
    auto neu = makeGameState();
    const savegame::LadeErgebnis e =
        savegame::dekodiere(*neu, test::kodiert(s), QStringLiteral("Test"));
    // The helper returns a value, so QVERIFY, which leaves its function with a bare return, cannot
    // be used here. qFatal ends the whole test program instead.
    if (!e.ok) {
        qFatal("savegame does not load: %s", qPrintable(e.fehler));
    }
    return neu;
}

}  // namespace

class TestNachladen : public QObject {
    Q_OBJECT

private slots:
    // monate counts the month ends charged before saving. At 7,8 % a month end costs 117 $ for
    // 1500 $ and 156 $ for 2000 $, so the interest paid can separate the two: 351 $ is 3 * 117 but
    // 2.25 * 156. Where both divide evenly, erwartet differs from betrag.
    void kredit_data() {
        QTest::addColumn<int>("betrag");
        QTest::addColumn<int>("monate");
        QTest::addColumn<double>("fruehereKredite");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("20000 $ at 5,8 %, repaid at once") << 20000 << 0 << 0.0 << 20000;
        QTest::newRow("1500 $ shares 7,8 % with 2000 $: the first loan tells")
            << 1500 << 0 << 0.0 << 1500;
        QTest::newRow("1500 $ after 3 months: 351 $ is no whole number of 156 $")
            << 1500 << 3 << 5000.0 << 1500;
        QTest::newRow("2000 $ after 3 months with loans before") << 2000 << 3 << 5000.0 << 2000;
        // 468 $ paid are 3 months of 2000 $ and 4 of 1500 $: the larger is charged.
        QTest::newRow("1500 $ after 4 months: ambiguous, the larger")
            << 1500 << 4 << 5000.0 << 2000;
        QTest::newRow("1000 $ after a year") << 1000 << 12 << 0.0 << 1000;
        QTest::newRow("9000 $ at 7 %") << 9000 << 7 << 20000.0 << 9000;
    }
    void kredit() {
        QFETCH(int, betrag);
        QFETCH(int, monate);
        QFETCH(double, fruehereKredite);
        QFETCH(int, erwartet);
        auto s = spiel();
        // Set before the loan is taken, so that the loan starts in a game with these earlier loans
        // already on record.
        s->KreditSumme = fruehereKredite;
        RecordingHost host;
        BankWerte w;
        w.kreditBetrag = betrag;
        QVERIFY(kreditAufnehmen(*s, w, host));
        // With monate 0 no month end runs and the game is saved without any interest charged.
        for (int m = 0; m < monate; ++m) {
            bankMonatsende(*s, host, w);
        }

        auto geladen = gespeichertUndGeladen(*s);
        BankWerte frisch;  // a program started anew holds 2000 $
        nachDemLaden(*geladen, frisch);
        QCOMPARE(frisch.kreditBetrag, erwartet);
        // The page shows the running loan's own rate and the principal.
        const KreditSeite seite = kreditSeite(*geladen, frisch);
        // The rate is checked against the amount really borrowed, the principal below against the
        // recovered one. In the ambiguous row these are 1500 $ and 2000 $, which share 7,8 %, so
        // both checks hold.
        QCOMPARE(seite.zins, formatZahl(kreditZinsFuer(betrag)) + QStringLiteral(" %"));
        QCOMPARE(seite.betrag, formatDollar(erwartet));
        // Repaying must take the recovered principal from the balance, so the ambiguous row pays
        // 2000 $ for a loan of 1500 $.
        const double vorher = geladen->geld();
        QVERIFY(kreditZurueckzahlen(*geladen, frisch, host));
        QCOMPARE(vorher - geladen->geld(), double(erwartet));
    }

    // laufzeit is an index, not a number of months: 0 to 4 stand for 6, 12, 18, 24 and 36 months.
    void festgeld_data() {
        QTest::addColumn<int>("betrag");
        QTest::addColumn<int>("laufzeit");
        QTest::addColumn<int>("monate");
        QTest::newRow("6000 $ for 24 months, 5 gone") << 6000 << 3 << 5;
        QTest::newRow("2000 $ for 12 months, just made") << 2000 << 1 << 0;
        QTest::newRow("3000 $ for 18 months: 16 left is no 12-month term") << 3000 << 2 << 2;
        QTest::newRow("1000 $ for 6 months, 5 gone") << 1000 << 0 << 5;
        // The 6 months left would also fit a 6-month deposit just made, yet index 4 must come
        // back, so the remaining time alone does not settle the term.
        QTest::newRow("50000 $ for 36 months, 30 gone") << 50000 << 4 << 30;
        QTest::newRow("21000 $ for 12 months, 11 gone") << 21000 << 1 << 11;
    }
    void festgeld() {
        QFETCH(int, betrag);
        QFETCH(int, laufzeit);
        QFETCH(int, monate);
        auto s = spiel();
        RecordingHost host;
        BankWerte w;
        w.festgeldBetrag = betrag;
        w.festgeldLaufzeit = laufzeit;
        QVERIFY(festgeldAnlegen(*s, w, host));
        for (int m = 0; m < monate; ++m) {
            bankMonatsende(*s, host, w);
        }
        // Taken after the month ends and before saving, so both pages describe the same moment and
        // their texts can be compared directly.
        const FestgeldSeite vorLaden = festgeldSeite(*s, w);

        auto geladen = gespeichertUndGeladen(*s);
        BankWerte frisch;
        nachDemLaden(*geladen, frisch);
        QCOMPARE(frisch.festgeldBetrag, betrag);
        QCOMPARE(frisch.festgeldLaufzeit, laufzeit);
        const FestgeldSeite seite = festgeldSeite(*geladen, frisch);
        QCOMPARE(seite.zins, vorLaden.zins);
        QCOMPARE(seite.status, vorLaden.status);
        QCOMPARE(seite.laufzeit, vorLaden.laufzeit);
    }

    // Nothing runs: the screen keeps the amounts the player set.
    void ohneKreditUndFestgeldBleibtDerBildschirm() {
        auto geladen = gespeichertUndGeladen(*spiel());
        // The order is deposit amount, term index, loan amount. The loan differs from the 2000 $
        // of a fresh start, so a reset to that value would show.
        BankWerte w{7000, 4, 12500};
        nachDemLaden(*geladen, w);
        QCOMPARE(w.festgeldBetrag, 7000);
        QCOMPARE(w.festgeldLaufzeit, 4);
        QCOMPARE(w.kreditBetrag, 12500);
    }

    // Each employee takes one applicant of his name; a namesake stays free.
    void angestellteSindKeineBewerber() {
        auto s = spiel();
        // The two employees work in different branches, so the matching has to go through the
        // whole chain.
        test::neueFiliale(*s, QStringLiteral("Am Markt"));
        const QStringList pool{"Anna Roth", "Bert Lang", "Anna Roth", "Cem Aydin", "Dora Vogt"};
        // BewerberAnzahl holds the last used index, not the count: five applicants give 4, and
        // slots 0 to 4 are filled.
        s->BewerberAnzahl = static_cast<int16_t>(pool.size() - 1);
        for (int i = 0; i < pool.size(); ++i) {
            s->Bewerber[i] = Angestellter{};
            s->Bewerber[i].Name = pool[i];
        }
        // No employee bears this name, so the flag must survive the matching: it sets flags but
        // does not clear this one.
        s->Bewerber[4].Vergeben = true;  // hired before and since let go
        test::stelleAn(s->Filialen[0], QStringLiteral("Koch"), 50, 20);
        s->Filialen[0].Angestellte[0].Name = QStringLiteral("Anna Roth");
        test::stelleAn(s->Filialen[1], QStringLiteral("Service"), 20, 50);
        s->Filialen[1].Angestellte[0].Name = QStringLiteral("Cem Aydin");
        bewerberAbgleichen(*s);
        QList<bool> vergeben;
        for (int i = 0; i < pool.size(); ++i) {
            vergeben << s->Bewerber[i].Vergeben;
        }
        // Anna Roth in branch 0 takes slot 0 and leaves her namesake in slot 2 free; Cem Aydin
        // takes slot 3. The parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(vergeben, (QList<bool>{true, false, false, true, true}));
    }

    void letzterMonat_data() {
        QTest::addColumn<QDate>("verlaufMonat");
        QTest::addColumn<int>("gaeste");
        QTest::addColumn<int>("umsatz");
        QTest::newRow("the month before the date") << QDate(2003, 4, 1) << 812 << 5684;
        QTest::newRow("an older month: unknown, 0") << QDate(2003, 2, 1) << 0 << 0;
    }
    void letzterMonat() {
        QFETCH(QDate, verlaufMonat);
        QFETCH(int, gaeste);
        QFETCH(int, umsatz);
        auto s = spiel();
        // Both rows must replace these leftovers, the older month with 0 rather than by leaving 77
        // and 99 in place.
        s->Filialen[0].GaesteMonat = 77;  // the game before the load
        s->Filialen[0].Umsatz = 99;
        VerlaufMonat m;
        m.monat = verlaufMonat;
        // Umsatz is the income alone: 812 * 7 = 5684, without taking off the 800 of costs. The one
        // entry belongs to branch 0.
        m.filialen.push_back({.einnahmen = 812 * 7.0, .kosten = 800, .gaeste = 812});
        s->verlauf.anhaengen(m);
        letztenMonatUebernehmen(*s);
        QCOMPARE(int(s->Filialen[0].GaesteMonat), gaeste);
        QCOMPARE(int(s->Filialen[0].Umsatz), umsatz);
    }
};

QTEST_GUILESS_MAIN(TestNachladen)
#include "test_nachladen.moc"
