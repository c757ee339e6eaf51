// Cheat entry: the nine codes, exact matching and the penalty code.
#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/rules_cheats.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace gastrolux;
using gastrolux::test::RecordingHost;

namespace {

/// Two branches, the second one current with 700 customers; applicant 0 is an
/// ordinary applicant with skills of 50.
std::unique_ptr<GameState> spiel(double geld) {
    auto s = makeGameState();
    s->setGeld(geld);
    // FilialenAnzahl is the highest branch index, not the count: 1 stands for the branches 0 and
    // 1.
    s->FilialenAnzahl = 1;
    s->AktFiliale = 1;
    // A number different from the current branch's, so a code that changes the wrong branch is
    // noticed.
    s->Filialen[0].Kunden = 650;
    s->Filialen[1].Kunden = 700;
    Angestellter& b = s->Bewerber[0];
    b.Name = QStringLiteral("Anna Alt");
    b.Intelligenz = b.Zuverlaessigkeit = b.Kochen = b.Servieren = 50;
    return s;
}

// Expected for each row of strafe, also where no money is taken.
const QString kStrafe =
    QStringLiteral("Das war ein Fehler! Der Cheat ist doch zu leicht. 5000 $ Strafe!");

}  // namespace

// The codes come in three groups: those that act first and then report, the penalty, which reports
// first and then acts, and input that matches no code and must leave no trace. The hook on the
// host's message tells the first two orders apart.
class TestRulesCheats : public QObject {
    Q_OBJECT

private slots:
    void codes_data();
    void codes();
    void gruss();
    void andereEingabenTunNichts_data();
    void andereEingabenTunNichts();
    void strafe_data();
    void strafe();
    void verdoppelnUeber32767();
};

void TestRulesCheats::codes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<double>("geld");
    QTest::addColumn<int>("kunden");      // of the current branch
    QTest::addColumn<QString>("name");    // of applicant 0
    QTest::addColumn<int>("faehigkeit");  // each of applicant 0's four skills

    // Only the name changes; the skills stay at 50, unlike with Zwirbler below.
    QTest::newRow("Knorzel") << "Crown our noble pot-washer!!" << 6000.0
                             << "Sie kennen wohl Knorzel, oder?" << 6000.0 << 700 << "Knorzel"
                             << 50;
    QTest::newRow("100000") << "Show me a vault full of ducats!!" << 6000.0
                            << "Sie haben mehr Geld!" << 106000.0 << 700 << "Anna Alt" << 50;
    // The amount is added to the cash and the cents stay: 12.5 + 10000 = 10012.5.
    QTest::newRow("10000") << "Pay up, old chum!" << 12.5 << "Sie haben mehr Geld!" << 10012.5
                           << 700 << "Anna Alt" << 50;
    // An odd amount shows that the half is not cut to whole dollars: 6001 / 2 = 3000.5.
    QTest::newRow("Hälfte") << "Trim my purse" << 6001.0 << "Sie haben nur noch die Hälfte an Geld!"
                            << 3000.5 << 700 << "Anna Alt" << 50;
    // The halving ignores the sign, so a debt of 900 shrinks to 450 and the player gains by it.
    QTest::newRow("Hälfte im Minus")
        << "Trim my purse" << -900.0 << "Sie haben nur noch die Hälfte an Geld!" << -450.0 << 700
        << "Anna Alt" << 50;
    // This code replaces the name and also sets all four skills to 1.
    QTest::newRow("Zwirbler") << "Long live our grand old cook!" << 6000.0
                              << "Sie kennen wohl Zwirbi, oder?" << 6000.0 << 700 << "Zwirbler"
                              << 1;
    QTest::newRow("doppelte Kunden") << "Fill all the seats" << 6000.0 << "Sie haben mehr Gäste!"
                                     << 6000.0 << 1400 << "Anna Alt" << 50;
    // The number is set, not added: 700 customers become 4000, not 4700.
    QTest::newRow("4000 Kunden") << "Pack every table from dawn to dusk!" << 6000.0
                                 << "Die Kundenzahl erhöht sich auf ca. 4000 pro Monat!" << 6000.0
                                 << 4000 << "Anna Alt" << 50;
}

void TestRulesCheats::codes() {
    QFETCH(QString, code);
    QFETCH(double, start);
    QFETCH(QString, meldung);
    QFETCH(double, geld);
    QFETCH(int, kunden);
    QFETCH(QString, name);
    QFETCH(int, faehigkeit);

    auto s = spiel(start);
    RecordingHost host;
    // The effect comes first: the message tells of what has happened.
    double geldBeiMeldung = 0;
    int kundenBeiMeldung = 0;
    QString nameBeiMeldung;
    // Takes a snapshot during the message; if the effect came later, these values would still be
    // the old ones.
    host.beiMeldung = [&](const QString&) {
        geldBeiMeldung = s->geld();
        kundenBeiMeldung = s->Filialen[1].Kunden;
        nameBeiMeldung = s->Bewerber[0].Name;
    };
    // These codes all return true. The result is not a plain sign of a known code, though: the
    // penalty code can return false as well.
    QVERIFY(cheatAusfuehren(*s, code, host));
    QCOMPARE(host.meldungen, QStringList{meldung});
    QCOMPARE(geldBeiMeldung, geld);
    QCOMPARE(kundenBeiMeldung, kunden);
    QCOMPARE(nameBeiMeldung, name);
    QCOMPARE(s->geld(), geld);
    QCOMPARE(int(s->Filialen[1].Kunden), kunden);
    // The customer codes apply to the current branch only; branch 0 must keep its 650.
    QCOMPARE(int(s->Filialen[0].Kunden), 650);
    const Angestellter& b = s->Bewerber[0];
    QCOMPARE(b.Name, name);
    QCOMPARE(int(b.Intelligenz), faehigkeit);
    QCOMPARE(int(b.Zuverlaessigkeit), faehigkeit);
    QCOMPARE(int(b.Kochen), faehigkeit);
    QCOMPARE(int(b.Servieren), faehigkeit);
}

void TestRulesCheats::gruss() {
    auto s = spiel(6000);
    RecordingHost host;
    QVERIFY(cheatAusfuehren(*s, QStringLiteral("hello from the lab"), host));
    // Checked before the index below: a failed QCOMPARE leaves the function, so an empty list is
    // never accessed.
    QCOMPARE(host.meldungen.size(), 1);
    QVERIFY(host.meldungen[0].contains(QStringLiteral("web site")));
    QCOMPARE(s->geld(), 6000.0);
}

// Each row except the empty one is a near miss of a real code, differing by a space, by case or by
// one missing character. Trimming the input or ignoring case would make rows match that must not.
void TestRulesCheats::andereEingabenTunNichts_data() {
    QTest::addColumn<QString>("eingabe");
    QTest::newRow("Leerzeichen hinten") << "Pay up, old chum! ";
    QTest::newRow("Leerzeichen vorne") << " Trim my purse";
    QTest::newRow("klein geschrieben") << "fill all the seats";
    QTest::newRow("Strafe klein") << "moos";
    QTest::newRow("Teil eines Codes") << "Show me a vault full of ducats!";
    QTest::newRow("leer") << "";
}

void TestRulesCheats::andereEingabenTunNichts() {
    QFETCH(QString, eingabe);
    auto s = spiel(6000);
    RecordingHost host;
    QVERIFY(!cheatAusfuehren(*s, eingabe, host));
    // The log must be empty, so a wrong entry gets no answer at all, not even an error message.
    QVERIFY(host.log.isEmpty());
    QCOMPARE(s->geld(), 6000.0);
    QCOMPARE(int(s->Filialen[1].Kunden), 700);
    QCOMPARE(s->Bewerber[0].Name, QStringLiteral("Anna Alt"));
}

void TestRulesCheats::strafe_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("danach");
    QTest::addColumn<bool>("schliesst");
    // Less than the 5000 $ penalty: the money stops at 0 instead of going to -2000, and the result
    // is true.
    QTest::newRow("3000 -> 0, schließt") << 3000.0 << 0.0 << true;
    QTest::newRow("8000 -> 3000, bleibt offen") << 8000.0 << 3000.0 << false;
    // The money ends at 0 here too, but the penalty was paid in full, so the result is false. What
    // counts is whether the starting money covers the 5000, not whether anything is left.
    QTest::newRow("genau 5000 -> 0, bleibt offen") << 5000.0 << 0.0 << false;
    // Sound behaviour: a penalty never raises the money of a player in debt.
    QTest::newRow("Schulden bleiben") << -500.0 << -500.0 << true;
}

void TestRulesCheats::strafe() {
    QFETCH(double, start);
    QFETCH(double, danach);
    QFETCH(bool, schliesst);
    auto s = spiel(start);
    RecordingHost host;
    // Starts at 1, which no row uses as starting money, so the comparison fails if the hook is
    // never called.
    double geldBeiMeldung = 1;
    host.beiMeldung = [&](const QString&) { geldBeiMeldung = s->geld(); };
    QCOMPARE(cheatAusfuehren(*s, QStringLiteral("Moos"), host), schliesst);
    QCOMPARE(host.meldungen, QStringList{kStrafe});
    QCOMPARE(geldBeiMeldung, start);  // the message comes before the penalty
    QCOMPARE(s->geld(), danach);
}

void TestRulesCheats::verdoppelnUeber32767() {
    auto s = spiel(6000);
    // The largest number that can still be doubled within 16 bits: 2 * 16383 = 32766, and the
    // limit is 32767.
    s->Filialen[1].Kunden = 16383;
    RecordingHost host;
    QVERIFY(cheatAusfuehren(*s, QStringLiteral("Fill all the seats"), host));
    QCOMPARE(int(s->Filialen[1].Kunden), 32766);

    // One more would give 32768. The doubling is then refused, not capped: the number stays,
    // another message appears, and the result is still true.
    s->Filialen[1].Kunden = 16384;
    // Drops the message of the first doubling, so the list compared below holds the refusal alone.
    host.meldungen.clear();
    QVERIFY(cheatAusfuehren(*s, QStringLiteral("Fill all the seats"), host));
    QCOMPARE(int(s->Filialen[1].Kunden), 16384);
    QCOMPARE(host.meldungen,
             QStringList{QStringLiteral("Mehr Gäste passen nicht in diese Filiale!")});
}

QTEST_GUILESS_MAIN(TestRulesCheats)
#include "test_rules_cheats.moc"
