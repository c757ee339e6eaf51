// The warehouse assignment played through its lists: the notice without a
// warehouse, a new warehouse unassigned, assigning and reassigning (several to
// one branch), a row without a selection, and the bonus beyond 14 warehouses.
#include "gastrolux/screens/common/picturearea.h"
#include "gastrolux/screens/overview/overviewscreen.h"
#include "gastrolux/screens/warehouses/warehousescreen.h"
#include "screens/business/englishcheck.h"
#include "screens/businesstest.h"

#include <QComboBox>
#include <QLabel>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

struct Lagerzuteilung {
    LaufendesSpiel spiel;
    WarehouseScreen* seite = nullptr;

    explicit Lagerzuteilung(int lager = 0) {
        ohneTage(spiel);
        eroeffneFiliale(spiel, QStringLiteral("Trattoria Luna"));
        eroeffneFiliale(spiel, QStringLiteral("Zur Post"), 900, 30000, 4);
        eroeffneFiliale(spiel, QStringLiteral("Bella Napoli"), 700, 25000, 5);
        for (int i = 0; i < lager; ++i) {
            Lager& l = spiel.s->Lagerhaeuser[++spiel.s->LagerAnzahl];
            l.Name = QStringLiteral("Lager %1").arg(i + 1);
            l.HausNr = static_cast<int16_t>(10 + i);
            l.FilialeNr = -1;
        }
        spiel.w->menuKlick(static_cast<int>(MenuEintrag::Lager));
        seite = test::seite<WarehouseScreen>(spiel, Ansicht::Lagerzuteilung);
    }
    /// The player picks entry `e` in row `i`'s list.
    void waehle(int i, int e) {
        QComboBox* l = seite->liste(i);
        l->setCurrentIndex(e);
        emit l->activated(e);
    }
    int filialeNr(int i) const { return spiel.s->Lagerhaeuser[i].FilialeNr; }
};

}  // namespace

class TestWarehouses : public QObject {
    Q_OBJECT

private slots:
    void ohneLagerNurHinweis();
    void zuteilenUndUmteilen();
    void zeileOhneAuswahl();
    void mehrAls14Lager();
    void aufEnglisch();
};

void TestWarehouses::ohneLagerNurHinweis() {
    Lagerzuteilung z;
    QVERIFY(z.seite->isVisible());
    QCOMPARE(z.seite->ui().Ueberschrift->text(), QStringLiteral("Gemietete/gekaufte Lager:"));
    QVERIFY(z.seite->ui().Hinweis->isVisible());
    QCOMPARE(z.seite->ui().Hinweis->text(),
             QStringLiteral("Sie haben bisher noch kein Lager gemietet oder gekauft!"));
    for (int i = 0; i < 14; ++i) {
        QVERIFY(z.seite->liste(i)->isHidden());
        QVERIFY(z.seite->name(i)->text().isEmpty());
    }
    foto(*z.spiel.w, QStringLiteral("lager-leer"));
}

void TestWarehouses::zuteilenUndUmteilen() {
    Lagerzuteilung z(3);
    QVERIFY(z.seite->ui().Hinweis->isHidden());
    QCOMPARE(z.seite->name(0)->text(), QStringLiteral("Lager 1"));
    QCOMPARE(z.seite->name(0)->pos(), QPoint(20, 30));
    QCOMPARE(z.seite->liste(2)->pos(), QPoint(200, 29 + 44));
    QVERIFY(z.seite->liste(2)->isVisible());
    QVERIFY(z.seite->liste(3)->isHidden());
    QComboBox* l = z.seite->liste(0);
    QCOMPARE(l->count(), 4);
    QCOMPARE(l->itemText(0), QStringLiteral("[nicht ausgewählt]"));
    QCOMPARE(l->itemText(2), QStringLiteral("Zur Post"));
    QCOMPARE(l->currentIndex(), 0);

    // Warehouse 0 to the second branch, then warehouse 2 to the same one.
    z.waehle(0, 2);
    QCOMPARE(z.filialeNr(0), 1);
    z.waehle(2, 2);
    QCOMPARE(z.filialeNr(2), 1);
    QCOMPARE(z.filialeNr(1), -1);
    QVERIFY(z.spiel.meldungen().isEmpty());
    foto(*z.spiel.w, QStringLiteral("lager-zugeteilt"));

    // The overview of the second branch names the last of the two.
    z.spiel.s->AktFiliale = 1;
    z.spiel.w->menuKlick(static_cast<int>(MenuEintrag::Filialenuebersicht));
    auto* uebersicht = seite<OverviewScreen>(z.spiel, Ansicht::Filialenuebersicht);
    QCOMPARE(uebersicht->ui().LagerL->text(), QStringLiteral("Zugeteiltes Lager: Lager 3"));

    // Opening again changes nothing; reassigning and taking back work at once.
    z.spiel.w->menuKlick(static_cast<int>(MenuEintrag::Lager));
    QCOMPARE(z.seite->liste(0)->currentIndex(), 2);
    QCOMPARE(z.filialeNr(0), 1);
    z.waehle(0, 3);
    QCOMPARE(z.filialeNr(0), 2);
    z.waehle(2, 0);
    QCOMPARE(z.filialeNr(2), -1);
    QCOMPARE(z.filialeNr(0), 2);
}

void TestWarehouses::zeileOhneAuswahl() {
    // An assignment the list cannot name (a branch that is gone) shows no
    // selection and is kept when another row is chosen.
    Lagerzuteilung z(2);
    z.spiel.s->Lagerhaeuser[1].FilialeNr = 7;
    z.spiel.sitzung->host().geaendert(Bereich::Lager);
    QCOMPARE(z.seite->liste(1)->currentIndex(), -1);
    z.waehle(0, 1);
    QCOMPARE(z.filialeNr(0), 0);
    QCOMPARE(z.filialeNr(1), 7);
}

void TestWarehouses::mehrAls14Lager() {
    Lagerzuteilung z(16);
    QVERIFY(z.seite->liste(13)->isVisible());
    QCOMPARE(z.seite->name(13)->text(), QStringLiteral("Lager 14"));
    const double geld = z.spiel.s->geld();
    ModalPilot pilot(z.spiel.uhr());
    pilot.ok();
    z.waehle(13, 3);
    QCOMPARE(pilot.offen(), 0);
    QCOMPARE(z.filialeNr(13), 2);
    QCOMPARE(z.filialeNr(14), -1);
    QCOMPARE(z.spiel.meldungen(),
             QStringList{QStringLiteral("Sie haben die maximale Anzahl Lager erreicht. Sie sind "
                                        "ein echter Gastrolux! 5000$ Extrabelohnung!")});
    QCOMPARE(z.spiel.s->geld(), geld + 5000);
    foto(*z.spiel.w, QStringLiteral("lager-voll"));
}

void TestWarehouses::aufEnglisch() {
    AufEnglisch en;
    QVERIFY(en.geladen);
    {
        Lagerzuteilung z;
        QCOMPARE(z.seite->ui().Hinweis->text(),
                 QStringLiteral("You have not rented or bought a warehouse yet!"));
        KEIN_DEUTSCH(z.seite);
        foto(*z.spiel.w, QStringLiteral("en-lager-leer"));
    }
    Lagerzuteilung z(2);
    QCOMPARE(z.seite->ui().Ueberschrift->text(), QStringLiteral("Rented/bought warehouses:"));
    // The warehouses' and branches' names are the savegame's.
    KEIN_DEUTSCH(z.seite,
                 namen(QStringLiteral("Name"), 0, 13) + namen(QStringLiteral("Combo"), 0, 13));
    foto(*z.spiel.w, QStringLiteral("en-lager"));
}

QTEST_MAIN(TestWarehouses)
#include "test_warehouses.moc"
