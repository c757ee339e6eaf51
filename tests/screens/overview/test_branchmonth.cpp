// A first month of a new game played through the real main window: rent a
// branch and a warehouse, furnish the branch, hire a cook, a waiter and an
// Aushilfe, assign the warehouse, write a menu, end the month, and read the
// month's guests and revenue on the branch overview.
#include "gastrolux/model/rules_furniture.h"
#include "gastrolux/model/rules_menu.h"
#include "gastrolux/screens/business/valuebar.h"
#include "gastrolux/screens/city/housepanel.h"
#include "gastrolux/screens/city/searchpanel.h"
#include "gastrolux/screens/furnishing/furniturelistscreen.h"
#include "gastrolux/screens/furnishing/shoppanel.h"
#include "gastrolux/screens/overview/overviewscreen.h"
#include "gastrolux/screens/staff/labourmarketscreen.h"
#include "gastrolux/screens/warehouses/warehousescreen.h"
#include "screens/businesstest.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

/// Answers any modal screen: a name dialog gets `name`, every other screen its
/// "OK" or "Schließen".
void beantworte(QWidget* d, const QString& name) {
    if (auto* box = qobject_cast<QMessageBox*>(d)) {
        box->button(QMessageBox::Ok)->click();
        return;
    }
    if (auto* feld = d->findChild<QLineEdit*>()) {
        feld->setText(name);
    }
    for (const QString& c : {QStringLiteral("OK"), QStringLiteral("Schließen")}) {
        if (auto* b = knopfMit(d, c)) {
            emit b->Click();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no way to close ") + d->objectName()));
}

void antworten(ModalPilot& pilot, int n, const QString& name = {}) {
    for (int i = 0; i < n; ++i) {
        pilot.dann([name](QWidget* d) { beantworte(d, name); });
    }
}

/// The cheapest item of a catalogue, for tables the cheapest with four seats.
int billigstes(const MoebelKatalog& k, bool vierPlaetze) {
    int beste = -1;
    for (int i = 0; i <= k.Anzahl; ++i) {
        if (vierPlaetze && k.Plaetze[i] != 4) {
            continue;
        }
        if (beste < 0 || parseZahl(k.Preis[i]) < parseZahl(k.Preis[beste])) {
            beste = i;
        }
    }
    return beste;
}

}  // namespace

class TestBranchMonth : public QObject {
    Q_OBJECT

private slots:
    void ersterMonatEinerFiliale();
};

void TestBranchMonth::ersterMonatEinerFiliale() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    Session& sitzung = *spiel.sitzung;
    GameState& s = *spiel.s;
    ohneTage(spiel);

    // A branch and a warehouse from the offers of the city.
    {
        ModalPilot pilot(spiel.uhr());
        antworten(pilot, 2, QStringLiteral("Trattoria Luna"));
        emit suchPanel(w)->suchenKnopf()->Click();
        emit hausPanel(w)->mietenKnopf()->Click();
        QCOMPARE(pilot.offen(), 0);
    }
    QCOMPARE(s.FilialenAnzahl, int16_t(0));
    {
        ModalPilot pilot(spiel.uhr());
        antworten(pilot, 2, QStringLiteral("Kühlhaus Nord"));
        emit suchPanel(w)->suchenKnopf()->Click();
        hausPanel(w)->waehleNutzung(true);
        emit hausPanel(w)->mietenKnopf()->Click();
        QCOMPARE(pilot.offen(), 0);
    }
    QCOMPARE(s.LagerAnzahl, int16_t(0));

    // Two tables of four and eight chairs of the first tier.
    w.menuKlick(static_cast<int>(MenuEintrag::Einrichtung));
    auto* laden = w.findChild<ShopPanel*>();
    QListWidget* liste = laden->ui().List1;
    const auto kaufe = [&](Glanzknopf::pmbutton* art, int eintrag, int anzahl) {
        emit art->Click();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(liste->item(eintrag)).center());
        for (int i = 0; i < anzahl; ++i) {
            emit laden->ui().Kaufen->Click();
        }
    };
    kaufe(laden->ui().Tische, billigstes(s.TischKatalog[0], true), 2);
    kaufe(laden->ui().Stuehle, billigstes(s.StuhlKatalog[0], false), 8);
    QCOMPARE(s.Filialen[0].TischAnzahl, int16_t(2));
    QCOMPARE(s.Filialen[0].StuhlAnzahl, int16_t(8));
    auto* moebel = seite<FurnitureListScreen>(spiel, Ansicht::Einrichtung);
    QCOMPARE(moebel->ui().Stuehle->text(), QStringLiteral("Anzahl Stühle: 8"));
    foto(w, QStringLiteral("monat-1-einrichtung"));

    // A cook, a waiter and an Aushilfe from the labour market.
    w.menuKlick(static_cast<int>(MenuEintrag::Arbeitsmarkt));
    auto* markt = seite<LabourMarketScreen>(spiel, Ansicht::Arbeitsmarkt);
    for (const QString& beruf :
         {QStringLiteral("Koch"), QStringLiteral("Service"), QStringLiteral("Aushilfe")}) {
        while (markt->ui().BerufL->text() != beruf) {
            markt->ui().Weiter->click();
        }
        ModalPilot pilot(spiel.uhr());
        antworten(pilot, 1);
        emit markt->ui().Anstellen->Click();
        QCOMPARE(pilot.offen(), 0);
    }
    QCOMPARE(s.Filialen[0].AngestelltenAnzahl, int16_t(2));

    // The warehouse goes to the branch.
    w.menuKlick(static_cast<int>(MenuEintrag::Lager));
    auto* lager = seite<WarehouseScreen>(spiel, Ansicht::Lagerzuteilung);
    lager->liste(0)->setCurrentIndex(1);
    emit lager->liste(0)->activated(1);
    QCOMPARE(s.Lagerhaeuser[0].FilialeNr, int16_t(0));

    // A menu of the first three recipes, written through the rules.
    RezeptHaken haken(s.RezepteAnzahl, false);
    haken[0] = haken[1] = haken[2] = true;
    QVERIFY(speisekarteBearbeiten(s, sitzung.host(), [&] { return std::optional(haken); }));

    // The month ends; the report and any messages are closed.
    {
        ModalPilot pilot(spiel.uhr());
        antworten(pilot, 6);
        monatBeenden(w);
    }
    QCOMPARE(s.Datum, QDate(2000, 4, 1));
    const Filiale& f = s.Filialen[0];
    QVERIFY(f.GaesteMonat > 0);
    QVERIFY(f.Umsatz != 0);

    w.menuKlick(static_cast<int>(MenuEintrag::Filialenuebersicht));
    auto* uebersicht = seite<OverviewScreen>(spiel, Ansicht::Filialenuebersicht);
    const Ui::Form16& ui = uebersicht->ui();
    QCOMPARE(ui.Gaeste->text(),
             QStringLiteral("Gäste im letzten Monat : ") + QString::number(f.GaesteMonat));
    QCOMPARE(ui.Einnahmen->text(), QStringLiteral("Einnahmen im letzten Monat : ") +
                                       QString::number(f.Umsatz) + QStringLiteral("$"));
    QCOMPARE(ui.BedienungenL->text(), QStringLiteral("1 Bedienung(en)"));
    QCOMPARE(ui.KoecheL->text(), QStringLiteral("1 Koch"));
    QCOMPARE(ui.AushilfenL->text(), QStringLiteral("1 Aushilfe(n)"));
    QCOMPARE(ui.LagerL->text(), QStringLiteral("Zugeteiltes Lager: Kühlhaus Nord"));
    QVERIFY(ui.Balken0->breite() > 0);
    QVERIFY(ui.Balken1->breite() > 0);
    QCOMPARE(ui.Ueberschrift1->text(), QStringLiteral("Übersicht von Trattoria Luna"));
    QTest::qWait(10);
    foto(w, QStringLiteral("monat-2-uebersicht"));
}

QTEST_MAIN(TestBranchMonth)
#include "test_branchmonth.moc"
