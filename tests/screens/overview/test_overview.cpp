// The branch overview: its lines for rent, purchase, staff and warehouse, the
// satisfaction bars (2 pixels per point, never wider than the picture), and
// buying the house afterwards.
#include "gastrolux/model/rules_overview.h"
#include "gastrolux/screens/business/valuebar.h"
#include "gastrolux/screens/common/picturearea.h"
#include "gastrolux/screens/overview/overviewscreen.h"
#include "screens/business/englishcheck.h"
#include "screens/businesstest.h"

#include <QLabel>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

struct Uebersicht {
    LaufendesSpiel spiel;
    OverviewScreen* seite = nullptr;

    Uebersicht() {
        ohneTage(spiel);
        Filiale& f = eroeffneFiliale(spiel, QStringLiteral("Trattoria Luna"), 1200, 52000);
        stelleAn(f, QStringLiteral("Service"), 10, 70);
        stelleAn(f, QStringLiteral("Koch"), 80, 10);
        stelleAn(f, QStringLiteral("Service"), 20, 60);
        seite = test::seite<OverviewScreen>(spiel, Ansicht::Filialenuebersicht);
    }
    void oeffnen() { spiel.w->menuKlick(static_cast<int>(MenuEintrag::Filialenuebersicht)); }
    Ui::Form16& ui() { return seite->ui(); }
};

}  // namespace

class TestOverview : public QObject {
    Q_OBJECT

private slots:
    void zeilen();
    void nachtraeglichKaufen();
    void zuwenigGeld();
    void balken();
    void filialwechselZeigtGespeicherteWerte();
    void abrechnungAendertDieOffeneUebersichtNicht();
    void aufEnglisch();
};

void TestOverview::zeilen() {
    Uebersicht u;
    u.spiel.s->aktFiliale().GaesteMonat = 825;
    u.spiel.s->aktFiliale().Umsatz = 4000;
    u.oeffnen();
    QVERIFY(u.seite->isVisible());
    QCOMPARE(u.ui().Ueberschrift1->text(), QStringLiteral("Übersicht von Trattoria Luna"));
    QCOMPARE(u.ui().MieteL->text(), QStringLiteral("Miete: 1200 $"));
    QCOMPARE(u.ui().KaufpreisL->text(), QStringLiteral("Kaufpreis: 52000 $"));
    QVERIFY(u.ui().NachtraeglichKaufen->isVisible());
    QCOMPARE(u.ui().BedienungenL->text(), QStringLiteral("2 Bedienung(en)"));
    QCOMPARE(u.ui().KoecheL->text(), QStringLiteral("1 Koch"));
    QCOMPARE(u.ui().AushilfenL->text(), QStringLiteral("0 Aushilfe(n)"));
    QCOMPARE(u.ui().LagerL->text(), QStringLiteral("Kein Lager zugeteilt"));
    QCOMPARE(u.ui().Ueberschrift2->text(),
             QStringLiteral("Zufriedenheit der Gäste von Trattoria Luna"));
    QCOMPARE(u.ui().Beschriftung0->text(), QStringLiteral("Zufriedenheit mit dem Personal:"));
    QCOMPARE(u.ui().Beschriftung3->text(), QStringLiteral("Gesamt:"));
    QCOMPARE(u.ui().Gaeste->text(), QStringLiteral("Gäste im letzten Monat : 825"));
    QCOMPARE(u.ui().Einnahmen->text(), QStringLiteral("Einnahmen im letzten Monat : 4000$"));
    // No tables: the furnishing value is 0 and its bar empty.
    QCOMPARE(u.ui().Balken1->text(), QStringLiteral("0"));
    QCOMPARE(u.ui().Balken1->breite(), 0);
    foto(*u.spiel.w, QStringLiteral("uebersicht"));

    // Hiring a cook changes the cook line to the plural on the next showing.
    stelleAn(u.spiel.s->aktFiliale(), QStringLiteral("Koch"), 70, 10);
    u.oeffnen();
    QCOMPARE(u.ui().KoecheL->text(), QStringLiteral("2 Köche"));
}

void TestOverview::nachtraeglichKaufen() {
    Uebersicht u;
    u.spiel.s->setGeld(52000);  // exactly the price is enough
    u.oeffnen();
    ModalPilot pilot(u.spiel.uhr());
    pilot.ok();
    emit u.ui().NachtraeglichKaufen->Click();
    QCOMPARE(pilot.offen(), 0);
    QCOMPARE(u.spiel.meldungen(), QStringList{QStringLiteral("Sie haben die Filiale gekauft")});
    QCOMPARE(u.spiel.s->geld(), 0.0);
    QCOMPARE(u.spiel.s->Haeuser[3].Miete, 0);
    QCOMPARE(u.ui().MieteL->text(), QStringLiteral("Sie haben diese Filiale gekauft"));
    QCOMPARE(u.ui().KaufpreisL->text(), QStringLiteral("Kaufpreis: 52000 $"));
    QVERIFY(u.ui().NachtraeglichKaufen->isHidden());
    foto(*u.spiel.w, QStringLiteral("uebersicht-gekauft"));
}

void TestOverview::zuwenigGeld() {
    Uebersicht u;
    u.spiel.s->setGeld(51999);
    u.oeffnen();
    ModalPilot pilot(u.spiel.uhr());
    pilot.ok();
    emit u.ui().NachtraeglichKaufen->Click();
    QCOMPARE(u.spiel.meldungen(),
             QStringList{QStringLiteral("Sie haben zuwenig Geld um die Filiale zu kaufen!")});
    QCOMPARE(u.spiel.s->geld(), 51999.0);
    QCOMPARE(u.spiel.s->Haeuser[3].Miete, 1200);
    QVERIFY(u.ui().NachtraeglichKaufen->isVisible());
}

void TestOverview::balken() {
    // Values written straight into the bars: 2 px per point, a value above
    // 100 (only a loaded game can hold one) stops at the picture's 200 px.
    Uebersicht u;
    u.oeffnen();
    GameState& s = *u.spiel.s;
    s.ZufPersonal[0] = 73;
    s.ZufEinrichtung[0] = 33;
    s.ZufPreise[0] = 130.5;
    u.seite->aktualisieren();
    QCOMPARE(u.ui().Balken0->breite(), 146);
    QCOMPARE(u.ui().Balken0->text(), QStringLiteral("73"));
    QCOMPARE(u.ui().Balken1->breite(), 66);
    QCOMPARE(u.ui().Balken2->breite(), 200);
    QCOMPARE(u.ui().Balken2->text(), QStringLiteral("130,5"));
    QCOMPARE(u.ui().Balken3->breite(), 2 * u.ui().Balken3->text().toInt());
    s.ZufPreise[0] = 65;
    u.seite->aktualisieren();
    QCOMPARE(u.ui().Balken3->text(), QStringLiteral("59"));
    QCOMPARE(u.ui().Balken3->breite(), 118);
    // The frame is 2 px around the 200 x 20 picture; the bar's pixels end at its width.
    ValueBar* b = u.ui().Balken0;
    QCOMPARE(b->size(), QSize(204, 24));
    const QImage bild = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(bild.pixelColor(0, 12), QColor(16, 28, 72));
    QVERIFY(bild.pixelColor(2 + 140, 3) != bild.pixelColor(2 + 160, 3));
    foto(*u.spiel.w, QStringLiteral("uebersicht-balken"));
}

void TestOverview::filialwechselZeigtGespeicherteWerte() {
    // Opening recomputes every branch; a branch switch shows what is stored.
    Uebersicht u;
    eroeffneFiliale(u.spiel, QStringLiteral("Zur Post"), 900, 30000, 4);
    u.spiel.s->AktFiliale = 0;
    u.oeffnen();
    QCOMPARE(u.ui().Balken0->text(), formatZahl(u.spiel.s->ZufPersonal[0]));
    u.spiel.s->ZufPersonal[1] = 42;
    emit topBar(*u.spiel.w)->pfeil(true)->gedrueckt({3, 3});
    QCOMPARE(u.ui().Ueberschrift1->text(), QStringLiteral("Übersicht von Zur Post"));
    QCOMPARE(u.ui().Balken0->text(), QStringLiteral("42"));
    QCOMPARE(u.ui().MieteL->text(), QStringLiteral("Miete: 900 $"));
    u.oeffnen();
    QCOMPARE(u.ui().Balken0->text(), QStringLiteral("0"));  // no staff
}

void TestOverview::abrechnungAendertDieOffeneUebersichtNicht() {
    // The month ends while the overview is open. What it shows stays until
    // the branch changes; a click into the screen activates it, which
    // recomputes the satisfaction without drawing it.
    Uebersicht u;
    GameState& s = *u.spiel.s;
    Filiale& f = s.Filialen[0];
    tische(f, 2);
    stuehle(f, 8);
    gericht(f, 6.36, 12);
    eroeffneFiliale(u.spiel, QStringLiteral("Zur Post"), 900, 30000, 4);
    s.AktFiliale = 0;
    u.oeffnen();
    MainWindow& w = *u.spiel.w;
    auto* seite = w.findChild<OverviewScreen*>();
    auto* preise = seite->findChild<ValueBar*>(QStringLiteral("Balken2"));
    auto* gesamt = seite->findChild<ValueBar*>(QStringLiteral("Balken3"));
    const QString preiseVorher = preise->text();
    const QString gesamtVorher = gesamt->text();
    const double aktiviert = s.ZufPreise[0];

    // "Monat beenden" is a press in the top bar: the main screen is active.
    ModalPilot pilot;
    for (int n = 0; n < 12; ++n) {
        pilot.dann([](QWidget* d) {
            for (const QString& c : {QStringLiteral("Schließen"), QStringLiteral("OK")}) {
                if (auto* b = knopfMit(d, c)) {
                    emit b->Click();
                    return;
                }
            }
        });
    }
    QTest::mouseClick(w.findChild<TopBar*>()->findChild<QWidget*>(QStringLiteral("Image17")),
                      Qt::LeftButton);
    QCOMPARE(s.Datum.day(), 1);
    const double aufschlag = s.ZufPreise[0];
    QVERIFY(aufschlag != aktiviert);  // the settlement's average markup
    QCOMPARE(preise->text(), preiseVorher);
    QCOMPARE(gesamt->text(), gesamtVorher);

    // Away and back: the stored values, the settlement's.
    auto* rechts = w.findChild<TopBar*>()->findChild<PictureArea*>(QStringLiteral("PfeilRechts"));
    emit rechts->gedrueckt({3, 3});
    emit rechts->gedrueckt({3, 3});
    QCOMPARE(preise->text(), formatZahl(aufschlag));

    // A click into the screen recomputes, and shows nothing new yet.
    QTest::mouseClick(seite, Qt::LeftButton, {}, {500, 20});
    QCOMPARE(s.ZufPreise[0], aktiviert);
    QCOMPARE(preise->text(), formatZahl(aufschlag));
    emit rechts->gedrueckt({3, 3});
    emit rechts->gedrueckt({3, 3});
    QCOMPARE(preise->text(), preiseVorher);
}

void TestOverview::aufEnglisch() {
    AufEnglisch en;
    QVERIFY(en.geladen);
    Uebersicht u;
    u.oeffnen();
    QCOMPARE(u.ui().NachtraeglichKaufen->Caption(), QStringLiteral("Buy the building"));
    QCOMPARE(u.ui().Beschriftung3->text(), QStringLiteral("Overall:"));
    // The headings and every line with a figure come from the rules.
    KEIN_DEUTSCH(u.seite, {QStringLiteral("Ueberschrift1"), QStringLiteral("MieteL"),
                           QStringLiteral("KaufpreisL"), QStringLiteral("BedienungenL"),
                           QStringLiteral("KoecheL"), QStringLiteral("AushilfenL"),
                           QStringLiteral("LagerL"), QStringLiteral("Ueberschrift2"),
                           QStringLiteral("Gaeste"), QStringLiteral("Einnahmen")});
    foto(*u.spiel.w, QStringLiteral("en-uebersicht"));
}

QTEST_MAIN(TestOverview)
#include "test_overview.moc"
