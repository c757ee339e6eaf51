// Tests of the warehouse assignment: the screen's rows, storing a choice, the
// bonus beyond 14 warehouses and who reads the assignment.
#include "gastrolux/model/rules_warehouse.h"

#include "support/testsupport.h"

#include <QtTest>

using namespace gastrolux;
using gastrolux::test::RecordingHost;

namespace {

/// Three branches "A", "B", "C" and `lager` unassigned warehouses "L0", "L1", ...
std::unique_ptr<GameState> spiel(int lager) {
    auto s = makeGameState();
    s->FilialenAnzahl = 2;
    s->Filialen[0].Name = QStringLiteral("A");
    s->Filialen[1].Name = QStringLiteral("B");
    s->Filialen[2].Name = QStringLiteral("C");
    s->LagerAnzahl = static_cast<int16_t>(lager - 1);
    for (int i = 0; i < kMaxLager; ++i) {
        s->Lagerhaeuser[i].FilialeNr = -1;
        s->Lagerhaeuser[i].Name = QStringLiteral("L%1").arg(i);
    }
    s->setGeld(1000);
    return s;
}

std::vector<int> auswahlDer(const LagerUebersicht& u) {
    std::vector<int> a;
    for (const LagerZeile& z : u.zeilen) {
        a.push_back(z.auswahl);
    }
    return a;
}

}  // namespace

class TestRulesWarehouse : public QObject {
    Q_OBJECT

private slots:
    void noWarehouseShowsOnlyTheNotice();
    void rowsListBranchesAndSelectTheAssignment();
    void choosingStoresEveryListedRow();
    void moreThanFourteenWarehousesPayTheBonus_data();
    void moreThanFourteenWarehousesPayTheBonus();
    void assignmentOutsideTheListIsKept();
};

void TestRulesWarehouse::noWarehouseShowsOnlyTheNotice() {
    auto s = spiel(0);
    const LagerUebersicht u = lagerUebersicht(*s);
    QVERIFY(u.hinweisSichtbar);
    QVERIFY(u.zeilen.empty());
    QVERIFY(!hatLager(*s, 0));
}

void TestRulesWarehouse::rowsListBranchesAndSelectTheAssignment() {
    auto s = spiel(2);
    s->Lagerhaeuser[1].FilialeNr = 2;
    const LagerUebersicht u = lagerUebersicht(*s);
    QVERIFY(!u.hinweisSichtbar);
    QCOMPARE(u.zeilen.size(), size_t(2));
    QCOMPARE(u.zeilen[0].name, QStringLiteral("L0"));
    QCOMPARE(u.zeilen[0].eintraege,
             (QStringList{QStringLiteral("[nicht ausgewählt]"), "A", "B", "C"}));
    QCOMPARE(u.zeilen[0].auswahl, 0);  // a new warehouse is unassigned
    QCOMPARE(u.zeilen[1].auswahl, 3);

    // Choosing what the rows already show changes nothing and pays nothing.
    RecordingHost host;
    waehleLagerFiliale(*s, auswahlDer(u), host);
    QCOMPARE(s->Lagerhaeuser[0].FilialeNr, int16_t(-1));
    QCOMPARE(s->Lagerhaeuser[1].FilialeNr, int16_t(2));
    QVERIFY(host.meldungen.isEmpty());
    QCOMPARE(s->geld(), 1000.0);
}

void TestRulesWarehouse::choosingStoresEveryListedRow() {
    auto s = spiel(3);
    s->Lagerhaeuser[2].FilialeNr = 0;
    RecordingHost host;
    // Entry 2 is the second branch; two warehouses may serve the same branch.
    waehleLagerFiliale(*s, {2, 2, 0}, host);
    QCOMPARE(s->Lagerhaeuser[0].FilialeNr, int16_t(1));
    QCOMPARE(s->Lagerhaeuser[1].FilialeNr, int16_t(1));
    QCOMPARE(s->Lagerhaeuser[2].FilialeNr, int16_t(-1));
    QVERIFY(host.meldungen.isEmpty());
    QCOMPARE(s->geld(), 1000.0);

    QVERIFY(hatLager(*s, 1));
    QCOMPARE(lagerDerFiliale(*s, 1), std::optional<int>(0));
    QVERIFY(!hatLager(*s, 0));
    QVERIFY(!hatLager(*s, -1));  // unassigned warehouses belong to no branch
}

void TestRulesWarehouse::moreThanFourteenWarehousesPayTheBonus_data() {
    QTest::addColumn<int>("lager");
    QTest::addColumn<bool>("bonus");
    QTest::newRow("14 warehouses") << 14 << false;
    QTest::newRow("15 warehouses") << 15 << true;
    QTest::newRow("100 warehouses") << 100 << true;
}

void TestRulesWarehouse::moreThanFourteenWarehousesPayTheBonus() {
    QFETCH(int, lager);
    QFETCH(bool, bonus);
    auto s = spiel(lager);
    s->Lagerhaeuser[14].FilialeNr = 2;
    const LagerUebersicht u = lagerUebersicht(*s);
    QCOMPARE(u.zeilen.size(), size_t(14));
    RecordingHost host;
    std::vector<int> auswahl(14, 1);
    waehleLagerFiliale(*s, auswahl, host);
    for (int i = 0; i < 14; ++i) {
        QCOMPARE(s->Lagerhaeuser[i].FilialeNr, int16_t(0));
    }
    QCOMPARE(s->Lagerhaeuser[14].FilialeNr, int16_t(2));  // beyond the rows: untouched
    if (bonus) {
        QCOMPARE(host.meldungen,
                 QStringList{QStringLiteral(
                     "System: Sie haben die maximale Anzahl Lager erreicht. Sie sind ein echter "
                     "Gastrolux! 5000$ Extrabelohnung!")});
        QCOMPARE(s->geld(), 6000.0);
    } else {
        QVERIFY(host.meldungen.isEmpty());
        QCOMPARE(s->geld(), 1000.0);
    }
}

void TestRulesWarehouse::assignmentOutsideTheListIsKept() {
    // A damaged savegame may name a branch that does not exist; the row then
    // selects nothing and a choice elsewhere must not wipe it.
    auto s = spiel(2);
    s->Lagerhaeuser[0].FilialeNr = 7;
    const LagerUebersicht u = lagerUebersicht(*s);
    QCOMPARE(u.zeilen[0].auswahl, -1);
    RecordingHost host;
    std::vector<int> auswahl = auswahlDer(u);
    auswahl[1] = 1;
    waehleLagerFiliale(*s, auswahl, host);
    QCOMPARE(s->Lagerhaeuser[0].FilialeNr, int16_t(7));
    QCOMPARE(s->Lagerhaeuser[1].FilialeNr, int16_t(0));
}

QTEST_GUILESS_MAIN(TestRulesWarehouse)
#include "test_rules_warehouse.moc"
