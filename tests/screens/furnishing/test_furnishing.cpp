// The furnishing shop and the furniture list, played through their controls:
// buying every kind and tier, the refusals in their order, the list with its
// stars, repairing, scrolling, a branch switch and a load that changes the tier.
#include "gastrolux/model/rules_furniture.h"
#include "gastrolux/screens/common/noticebox.h"
#include "gastrolux/screens/common/picturearea.h"
#include "gastrolux/screens/furnishing/furniturelistscreen.h"
#include "gastrolux/screens/furnishing/shoppanel.h"
#include "screens/business/englishcheck.h"
#include "screens/businesstest.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

// The notice texts are compared letter for letter with what the game reports, so new wording there
// has to be repeated here.
const QString kAuswaehlen = QStringLiteral("Sie müssen ein Möbelstück auswählen!");
const QString kMaximal60 =
    QStringLiteral("Sie können selbst mit Lager maximal 60 Möbelstücke kauften!");
const QString kErstTische = QStringLiteral(
    "Sie sollten bevor Sie Stühle kaufen erst einmal weitere Tische kaufen um Platz für die "
    "Stühle zu haben!");

// One running game with a branch open and the furnishing view in front. The two pointers refer to
// widgets of the game's window, which owns them, so they are valid only as long as `spiel` lives.
// Each test builds its own and shares nothing with the others.
struct Einrichtung {
    LaufendesSpiel spiel;
    ShopPanel* laden = nullptr;
    FurnitureListScreen* liste = nullptr;

    // The money is set after the branch is opened, so a test starts with exactly `geld` whatever
    // the opening did to the balance. Both widgets are looked up once the menu click has brought
    // up the view.
    explicit Einrichtung(double geld = 10000) {
        ohneTage(spiel);
        eroeffneFiliale(spiel, QStringLiteral("Trattoria Luna"));
        spiel.s->setGeld(geld);
        spiel.w->menuKlick(static_cast<int>(MenuEintrag::Einrichtung));
        laden = spiel.w->findChild<ShopPanel*>();
        liste = seite<FurnitureListScreen>(spiel, Ansicht::Einrichtung);
    }
    // Looked up anew on each call, so it follows a change of AktFiliale; a reference kept from an
    // earlier call stays with the old branch.
    Filiale& filiale() { return spiel.s->aktFiliale(); }
    /// The player's clicks: a tier, a kind, an entry, "Kaufen".
    void stufe(int s) {
        // Tiers count from 0 here, while a bought piece carries Qualitaet 1 to 3: stufe(2) buys
        // quality 3.
        QRadioButton* o[] = {laden->ui().Option1, laden->ui().Option2, laden->ui().Option3};
        o[s]->click();
    }
    // Any value other than kMoebelWahlTische presses the chairs button, 0 included.
    void art(int moebelWahl) {
        emit(moebelWahl == kMoebelWahlTische ? laden->ui().Tische : laden->ui().Stuehle)->Click();
    }
    void eintrag(int i) {
        QListWidget* l = laden->ui().List1;
        // Item rectangles are in viewport coordinates and the viewport receives the mouse events,
        // so the click goes there and not to the list itself. Row i has to exist and be in view.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(l->item(i)).center());
    }
    // A notice raised by the purchase opens and closes inside this call, so its answer has to be
    // queued with a ModalPilot beforehand.
    void kaufen() { emit laden->ui().Kaufen->Click(); }
    // Packs a row into one string, "description|state|width of the stars", with "-" for hidden
    // stars: a new chair of the first tier ends in "|100|29", an unused row reads "||-".
    // isVisibleTo asks about the row within the list, so a row scrolled out of sight still counts
    // as visible.
    QString zeile(int i) const {
        return liste->beschreibung(i)->text() + QLatin1Char('|') + liste->zustand(i)->text() +
               QLatin1Char('|') +
               (liste->sterne(i)->isVisibleTo(liste) ? QString::number(liste->sterne(i)->width())
                                                     : QStringLiteral("-"));
    }
};

}  // namespace

class TestFurnishing : public QObject {
    Q_OBJECT

private slots:
    void einrichtungZeigtLadenUndListe();
    void kaufenJederStufe();
    void ablehnungen_data();
    void ablehnungen();
    void zuwenigGeldImEigenenFenster();
    void reparieren();
    void scrollen();
    void filialwechselFuelltListeNeu();
    void ladenMitAndererStufe();
    void aufEnglisch();
};

void TestFurnishing::einrichtungZeigtLadenUndListe() {
    Einrichtung e;
    MainWindow& w = *e.spiel.w;
    QVERIFY(e.laden->isVisible());
    QVERIFY(e.liste->isVisible());
    QVERIFY(suchPanel(w)->isHidden());
    QCOMPARE(e.liste->geometry(), QRect(61, 88, 559, 480));
    QVERIFY(e.laden->ui().Option1->isChecked());
    QCOMPARE(e.laden->ui().List1->count(), 0);
    QCOMPARE(e.liste->ui().Titel->text(), QStringLiteral("Vorhandene Möbelstücke"));
    QCOMPARE(e.liste->ui().Plaetze->text(), QStringLiteral("Plätze für Stühle an den Tischen:0"));
    QCOMPARE(e.liste->ui().Stuehle->text(), QStringLiteral("Anzahl Stühle: 0"));
    QVERIFY(e.liste->ui().Kosten->text().isEmpty());
    QVERIFY(e.liste->ui().Reparieren->isHidden());
    // The row widgets exist even without furniture; an unused one has two empty texts and no
    // stars.
    QCOMPARE(e.zeile(0), QStringLiteral("||-"));
    // Another view hides both again and brings the search panel back.
    w.menuKlick(static_cast<int>(MenuEintrag::Trends));
    QVERIFY(e.laden->isHidden());
    QVERIFY(e.liste->isHidden());
    QVERIFY(suchPanel(w)->isVisible());
    foto(w, QStringLiteral("einrichtung-leer"));
}

void TestFurnishing::kaufenJederStufe() {
    Einrichtung e(20000);
    // Tables of every tier, then chairs of every tier, each the second entry.
    for (int s = 0; s < 3; ++s) {
        e.stufe(s);
        e.art(kMoebelWahlTische);
        e.eintrag(1);
        e.kaufen();
    }
    // The chairs have to come second: with no free seat a chair is refused with kErstTische. The
    // three tables leave room for all three.
    for (int s = 0; s < 3; ++s) {
        e.stufe(s);
        e.art(kMoebelWahlStuehle);
        e.eintrag(1);
        e.kaufen();
    }
    QVERIFY(e.spiel.meldungen().isEmpty());
    const Filiale& f = e.filiale();
    QCOMPARE(f.TischAnzahl, int16_t(3));
    QCOMPARE(f.StuhlAnzahl, int16_t(3));
    double preise = 0;
    for (int s = 0; s < 3; ++s) {
        // Index 1 is the entry clicked by eintrag(1). The catalogue holds prices as text, and one
        // that cannot be parsed would count as 0 in the expected sum.
        preise += parseZahl(e.spiel.s->TischKatalog[s].Preis[1]).value_or(0) +
                  parseZahl(e.spiel.s->StuhlKatalog[s].Preis[1]).value_or(0);
        // Pieces are stored in the order they were bought, so index s holds the piece of tier s.
        QCOMPARE(f.Stuehle[s].Qualitaet, int16_t(s + 1));
        QCOMPARE(f.Tische[s].Qualitaet, int16_t(s + 1));
    }
    QCOMPARE(e.spiel.s->geld(), 20000 - preise);
    // Chairs first, then tables; the stars by tier.
    const QString stuhl3 = e.spiel.s->StuhlKatalog[2].Bezeichnung[1] + QStringLiteral(" (") +
                           e.spiel.s->StuhlKatalog[2].Preis[1] + QStringLiteral("$)");
    // Rows 0 to 2 are the chairs and 3 to 5 the tables, so row 2 is the chair of the third tier.
    // The star widths are 29, 70 and 110 for tiers one to three.
    QCOMPARE(e.zeile(2), stuhl3 + QStringLiteral("|100|110"));
    QCOMPARE(f.Stuehle[2].Name, stuhl3);
    // Dropping the first section leaves state and stars: row 0 is the first-tier chair, and row 4
    // below the second-tier table.
    QCOMPARE(e.zeile(0).section(QLatin1Char('|'), 1), QStringLiteral("100|29"));
    QCOMPARE(e.zeile(4).section(QLatin1Char('|'), 1), QStringLiteral("100|70"));
    QCOMPARE(e.zeile(3).left(e.zeile(3).indexOf(QLatin1Char('|'))), f.Tische[0].Name);
    QCOMPARE(e.zeile(6), QStringLiteral("||-"));
    QCOMPARE(e.liste->ui().Stuehle->text(), QStringLiteral("Anzahl Stühle: 3"));
    QCOMPARE(e.liste->ui().Plaetze->text(),
             QStringLiteral("Plätze für Stühle an den Tischen:") + QString::number(sitzplaetze(f)));
    // The list shows the last kind and tier chosen; a new list has no choice.
    QCOMPARE(e.laden->ui().List1->count(), 4);
    QVERIFY(e.laden->ui().Option3->isChecked());
    // Changing the tier alone refills the list and keeps the kind chosen last, here the chairs.
    e.stufe(0);
    QCOMPARE(e.laden->ui().List1->item(0)->text(),
             e.spiel.s->StuhlKatalog[0].Bezeichnung[0] + QStringLiteral(" (") +
                 e.spiel.s->StuhlKatalog[0].Preis[0] + QStringLiteral("$)"));
    QTest::qWait(10);
    foto(*e.spiel.w, QStringLiteral("einrichtung-gekauft"));
}

// Each row is set up so that only the rule it names can refuse the purchase.
void TestFurnishing::ablehnungen_data() {
    QTest::addColumn<int>("art");      // 0 = never chosen
    QTest::addColumn<int>("eintrag");  // -1 = none chosen
    QTest::addColumn<int>("tische");
    QTest::addColumn<int>("stuehle");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("nothing chosen") << 0 << -1 << 0 << 0 << kAuswaehlen;
    // The one table offers free seats, so the missing choice is the only reason left.
    QTest::newRow("a kind but no entry") << kMoebelWahlStuehle << -1 << 1 << 0 << kAuswaehlen;
    // 15 tables and 45 chairs make exactly 60. Buying a table keeps the seat rule out of it.
    QTest::newRow("60 pieces") << kMoebelWahlTische << 0 << 15 << 45 << kMaximal60;
    // A table put there by the helper seats four, so four chairs fill it and the fifth is refused.
    QTest::newRow("no free seat") << kMoebelWahlStuehle << 0 << 1 << 4 << kErstTische;
}

void TestFurnishing::ablehnungen() {
    QFETCH(int, art);
    QFETCH(int, eintrag);
    QFETCH(int, tische);
    QFETCH(int, stuehle);
    QFETCH(QString, meldung);
    Einrichtung e;
    // The furniture goes straight into the branch and not through the shop, so it costs nothing
    // and the balance must still be 10000 at the end. The `test::` is needed because the fetched
    // columns of the same names hide the helper functions.
    test::tische(e.filiale(), tische);
    test::stuehle(e.filiale(), stuehle);
    // Without this guard, 0 would press the chairs button and the case would no longer be "nothing
    // chosen".
    if (art) {
        e.art(art);
    }
    if (eintrag >= 0) {
        e.eintrag(eintrag);
    }
    ModalPilot pilot(e.spiel.uhr());
    pilot.ok();
    e.kaufen();
    // Nothing left in the queue means the notice really appeared and was answered.
    QCOMPARE(pilot.offen(), 0);
    QCOMPARE(e.spiel.meldungen(), QStringList{meldung});
    QCOMPARE(e.spiel.s->geld(), 10000.0);
    QCOMPARE(e.filiale().TischAnzahl + e.filiale().StuhlAnzahl, tische + stuehle);
}

void TestFurnishing::zuwenigGeldImEigenenFenster() {
    // The money test comes before the seat test: no table, and still the notice.
    Einrichtung e(39);
    e.art(kMoebelWahlStuehle);
    e.eintrag(2);
    // Forgets what the set-up and the choosing played, so that only the refusal's own sounds are
    // counted.
    e.spiel.sounds.clear();
    ModalPilot pilot(e.spiel.uhr());
    QString titel;
    QString text;
    // Starts as true so that the check below fails if the handler never ran.
    bool abgedunkelt = true;
    // Runs while the notice is open: what can be seen only then is copied out and compared after
    // the purchase returns. The handler has to press "OK" itself, or kaufen() would not come back.
    pilot.dann([&](QWidget* d) {
        QVERIFY(qobject_cast<NoticeBox*>(d));
        abgedunkelt = mittelHintergrund(*e.spiel.w)->isVisible();
        const QList<QLabel*> labels = d->findChildren<QLabel*>();
        titel = labels.value(0)->text();
        text = labels.value(1)->text();
        foto(*e.spiel.w, QStringLiteral("einrichtung-zuwenig-geld"));
        emit knopfMit(d, QStringLiteral("OK"))->Click();
    });
    e.kaufen();
    QCOMPARE(pilot.offen(), 0);
    QCOMPARE(titel, QStringLiteral("Meldung"));
    QCOMPARE(text, QStringLiteral("Sie haben zuwenig Geld!"));
    // No sound and the clock kept running; the darkened backdrop stayed away.
    QCOMPARE(pilot.mitLaufenderUhr, 1);
    QVERIFY(e.spiel.sounds.empty());
    QVERIFY(!abgedunkelt);
    QCOMPARE(e.spiel.s->geld(), 39.0);
    QCOMPARE(e.filiale().StuhlAnzahl, int16_t(0));
}

void TestFurnishing::reparieren() {
    Einrichtung e;
    Filiale& f = e.filiale();
    test::tisch(f, 2);
    test::stuehle(f, 2);
    // A repair costs one dollar for each point below 100: 10 for the first chair and 102 for the
    // second, whose negative state counts in full, together 112. The table at 100 adds nothing.
    f.Stuehle[0].Zustand = 90;
    f.Stuehle[1].Zustand = -2;
    // The states were written past the screen, so the open list has to be told to read them again.
    e.liste->aktualisieren();
    QCOMPARE(e.zeile(1), QStringLiteral("Stuhl|-2|29"));
    QCOMPARE(e.zeile(2), QStringLiteral("Tisch|100|70"));
    QCOMPARE(e.liste->ui().Kosten->text(), QStringLiteral("Reparaturkosten: 112 $"));
    QVERIFY(e.liste->ui().Reparieren->isVisible());
    foto(*e.spiel.w, QStringLiteral("einrichtung-reparatur"));

    ModalPilot pilot(e.spiel.uhr());
    pilot.ok();
    emit e.liste->ui().Reparieren->Click();
    QCOMPARE(e.spiel.meldungen(),
             QStringList{QStringLiteral("Alle Möbel wurden für 112 $ repariert")});
    QCOMPARE(e.spiel.s->geld(), 10000.0 - 112);
    QCOMPARE(e.zeile(1), QStringLiteral("Stuhl|100|29"));
    QVERIFY(e.liste->ui().Reparieren->isHidden());
    QVERIFY(e.liste->ui().Kosten->text().isEmpty());

    // The month's wear reaches the open list through the refresh path.
    f.Tische[0].Zustand = 99;
    // Goes through the host's change notice instead of calling the list directly; one point of
    // wear gives a bill of 1 $.
    e.spiel.sitzung->host().geaendert(Bereich::Moebel);
    QCOMPARE(e.liste->ui().Kosten->text(), QStringLiteral("Reparaturkosten: 1 $"));
}

void TestFurnishing::scrollen() {
    Einrichtung e;
    Filiale& f = e.filiale();
    // Three tables and seven chairs fill the ten visible rows exactly.
    test::tische(f, 3);
    test::stuehle(f, 7);
    e.liste->aktualisieren();
    QWidget* streifen = e.liste->ui().Streifen;
    QToolButton* runter = e.liste->ui().PfeilRunter;
    QToolButton* hoch = e.liste->ui().PfeilHoch;
    // Ten rows fit: the down arrow does not move the strip.
    runter->click();
    QCOMPARE(streifen->y(), 0);

    // These ten come on top of the seven, which makes 20 rows.
    test::stuehle(f, 10);
    e.liste->aktualisieren();
    // One click moves the strip 5 pixels. Ten hidden rows of 17 pixels make 170, reached after 34
    // clicks; the other six show that it stops there.
    for (int i = 0; i < 40; ++i) {
        runter->click();
    }
    QCOMPARE(streifen->y(), -170);
    QVERIFY(e.liste->beschreibung(19)->isVisibleTo(e.liste));
    foto(*e.spiel.w, QStringLiteral("einrichtung-gescrollt"));
    // A refresh keeps the position; the up arrow goes back to the top and stops.
    e.liste->aktualisieren();
    QCOMPARE(streifen->y(), -170);
    hoch->click();
    QCOMPARE(streifen->y(), -165);
    for (int i = 0; i < 40; ++i) {
        hoch->click();
    }
    QCOMPARE(streifen->y(), 0);
    // Held down, the arrow keeps stepping until it is released.
    QTest::mousePress(runter, Qt::LeftButton);
    // Keeps the event loop running while the button's repeat carries the strip to its lower stop,
    // and fails if it does not get there in time.
    QTRY_COMPARE(streifen->y(), -170);
    QTest::mouseRelease(runter, Qt::LeftButton);
}

void TestFurnishing::filialwechselFuelltListeNeu() {
    Einrichtung e;
    // The first branch fills 30 rows and the second only five, so rows left over from the first
    // would show up after the switch.
    test::tische(e.filiale(), 10);
    test::stuehle(e.filiale(), 20);
    e.liste->aktualisieren();
    Filiale& zweite = eroeffneFiliale(e.spiel, QStringLiteral("Zur Post"), 900, 30000, 4);
    test::tische(zweite, 2);
    test::stuehle(zweite, 3);
    // Puts the first branch in front again so that the arrow has a switch to make.
    e.spiel.s->AktFiliale = 0;
    emit topBar(*e.spiel.w)->pfeil(true)->gedrueckt({3, 3});
    QCOMPARE(e.spiel.s->AktFiliale, int16_t(1));
    // Three chairs take rows 0 to 2, so row 4 is the second and last table, and row 5, used by the
    // first branch, has to be empty again.
    QCOMPARE(e.zeile(4), QStringLiteral("Tisch|100|29"));
    QCOMPARE(e.zeile(5), QStringLiteral("||-"));
    QCOMPARE(e.liste->ui().Stuehle->text(), QStringLiteral("Anzahl Stühle: 3"));
    // Purchases go to the branch that is current now.
    e.art(kMoebelWahlTische);
    e.eintrag(0);
    e.kaufen();
    QCOMPARE(zweite.TischAnzahl, int16_t(3));
    QCOMPARE(e.spiel.s->Filialen[0].TischAnzahl, int16_t(10));
}

void TestFurnishing::ladenMitAndererStufe() {
    Einrichtung e;
    e.stufe(0);
    e.art(kMoebelWahlTische);
    e.eintrag(3);
    // A load brings "3 Sterne" while the list still shows the cheap tables.
    e.spiel.s->Sterne = DynamicValue::number(2);
    // Sterne counts from 0, so 2 stands for the third option. The shop takes up the new value with
    // this notice and refills the list with the same kind, tables.
    e.spiel.sitzung->host().geaendert(Bereich::Filialen);
    QVERIFY(e.laden->ui().Option3->isChecked());
    const QString erwartet = e.spiel.s->TischKatalog[2].Bezeichnung[3] + QStringLiteral(" (") +
                             e.spiel.s->TischKatalog[2].Preis[3] + QStringLiteral("$)");
    QCOMPARE(e.laden->ui().List1->item(3)->text(), erwartet);
    // The old choice went with the old list.
    ModalPilot pilot(e.spiel.uhr());
    pilot.ok();
    // The fourth entry was picked from the cheap tables. If that choice outlived the refill, this
    // click would buy a table the player never chose.
    e.kaufen();
    QCOMPARE(e.spiel.meldungen(), QStringList{kAuswaehlen});
    e.eintrag(3);
    e.kaufen();
    // Index 0 also shows that the refused attempt added nothing, since the branch began without
    // tables.
    QCOMPARE(e.filiale().Tische[0].Name, erwartet);
    QCOMPARE(e.filiale().Tische[0].Qualitaet, int16_t(3));
}

void TestFurnishing::aufEnglisch() {
    // Declared before the fixture, so the window is built after the switch to English and is
    // destroyed before `en` is.
    AufEnglisch en;
    QVERIFY(en.geladen);
    Einrichtung e;
    // A purchase gives the list a filled row, so the check covers more than an empty screen.
    e.stufe(1);
    e.art(kMoebelWahlTische);
    e.eintrag(1);
    e.kaufen();
    QCOMPARE(e.laden->ui().Option2->text(), QStringLiteral("2 stars"));
    QCOMPARE(e.laden->ui().Kaufen->Caption(), QStringLiteral("Buy"));
    // The catalogue's entries, the furniture's names and states and the
    // totals below the list come from the rules and the savegame.
    KEIN_DEUTSCH(e.laden, {QStringLiteral("List1")});
    KEIN_DEUTSCH(e.liste, {QStringLiteral("Streifen"), QStringLiteral("Plaetze"),
                           QStringLiteral("Stuehle"), QStringLiteral("Kosten")});
    foto(*e.spiel.w, QStringLiteral("en-einrichtung"));
}

// Supplies main() with an application object for the widgets. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFurnishing)
#include "test_furnishing.moc"
