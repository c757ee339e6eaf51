// Tests of the staff rules: paging the applicant pool (wrapping, skipping the
// hired, stopping when nobody is left), hiring, the staff paging and firing.
#include "gastrolux/model/rules_staff.h"

#include "support/testsupport.h"

#include <QtTest>

using namespace gastrolux;
using gastrolux::test::RecordingHost;

namespace {

/// One branch without staff and a pool of 120 distinct applicants "B0".."B119".
std::unique_ptr<GameState> spiel() {
    auto s = makeGameState();
    // Index of the last branch, so 0 means one branch, the one AktFiliale points at.
    s->FilialenAnzahl = 0;
    s->AktFiliale = 0;
    // -1 is the empty staff list; the first hire raises it to 0 and fills slot 0.
    s->Filialen[0].AngestelltenAnzahl = -1;
    s->BewerberAnzahl = 119;
    for (int i = 0; i <= 119; ++i) {
        Angestellter& b = s->Bewerber[i];
        b.Name = QStringLiteral("B%1").arg(i);
        b.Beruf = i % 2 ? QStringLiteral("Koch") : QStringLiteral("Service");
        // The offsets differ per field so that a hire copying the wrong one shows up: applicant
        // 119 has age 59, then 34, 35, 36 and 37 in the four skills, and salary 819.
        b.Alter = static_cast<int16_t>(20 + i % 40);
        b.Intelligenz = static_cast<int16_t>(5 + i % 90);
        b.Zuverlaessigkeit = static_cast<int16_t>(6 + i % 90);
        b.Kochen = static_cast<int16_t>(7 + i % 90);
        b.Servieren = static_cast<int16_t>(8 + i % 90);
        b.Gehalt = 700 + i;
    }
    s->setGeld(3000);
    return s;
}

/// Staff "M0".."M<n-1>" in the current branch, each with its own values.
void stelleEin(GameState& s, int n) {
    Filiale& f = s.aktFiliale();
    for (int i = 0; i < n; ++i) {
        // The increment runs before the access, so from -1 the first record lands in slot 0 and
        // the count names the last filled slot. A second call would append.
        Angestellter& a = f.Angestellte[++f.AngestelltenAnzahl];
        a.Name = QStringLiteral("M%1").arg(i);
        a.Gehalt = 1000 + i;
        a.Kochen = static_cast<int16_t>(10 + i);
        a.Vergeben = i == 2;  // moves with its record like every other field
    }
}

}  // namespace

// Each test starts from its own spiel() and calls the rules directly, with RecordingHost
// collecting the messages where a rule reports something. Positions are int variables that the
// rules change in place, so the position after a call matters as much as the return value.
class TestRulesStaff : public QObject {
    Q_OBJECT

private slots:
    void pagingSkipsTakenAndWraps_data();
    void pagingSkipsTakenAndWraps();
    void hireCopiesTheApplicantAndMovesOn();
    void displayTextsAndBars();
    void hiringInARowNeverShowsATakenApplicant();
    void nobodyLeftStopsPagingAndHiring();
    void twoHundredFirstEmployeeIsRefused();
    void staffPaging_data();
    void staffPaging();
    void firingKeepsTheOrder();
    void firingTheOnlyEmployeeShowsTheCover();
};

// The expected positions come from single steps around a ring of 120, repeated while the applicant
// is taken. Forward from 119 with 0 and 1 taken: 0, 1, 2. Backward from 0 with 119 and 118 taken:
// 119, 118, 117.
void TestRulesStaff::pagingSkipsTakenAndWraps_data() {
    QTest::addColumn<QList<int>>("vergeben");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("vorwaerts");
    QTest::addColumn<int>("pos");
    QTest::newRow("next") << QList<int>{} << 0 << true << 1;
    QTest::newRow("next skips taken") << QList<int>{6, 7} << 5 << true << 8;
    QTest::newRow("next wraps from 119") << QList<int>{} << 119 << true << 0;
    QTest::newRow("next wraps and skips") << QList<int>{0, 1} << 119 << true << 2;
    QTest::newRow("previous wraps from 0") << QList<int>{} << 0 << false << 119;
    QTest::newRow("previous wraps and skips") << QList<int>{119, 118} << 0 << false << 117;
    QTest::newRow("previous skips taken") << QList<int>{3, 4} << 5 << false << 2;
}

void TestRulesStaff::pagingSkipsTakenAndWraps() {
    QFETCH(QList<int>, vergeben);
    QFETCH(int, start);
    QFETCH(bool, vorwaerts);
    QFETCH(int, pos);
    auto s = spiel();
    for (int i : vergeben) {
        s->Bewerber[i].Vergeben = true;
    }
    int p = start;
    // p goes in as the start and comes out as the applicant found; true says that there was one.
    QVERIFY(blaettereBewerber(*s, p, vorwaerts));
    QCOMPARE(p, pos);
}

void TestRulesStaff::hireCopiesTheApplicantAndMovesOn() {
    auto s = spiel();
    s->Bewerber[0].Vergeben = true;
    s->Bewerber[1].Vergeben = true;
    RecordingHost host;
    // With 0 and 1 taken, the move after the hire has to wrap and skip at once: 119, 0, 1, 2.
    int pos = 119;
    QVERIFY(anstellen(*s, pos, host));

    // A reference, so the checks below see the applicant as the hire left it, with its mark.
    const Angestellter& b = s->Bewerber[119];
    const Filiale& f = s->aktFiliale();
    QCOMPARE(f.AngestelltenAnzahl, int16_t(0));
    const Angestellter& a = f.Angestellte[0];
    QCOMPARE(a.Name, b.Name);
    QCOMPARE(a.Beruf, b.Beruf);
    QCOMPARE(a.Alter, b.Alter);
    QCOMPARE(a.Intelligenz, b.Intelligenz);
    QCOMPARE(a.Zuverlaessigkeit, b.Zuverlaessigkeit);
    QCOMPARE(a.Kochen, b.Kochen);
    QCOMPARE(a.Servieren, b.Servieren);
    QCOMPARE(a.Gehalt, b.Gehalt);
    // spiel() sets neither value on the applicant; a new employee starts with 50 in both.
    QCOMPARE(a.Zufriedenheit, int16_t(50));
    QCOMPARE(a.Motivation, int16_t(50));
    QVERIFY(!a.Vergeben);  // only the applicant is marked
    QVERIFY(b.Vergeben);
    QCOMPARE(host.meldungen, QStringList{QStringLiteral("Sie haben B119 angestellt!")});
    QCOMPARE(pos, 2);  // wrapped to the lowest available applicant
    QCOMPARE(s->geld(), 3000.0);
}

void TestRulesStaff::displayTextsAndBars() {
    auto s = spiel();
    Angestellter& b = s->Bewerber[7];
    b.Intelligenz = 99;
    // The bar is twice the value: 99 gives 198, and a Zuverlässigkeit of 6 + 7 = 13 gives 26.
    const BewerberAnzeige a = bewerberAnzeige(*s, 7);
    QVERIFY(!a.leer);
    QCOMPARE(a.name, QStringLiteral("B7"));
    QCOMPARE(a.alter, QStringLiteral("27 Jahre"));
    QCOMPARE(a.gehalt, QStringLiteral("Gehaltsforderung: 707 $"));
    QStringList zeilen;
    for (const WertZeile& z : a.werte) {
        zeilen << z.beschriftung + QLatin1Char('=') + z.wert + QLatin1Char('/') +
                      QString::number(z.breite);
    }
    QCOMPARE(zeilen, (QStringList{"Intelligenz=99/198", "Zuverlässigkeit=13/26", "Kochen=14/28",
                                  "Servieren=15/30"}));

    // The staff screen: its cover text while nobody works there.
    PersonalAnzeige p = personalAnzeige(*s, 0);
    QVERIFY(p.leer);
    QCOMPARE(p.hinweis, QStringLiteral("[Sie haben bisher noch keine Angestelleten]"));
    RecordingHost host;
    int pos = 7;
    QVERIFY(anstellen(*s, pos, host));
    Angestellter& m = s->aktFiliale().Angestellte[0];
    m.Zuverlaessigkeit = 250;  // only a damaged savegame holds such a value
    // p was filled before the hire, so it must be fetched again to show the new employee.
    p = personalAnzeige(*s, 0);
    QVERIFY(!p.leer);
    QCOMPARE(p.gehalt, QStringLiteral("Gehalt: 707 $"));
    QCOMPARE(p.links[2].beschriftung + p.links[2].wert, QStringLiteral("Motivation50"));
    QCOMPARE(p.rechts[1].beschriftung + p.rechts[1].wert, QStringLiteral("Zufriedenheit50"));
    // The text keeps the stored 250, while the bar, which would be 500, is cut to 200.
    QCOMPARE(p.rechts[2].wert, QStringLiteral("250"));
    QCOMPARE(p.rechts[2].breite, 200);  // never wider than the bar's frame

    // Once the pool is empty the market says so instead of showing a person.
    for (int i = 0; i <= 119; ++i) {
        s->Bewerber[i].Vergeben = true;
    }
    QVERIFY(bewerberAnzeige(*s, 0).leer);
    QVERIFY(!bewerberAnzeige(*s, 0).hinweis.isEmpty());
}

void TestRulesStaff::hiringInARowNeverShowsATakenApplicant() {
    auto s = spiel();
    RecordingHost host;
    int pos = 117;
    for (int i = 0; i < 5; ++i) {
        // From the second round on, this tests the position that the previous hire chose.
        QVERIFY(!s->Bewerber[pos].Vergeben);
        QVERIFY(anstellen(*s, pos, host));
    }
    // Hired 117, 118, 119, 0, 1; now at 2, and paging back skips all of them.
    QCOMPARE(pos, 2);
    // Staff are appended in the order of hiring, so slot 3 holds the fourth hire, after B117, B118
    // and B119.
    QCOMPARE(s->aktFiliale().Angestellte[3].Name, QStringLiteral("B0"));
    QVERIFY(blaettereBewerber(*s, pos, false));
    // Going back from 2 passes 1, 0, 119, 118 and 117, all hired, and stops at 116.
    QCOMPARE(pos, 116);
    QVERIFY(blaettereBewerber(*s, pos, true));
    QCOMPARE(pos, 2);
}

void TestRulesStaff::nobodyLeftStopsPagingAndHiring() {
    auto s = spiel();
    RecordingHost host;
    int pos = 0;
    // Hires 0 to 118 in turn, which leaves only 119. Even all 120 applicants fit into one branch,
    // so the limit of 200 does not interfere.
    for (int i = 0; i < 119; ++i) {
        QVERIFY(anstellen(*s, pos, host));
    }
    QVERIFY(bewerberVerfuegbar(*s));
    QCOMPARE(pos, 119);
    // The last hire finds nobody to move on to and stays where it is.
    QVERIFY(anstellen(*s, pos, host));
    QVERIFY(!bewerberVerfuegbar(*s));
    QCOMPARE(pos, 119);
    // With all 120 taken the search must end instead of circling, and leave pos alone.
    QVERIFY(!blaettereBewerber(*s, pos, true));
    QVERIFY(!blaettereBewerber(*s, pos, false));
    QCOMPARE(pos, 119);

    // Drops the messages of the 120 hires, so that the refusal is the only one counted.
    host.meldungen.clear();
    QVERIFY(!anstellen(*s, pos, host));
    QCOMPARE(host.meldungen.size(), 1);
    QVERIFY(host.meldungen.first().contains(QStringLiteral("keine Bewerber mehr")));
    QCOMPARE(s->aktFiliale().AngestelltenAnzahl, int16_t(119));
}

void TestRulesStaff::twoHundredFirstEmployeeIsRefused() {
    auto s = spiel();
    // The index of the last slot marks a full branch. The staff records stay unfilled, since the
    // count alone triggers the refusal.
    s->aktFiliale().AngestelltenAnzahl = kMaxAngestellte - 1;
    RecordingHost host;
    int pos = 4;
    QVERIFY(!anstellen(*s, pos, host));
    QCOMPARE(host.meldungen,
             QStringList{QStringLiteral(
                 "Sie können in einer Filiale höchstens 200 Angestellte beschäftigen!")});
    // A refused hire leaves the count, the applicant's mark and the position as they were.
    QCOMPARE(s->aktFiliale().AngestelltenAnzahl, int16_t(kMaxAngestellte - 1));
    QVERIFY(!s->Bewerber[4].Vergeben);
    QCOMPARE(pos, 4);
}

void TestRulesStaff::staffPaging_data() {
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("vorwaerts");
    QTest::addColumn<int>("pos");
    QTest::newRow("next") << 3 << 0 << true << 1;
    QTest::newRow("next wraps") << 3 << 2 << true << 0;
    QTest::newRow("previous") << 3 << 2 << false << 1;
    // Staff paging does not skip marked records: stelleEin sets Vergeben on M2, and this row still
    // lands on it.
    QTest::newRow("previous wraps") << 3 << 0 << false << 2;
    // The step from 0 goes past the last index, also 0, and wraps back to the same person.
    QTest::newRow("one employee") << 1 << 0 << true << 0;
}

void TestRulesStaff::staffPaging() {
    QFETCH(int, anzahl);
    QFETCH(int, start);
    QFETCH(bool, vorwaerts);
    QFETCH(int, pos);
    auto s = spiel();
    stelleEin(*s, anzahl);
    int p = start;
    blaetterePersonal(*s, p, vorwaerts);
    QCOMPARE(p, pos);
}

void TestRulesStaff::firingKeepsTheOrder() {
    auto s = spiel();
    stelleEin(*s, 4);
    // A position left over from a branch with more staff falls back to 0.
    int pos = 9;
    QVERIFY(personalAnzeigen(*s, pos));
    QCOMPARE(pos, 0);

    RecordingHost host;
    QString ersterBeiMeldung;
    // Runs inside entlassen, when the message is shown, and captures by reference; s and
    // ersterBeiMeldung are both alive for that call.
    host.beiMeldung = [&](const QString&) {
        ersterBeiMeldung = s->aktFiliale().Angestellte[0].Name;
    };
    pos = 1;
    QVERIFY(entlassen(*s, pos, host));

    QCOMPARE(host.meldungen, QStringList{QStringLiteral("Sie haben M1 gefeuert.")});
    QCOMPARE(ersterBeiMeldung, QStringLiteral("M0"));
    const Filiale& f = s->aktFiliale();
    // The index drops from 3 to 2: M2 and M3 each move up one slot and close the gap that M1 left.
    QCOMPARE(f.AngestelltenAnzahl, int16_t(2));
    QCOMPARE(f.Angestellte[0].Name, QStringLiteral("M0"));
    QCOMPARE(f.Angestellte[1].Name, QStringLiteral("M2"));
    QCOMPARE(f.Angestellte[1].Gehalt, 1002);
    QCOMPARE(f.Angestellte[1].Kochen, int16_t(12));
    QVERIFY(f.Angestellte[1].Vergeben);  // every field moves, Vergeben too
    QCOMPARE(f.Angestellte[2].Name, QStringLiteral("M3"));
    QVERIFY(!f.Angestellte[2].Vergeben);
    // After a firing the view goes back to the first employee instead of staying at 1.
    QCOMPARE(pos, 0);
    QCOMPARE(s->geld(), 3000.0);
}

void TestRulesStaff::firingTheOnlyEmployeeShowsTheCover() {
    auto s = spiel();
    int pos = 0;
    QVERIFY(!personalAnzeigen(*s, pos));  // a new branch shows the cover panel
    stelleEin(*s, 1);
    QVERIFY(personalAnzeigen(*s, pos));
    RecordingHost host;
    // False does not mean failure here: the employee is gone. The result says whether anyone is
    // left to show, which is why firing one of four returns true.
    QVERIFY(!entlassen(*s, pos, host));
    QCOMPARE(s->aktFiliale().AngestelltenAnzahl, int16_t(-1));
    QVERIFY(!personalAnzeigen(*s, pos));
    // Behind the cover nobody can be fired.
    QVERIFY(!entlassen(*s, pos, host));
    // The one message belongs to the first firing; the second call reports nothing.
    QCOMPARE(host.meldungen.size(), 1);
}

// Runs the test slots without a GUI application, so no display is needed. A slot with a matching
// _data slot runs once per row.
QTEST_GUILESS_MAIN(TestRulesStaff)
#include "test_rules_staff.moc"
