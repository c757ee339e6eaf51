// Advertising campaigns: outcome draw, cost, customer gains and refusals.
#include "gastrolux/model/catalogues.h"
#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/rules_advertising.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace gastrolux;
using gastrolux::test::RecordingHost;
using gastrolux::test::ScriptedRandom;

namespace {

/// A game with the advertising catalogue and `filialen` branches of 650 customers.
std::unique_ptr<GameState> spiel(int filialen, double geld = 6000) {
    auto s = makeGameState();
    schreibeWerbearten(*s);
    // The field holds the index of the last branch, not the number of branches: three branches are
    // stored as 2.
    s->FilialenAnzahl = static_cast<int16_t>(filialen - 1);
    // All slots are filled, not only those in use, so that a change behind the last branch can be
    // noticed.
    for (int i = 0; i < kMaxFilialen; ++i) {
        s->Filialen[i].Kunden = 650;
        s->Filialen[i].Name = QStringLiteral("Filiale Nr. %1").arg(i + 1);
    }
    s->setGeld(geld);
    return s;
}

const QString kGross = QStringLiteral("Die Werbekampagne lief großartig an.");
const QString kGut = QStringLiteral("Die Werbekampagne lief gut an.");
const QString kSchlecht = QStringLiteral("Die Werbekampagne kam bei den Leuten nicht so gut an.");

}  // namespace

// Each test builds a fresh game with spiel, fixes the random draw through ScriptedRandom and lets
// RecordingHost collect the messages. The tests then compare the messages, money, counters and
// customers after starteWerbekampagne, for campaigns that run as well as for refused ones.
class TestRulesAdvertising : public QObject {
    Q_OBJECT

private slots:
    void kampagne_data();
    void kampagne();
    void meldungVorDemGeld();
    void ohneGeldGehtEsInsMinus();
    void verweigerungAendertNichts_data();
    void verweigerungAendertNichts();
    void kundenUeber32767BleibenStehen();
    void texte();
};

void TestRulesAdvertising::kampagne_data() {
    QTest::addColumn<int>("filialen");
    QTest::addColumn<int>("werbeart");
    QTest::addColumn<int>("r");     // Int(Rnd * 10)
    QTest::addColumn<int>("ziel");  // branch index, -1 = all branches
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QList<int>>("kunden");

    // For all branches the gain is a total that is shared out. Three branches get 20 each from 60,
    // and in the row after next four get 10 each from 40. The draws 0 and 2 count as great, 3 to 6
    // as good, 7 to 9 as poor.
    QTest::newRow("3 Filialen, Handzettel großartig")
        << 3 << 0 << 2 << -1 << kGross << QList<int>{670, 670, 670};
    QTest::newRow("2 Filialen, Handzettel gut")
        << 2 << 0 << 3 << -1 << kGut << QList<int>{675, 675};
    QTest::newRow("4 Filialen, Handzettel schlecht")
        << 4 << 0 << 7 << -1 << kSchlecht << QList<int>{660, 660, 660, 660};
    // With a single target the whole gain of 64 goes to that branch, and the other two stay at
    // 650.
    QTest::newRow("eine Filiale, Essensgutscheine schlecht")
        << 3 << 1 << 9 << 1 << kSchlecht << QList<int>{650, 714, 650};
    QTest::newRow("eine Filiale, Mega schlecht")
        << 1 << 7 << 8 << 0 << kSchlecht << QList<int>{858};
    QTest::newRow("gut bis r = 6") << 1 << 2 << 6 << -1 << kGut << QList<int>{760};
    // 650 + 12.5 and 650 + 7.5: halves go to the even neighbour.
    QTest::newRow("halb abwärts gerundet")
        << 4 << 0 << 4 << -1 << kGut << QList<int>{662, 662, 662, 662};
    QTest::newRow("halb aufwärts gerundet")
        << 8 << 0 << 0 << -1 << kGross << QList<int>{658, 658, 658, 658, 658, 658, 658, 658};
    QTest::newRow("Bruchteil gerundet") << 3 << 1 << 5 << -1 << kGut << QList<int>{677, 677, 677};
}

void TestRulesAdvertising::kampagne() {
    QFETCH(int, filialen);
    QFETCH(int, werbeart);
    QFETCH(int, r);
    QFETCH(int, ziel);
    QFETCH(QString, meldung);
    QFETCH(QList<int>, kunden);

    auto s = spiel(filialen);
    // Starting above zero shows that the campaign adds to both counters and does not overwrite
    // them.
    s->WerbeVersuche = 4;
    s->WerbeAusgaben = 7000;
    RecordingHost host;
    // The scripted number is chosen so that Int(Rnd * 10) gives exactly r, which decides the
    // outcome.
    ScriptedRandom rnd{ScriptedRandom::fuer(r, 10)};
    WerbeAuswahl auswahl;
    auswahl.werbeart = werbeart;
    // A negative ziel in the table means all branches. The -1 is still passed on as filiale in the
    // next line and must not matter then.
    auswahl.ziel = ziel < 0 ? WerbeZiel::AlleFilialen : WerbeZiel::EineFiliale;
    auswahl.filiale = ziel;

    QVERIFY(starteWerbekampagne(*s, auswahl, rnd, host));

    QCOMPARE(host.meldungen, QStringList{meldung});
    QCOMPARE(rnd.gezogen(), 1);
    const int kosten = s->Werbearten[werbeart].Kosten;
    // The price comes from the catalogue and may exceed the money at hand: kind 7 costs 15000,
    // which leaves -9000.
    QCOMPARE(s->geld(), 6000.0 - kosten);
    QCOMPARE(s->WerbeVersuche, 5);
    QCOMPARE(s->WerbeAusgaben, 7000 + kosten);
    for (int i = 0; i < filialen; ++i) {
        QCOMPARE(int(s->Filialen[i].Kunden), kunden[i]);
    }
    // A slot beyond the last branch is never touched.
    QCOMPARE(int(s->Filialen[filialen].Kunden), 650);
}

void TestRulesAdvertising::meldungVorDemGeld() {
    auto s = spiel(1);
    RecordingHost host;
    // Both values start at 0, so the comparisons below also fail if the message never arrives.
    double geldBeiMeldung = 0;
    int kundenBeiMeldung = 0;
    // The callback runs in the middle of starteWerbekampagne and notes the state at that moment.
    // The message has to appear while money and customers are still unchanged; the cost of 3000
    // shows only after the return.
    host.beiMeldung = [&](const QString&) {
        geldBeiMeldung = s->geld();
        kundenBeiMeldung = s->Filialen[0].Kunden;
    };
    ScriptedRandom rnd{ScriptedRandom::fuer(0, 10)};
    WerbeAuswahl auswahl;
    auswahl.werbeart = 3;
    QVERIFY(starteWerbekampagne(*s, auswahl, rnd, host));
    QCOMPARE(geldBeiMeldung, 6000.0);
    QCOMPARE(kundenBeiMeldung, 650);
    QCOMPARE(s->geld(), 3000.0);
}

// Lack of money does not stop a campaign: 100 less the cost of 500 gives -400, and a second run
// from there gives -900.
void TestRulesAdvertising::ohneGeldGehtEsInsMinus() {
    auto s = spiel(1, 100);
    RecordingHost host;
    ScriptedRandom rnd{ScriptedRandom::fuer(5, 10)};
    WerbeAuswahl auswahl;
    auswahl.werbeart = 0;
    QVERIFY(starteWerbekampagne(*s, auswahl, rnd, host));
    QCOMPARE(s->geld(), -400.0);
    QCOMPARE(s->geldText(), QStringLiteral("-400"));
    QCOMPARE(werbeVersucheText(*s), QStringLiteral("Bisherige Werbeversuche: 1"));
    QCOMPARE(werbeAusgabenText(*s), QStringLiteral("Bisherige Werbeausgaben: 500 $"));

    // The kind stays selected, so the same campaign runs again at once.
    rnd.push(ScriptedRandom::fuer(5, 10));
    QVERIFY(starteWerbekampagne(*s, auswahl, rnd, host));
    QCOMPARE(s->geld(), -900.0);
    QCOMPARE(werbeVersucheText(*s), QStringLiteral("Bisherige Werbeversuche: 2"));
    QCOMPARE(werbeAusgabenText(*s), QStringLiteral("Bisherige Werbeausgaben: 1000 $"));
}

void TestRulesAdvertising::verweigerungAendertNichts_data() {
    QTest::addColumn<int>("werbeart");
    QTest::addColumn<int>("ziel");  // -2 = all branches, otherwise the selected row
    QTest::addColumn<QString>("meldung");

    const QString keineFiliale = QStringLiteral(
        "Wenn Sie für eine bestimmte Filiale werben wollen, müssen Sie eine Filiale wählen");
    const QString keineArt =
        QStringLiteral("Sie müssen wählen welche Art von Werbung Sie betreiben wollen.");
    QTest::newRow("eine Filiale, keine gewählt") << 0 << -1 << keineFiliale;
    // The branch test comes first even when no kind is chosen either.
    QTest::newRow("weder Filiale noch Art") << -1 << -1 << keineFiliale;
    // With two branches the valid rows are 0 and 1, so 2 is the first one out of range and is
    // treated like no selection.
    QTest::newRow("gewählte Zeile hinter der letzten Filiale") << 0 << 2 << keineFiliale;
    QTest::newRow("keine Art, alle Filialen") << -1 << -2 << keineArt;
    QTest::newRow("keine Art, eine Filiale") << -1 << 1 << keineArt;
}

void TestRulesAdvertising::verweigerungAendertNichts() {
    QFETCH(int, werbeart);
    QFETCH(int, ziel);
    QFETCH(QString, meldung);

    auto s = spiel(2);
    RecordingHost host;
    // A number is on offer although none may be used. That gezogen() stays at 0 shows the refusal
    // comes before the draw.
    ScriptedRandom rnd{0.1f};
    WerbeAuswahl auswahl;
    auswahl.werbeart = werbeart;
    auswahl.ziel = ziel == -2 ? WerbeZiel::AlleFilialen : WerbeZiel::EineFiliale;
    // -2 exists only in the table. The selection itself gets -1 as its row when all branches are
    // meant.
    auswahl.filiale = ziel == -2 ? -1 : ziel;

    QVERIFY(!starteWerbekampagne(*s, auswahl, rnd, host));
    QCOMPARE(host.meldungen, QStringList{meldung});
    QCOMPARE(rnd.gezogen(), 0);
    QCOMPARE(s->geld(), 6000.0);
    QCOMPARE(s->WerbeVersuche, 0);
    QCOMPARE(s->WerbeAusgaben, 0);
    QCOMPARE(int(s->Filialen[0].Kunden), 650);
    QCOMPARE(int(s->Filialen[1].Kunden), 650);
}

void TestRulesAdvertising::kundenUeber32767BleibenStehen() {
    auto s = spiel(2);
    // The gain of 48 would lead to 32788, past the 16-bit limit of 32767. The count then keeps its
    // old value and is not cut to the limit, while the second branch still rises from 650 to 698.
    s->Filialen[0].Kunden = 32740;
    RecordingHost host;
    ScriptedRandom rnd{ScriptedRandom::fuer(0, 10)};
    WerbeAuswahl auswahl;
    auswahl.werbeart = 1;  // 96 great, 48 each
    QVERIFY(starteWerbekampagne(*s, auswahl, rnd, host));
    QCOMPARE(int(s->Filialen[0].Kunden), 32740);
    QCOMPARE(int(s->Filialen[1].Kunden), 698);
    // The campaign is paid for and counted in full even though one branch gained nothing.
    QCOMPARE(s->geld(), 5000.0);
    QCOMPARE(s->WerbeVersuche, 1);
}

void TestRulesAdvertising::texte() {
    auto s = spiel(2);
    QCOMPARE(werbeLabelText(*s, 0), QStringLiteral("Handzettel, Kosten: 500 $"));
    QCOMPARE(werbeLabelText(*s, 7), QStringLiteral("Mega Werbekampagne, Kosten: 15000 $"));
    // The list ends with the last branch in use, although spiel gives names to all slots.
    QCOMPARE(werbeFilialListe(*s),
             (QStringList{QStringLiteral("Filiale Nr. 1"), QStringLiteral("Filiale Nr. 2")}));
    QCOMPARE(werbeVersucheText(*s), QStringLiteral("Bisherige Werbeversuche: 0"));
    QCOMPARE(werbeAusgabenText(*s), QStringLiteral("Bisherige Werbeausgaben: 0 $"));
}

// Builds a main without a GUI application. The moc output is included after it, since the class
// with Q_OBJECT lives in this source file.
QTEST_GUILESS_MAIN(TestRulesAdvertising)
#include "test_rules_advertising.moc"
