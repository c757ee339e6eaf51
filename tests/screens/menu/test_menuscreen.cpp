// The menu screen and the recipe chooser as the player drives them: composing
// a menu up to and past its limits, the price steps, deleting, scrolling.
#include "gastrolux/screens/menu/menuscreen.h"
#include "gastrolux/screens/menu/recipechooser.h"
#include "screens/business/englishcheck.h"
#include "screens/businesstest.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

// The tests put a running game on its menu view, press the page's buttons and compare the labels
// with the branch's data. Dishes come onto the menu either through the recipe chooser or straight
// into the game state; after the second way the page has to be told with aktualisieren(). The
// chooser and the messages block the call that opens them, so their answers are queued on a
// ModalPilot beforehand, in the order in which the windows will appear. Texts of messages are
// compared afterwards from the list the running game keeps.
const QString kAchtOhneLager = QStringLiteral(
    "Sie haben mehr als 8 Rezepte ausgewählt. Ohne ihrer Filiale ein Lager zuzuweisen können Sie "
    "maximal 8 Rezepte auf ihre Speisekarte setzen.");
// The limits themselves are allowed: exactly 8 dishes without a warehouse and exactly 16 with one
// are accepted in the tests below.
const QString kSechzehn =
    QStringLiteral("Sie können selbst mit Lager maximal 16 Rezepte auf ihrer Speisekarte haben.");
const QString kKeins = QStringLiteral("Sie müssen mindestens ein Rezept auswählen!");

// A game with the menu page open. The page pointer is borrowed from that game and must not be used
// once this object is gone.
struct Speisekarte {
    LaufendesSpiel spiel;
    MenuScreen* seite;

    explicit Speisekarte(int filialen = 1) {
        // The branches have to exist before the view is opened, since the page shows the menu of
        // the current branch.
        gibFilialen(*spiel.s, filialen);
        spiel.w->menuKlick(4);
        seite = seiteAls<MenuScreen>(spiel, Ansicht::Speisekarte);
    }
    // Cells are found by object name, column word plus row counted from 0: "Verkauf" and 7 give
    // "Verkauf7", the price in the eighth row.
    QLabel* zelle(const char* spalte, int zeile) const {
        return kind<QLabel>(
            seite,
            QStringLiteral("%1%2").arg(QLatin1String(spalte)).arg(zeile).toLatin1().constData());
    }
    // Finds hidden buttons too, which is how the tests check that blank rows offer no price steps.
    QPushButton* knopf(const char* art, int zeile) const {
        return kind<QPushButton>(
            seite,
            QStringLiteral("%1%2").arg(QLatin1String(art)).arg(zeile).toLatin1().constData());
    }
    // Gives one entry for each row of the page, with empty strings for blank rows, so callers cut
    // the list with mid() when the menu is shorter.
    QStringList namen() const {
        QStringList n;
        for (int i = 0; i < kSpeisekartenZeilen; ++i) {
            n << zelle("Name", i)->text();
        }
        return n;
    }
    // Looks the button up by its German caption; the English test has to go by object name
    // instead. The call returns once any window it opened is closed.
    void druecke(const QString& caption) { emit knopfMit(seite, caption)->Click(); }
};

// The upper end is left out: bereich(0, 9) is recipes 0 to 8, nine of them.
std::vector<int> bereich(int von, int bis) {
    std::vector<int> v;
    for (int i = von; i < bis; ++i) {
        v.push_back(i);
    }
    return v;
}

/// Clicks the chooser rows of these recipes.
void hake(QWidget* wahl, const std::vector<int>& rezepte) {
    for (int r : rezepte) {
        QTest::mouseClick(
            kind<QLabel>(wahl, QStringLiteral("Rezept%1").arg(r).toLatin1().constData()),
            Qt::LeftButton);
    }
}

}  // namespace

// Each test builds its own game, so no menu, selection or list position carries over to the next.
class TestMenuScreen : public QObject {
    Q_OBJECT

private slots:
    void leereKarte();
    void ohneLagerHoechstensAcht();
    void mitLagerHoechstensSechzehn();
    void abbrechenAendertNichts();
    void preisschritteAnDenGrenzen();
    void loeschenUndAuswahl();
    void auswahlNachFilialwechsel();
    void listeScrollen();
    void aufEnglisch();
};

void TestMenuScreen::leereKarte() {
    Speisekarte k;
    QVERIFY(k.seite->isVisible());
    QVERIFY(leereAnsicht(*k.spiel.w)->isHidden());
    // A menu that was never edited holds -1 here, unlike one emptied by deleting, which ends at 0.
    QCOMPARE(k.spiel.s->Filialen[0].GerichtAnzahl, int16_t(-1));
    for (int i = 0; i < kSpeisekartenZeilen; ++i) {
        QVERIFY(k.zelle("Name", i)->text().isEmpty());
        QVERIFY(k.zelle("Einkauf", i)->text().isEmpty());
        QVERIFY(k.knopf("Minus", i)->isHidden());
        QVERIFY(k.knopf("Plus", i)->isHidden());
    }
    QCOMPARE(kind<QLabel>(k.seite, "Label1")->text(), QStringLiteral("Gericht"));
    QCOMPARE(kind<QLabel>(k.seite, "Label2")->text(), QStringLiteral("Einkaufskosten"));
    QCOMPARE(kind<QLabel>(k.seite, "Label3")->text(), QStringLiteral("Verkaufspreis"));
    // Rows lie 23 pixels apart.
    QCOMPARE(k.zelle("Name", 1)->y() - k.zelle("Name", 0)->y(), 23);
    // Nothing to delete on a never-edited menu.
    ModalPilot pilot;
    pilot.ok();
    k.druecke(QStringLiteral("Rezept löschen"));
    QCOMPARE(pilot.offen(), 0);
    QCOMPARE(k.spiel.meldungen(),
             QStringList{
                 QStringLiteral("Sie müssen ein Rezept auswählen bevor Sie es löschen können!")});
}

void TestMenuScreen::ohneLagerHoechstensAcht() {
    Speisekarte k;
    ModalPilot pilot(k.spiel.uhr());
    RezeptHaken nachKeinem, nachNeun;
    pilot.dann([&](QWidget* wahl) {
        QCOMPARE(wahl->objectName(), QStringLiteral("Rezeptwahl"));
        QCOMPARE(kind<QLabel>(wahl, "Label1")->text(),
                 QStringLiteral("Wählen Sie die Rezepte aus die Sie auf ihre Speisekarte setzen "
                                "wollen:"));
        // This call does not return until the message it raises has been answered by the next
        // queued step; only then are the ticks read.
        emit knopfMit(wahl, QStringLiteral("OK"))->Click();  // nothing ticked
        nachKeinem = static_cast<RecipeChooser*>(wahl)->haken();
        // Recipes 0 to 8 are one more than a branch without a warehouse may have.
        hake(wahl, bereich(0, 9));
        emit knopfMit(wahl, QStringLiteral("OK"))->Click();  // nine without a warehouse
        // Active again after the message: the ticks show the menu, which is still empty.
        nachNeun = static_cast<RecipeChooser*>(wahl)->haken();
        // Exactly eight, ticked out of order on purpose, so that the sorted menu checked below
        // cannot come from the order of the clicks.
        hake(wahl, {19, 0, 4, 7, 10, 12, 15, 17});
        foto(k.spiel.w.get(), QStringLiteral("rezeptwahl"));
        emit knopfMit(wahl, QStringLiteral("OK"))->Click();
    });
    pilot.ok();  // "mindestens ein Rezept"
    // "mehr als 8 Rezepte", over the chooser: between the box's title line and
    // its text nothing of the list below can be read (before, its rows showed
    // there as grey text on black, and its OK as a second button).
    int hellste = 0;
    // The extremes start at the wrong ends, so the first pixel replaces both.
    int dunkelste = 255;
    pilot.dann([&](QWidget* box) {
        const QImage bild = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 28; y < 44; ++y) {
            for (int x = 10; x < 300; ++x) {
                hellste = std::max(hellste, qGray(bild.pixel(x, y)));
                dunkelste = std::min(dunkelste, qGray(bild.pixel(x, y)));
            }
        }
        foto(box, QStringLiteral("rezeptwahl-meldung"));
        emit knopfMit(box, QStringLiteral("OK"))->Click();
    });
    k.druecke(QStringLiteral("Speisekarte bearbeiten"));
    QCOMPARE(pilot.offen(), 0);
    QCOMPARE(pilot.mitLaufenderUhr, 0);
    QVERIFY(k.spiel.sitzung->uhrLaeuft());
    QCOMPARE(k.spiel.meldungen(), (QStringList{kKeins, kAchtOhneLager}));
    QCOMPARE(nachKeinem, RezeptHaken(20, false));
    QCOMPARE(nachNeun, RezeptHaken(20, false));
    // An even ground gives a small spread between lightest and darkest grey; readable text showing
    // through would push it past 25.
    QVERIFY2(hellste - dunkelste < 25, qPrintable(QString::number(hellste - dunkelste)));

    // Catalogue order, whatever order the rows were ticked in; prices Int(2 * cost).
    const Filiale& f = k.spiel.s->Filialen[0];
    QCOMPARE(f.GerichtAnzahl, int16_t(8));
    QStringList soll;
    // The ticked recipes in ascending order; row n of the menu must show the n-th of them.
    for (int r : {0, 4, 7, 10, 12, 15, 17, 19}) {
        soll << k.spiel.s->Rezepte[r].Name;
    }
    QCOMPARE(k.namen().mid(0, 8), soll);
    QVERIFY(k.zelle("Name", 8)->text().isEmpty());
    // Eight dishes fill rows 0 to 7, so row 7 is the last with buttons and row 8 the first
    // without.
    QVERIFY(k.knopf("Plus", 7)->isVisible());
    QVERIFY(k.knopf("Plus", 8)->isHidden());
    QCOMPARE(k.zelle("Einkauf", 0)->text(), QStringLiteral("6,36 $"));
    // Twice the cost of 6.36 is 12.72, cut down to 12.
    QCOMPARE(k.zelle("Verkauf", 0)->text(), QStringLiteral("12 $"));
    QCOMPARE(k.zelle("Einkauf", 4)->text(), QStringLiteral("7,29 $"));
    QCOMPARE(k.zelle("Verkauf", 7)->text(), QStringLiteral("5 $"));
    foto(k.spiel.w.get(), QStringLiteral("speisekarte"));

    // Opening the chooser again ticks exactly the dishes on the menu.
    RezeptHaken beimOeffnen;
    // The earlier steps are used up, so this one meets the chooser opened next.
    pilot.dann([&](QWidget* wahl) {
        beimOeffnen = static_cast<RecipeChooser*>(wahl)->haken();
        emit knopfMit(wahl, QStringLiteral("Abbrechen"))->Click();
    });
    k.druecke(QStringLiteral("Speisekarte bearbeiten"));
    RezeptHaken soll2(20, false);
    for (int r : {0, 4, 7, 10, 12, 15, 17, 19}) {
        soll2[r] = true;
    }
    QCOMPARE(beimOeffnen, soll2);
}

void TestMenuScreen::mitLagerHoechstensSechzehn() {
    Speisekarte k;
    GameState& s = *k.spiel.s;
    // With the count at 0 and entry 0 given to branch 0, the branch counts as having a warehouse,
    // as the sixteen dishes accepted below show.
    s.LagerAnzahl = 0;
    s.Lagerhaeuser[0].Name = QStringLiteral("Lager 1");
    s.Lagerhaeuser[0].FilialeNr = 0;
    ModalPilot pilot(k.spiel.uhr());
    pilot.dann([&](QWidget* wahl) {
        hake(wahl, bereich(0, 17));
        emit knopfMit(wahl, QStringLiteral("OK"))->Click();  // 17: refused even with a warehouse
        // Recipes 2 to 17, sixteen in all. The refused ticks are gone by now, because the chooser
        // went back to the still empty menu; otherwise 0 and 1 would be on it too.
        hake(wahl, bereich(2, 18));
        emit knopfMit(wahl, QStringLiteral("OK"))->Click();
    });
    pilot.ok();
    k.druecke(QStringLiteral("Speisekarte bearbeiten"));
    QCOMPARE(k.spiel.meldungen(), QStringList{kSechzehn});
    QCOMPARE(s.Filialen[0].GerichtAnzahl, int16_t(16));
    QCOMPARE(k.namen().first(), s.Rezepte[2].Name);
    // Sixteen dishes fill the page to its last row, so the last name is that of the last recipe
    // ticked.
    QCOMPARE(k.namen().last(), s.Rezepte[17].Name);
    QVERIFY(k.knopf("Minus", 15)->isVisible());
    foto(k.spiel.w.get(), QStringLiteral("speisekarte16"));
}

void TestMenuScreen::abbrechenAendertNichts() {
    Speisekarte k;
    gericht(k.spiel.s->Filialen[0], 8.38, 30, QStringLiteral("Lasagne"));
    // The dish was put into the state behind the page's back; without this call the page would
    // still show the old menu.
    k.seite->aktualisieren();
    ModalPilot pilot(k.spiel.uhr());
    pilot.dann([&](QWidget* wahl) {
        hake(wahl, {1, 2, 3});
        emit knopfMit(wahl, QStringLiteral("Abbrechen"))->Click();
    });
    k.druecke(QStringLiteral("Speisekarte bearbeiten"));
    QCOMPARE(k.spiel.s->Filialen[0].GerichtAnzahl, int16_t(1));
    // 30 is not the price the chooser would set, so it shows that cancelling left the dish alone.
    QCOMPARE(k.zelle("Verkauf", 0)->text(), QStringLiteral("30 $"));
    QVERIFY(k.spiel.sitzung->uhrLaeuft());

    // Confirming the same menu again resets the price the player had set.
    pilot.ok();
    k.druecke(QStringLiteral("Speisekarte bearbeiten"));
    // The new price comes from the cost again: twice 8.38 is 16.76, cut down to 16, and the 30 is
    // lost.
    QCOMPARE(k.zelle("Verkauf", 0)->text(), QStringLiteral("16 $"));
}

void TestMenuScreen::preisschritteAnDenGrenzen() {
    Speisekarte k;
    Filiale& f = k.spiel.s->Filialen[0];
    gericht(f, 9.29, 80, QStringLiteral("Lachsfilet mit Kartoffelsalat"));
    gericht(f, 2.54, 1, QStringLiteral("Pommes Fites mit Ketchup"));
    k.seite->aktualisieren();
    ModalPilot pilot;
    // Two answers for the two refused steps, one at each end of the price range; the accepted
    // steps open no window.
    pilot.ok().ok();

    k.knopf("Plus", 0)->click();
    QCOMPARE(k.zelle("Verkauf", 0)->text(), QStringLiteral("81 $"));
    QVERIFY(k.spiel.meldungen().isEmpty());
    // From 80 one step up to 81 was still allowed. This one is refused with a message and leaves
    // the price as it is.
    k.knopf("Plus", 0)->click();
    QCOMPARE(k.zelle("Verkauf", 0)->text(), QStringLiteral("81 $"));
    QCOMPARE(k.spiel.meldungen().last(),
             QStringLiteral("Bei solch einem hohen Preis kauft doch keiner mehr was!"));

    k.knopf("Minus", 1)->click();
    QCOMPARE(k.zelle("Verkauf", 1)->text(), QStringLiteral("0 $"));
    k.knopf("Minus", 1)->click();
    // Read from the state and not from the label, so a price below 0 hidden by the display would
    // show.
    QCOMPARE(f.Gerichte[1].Verkauf, 0.0);
    QCOMPARE(k.spiel.meldungen().last(),
             QStringLiteral("Weniger als 0 $ können Sie nicht verlangen. Möchten Sie ihren Kunden "
                            "etwa Geld schenken??"));
    QCOMPARE(k.spiel.meldungen().size(), 2);
    QCOMPARE(pilot.offen(), 0);
}

void TestMenuScreen::loeschenUndAuswahl() {
    Speisekarte k;
    Filiale& f = k.spiel.s->Filialen[0];
    gericht(f, 6.36, 12, QStringLiteral("Schnitzel mit Kartoffelsalat"));
    gericht(f, 5.77, 13, QStringLiteral("Spagetti Bolognese"));
    gericht(f, 9.29, 20, QStringLiteral("Lachsfilet mit Kartoffelsalat"));
    k.seite->aktualisieren();
    ModalPilot pilot;
    // The single answer is for the press without a selection; a deletion that works asks nothing.
    pilot.ok();

    // A click on a blank row selects nothing.
    QTest::mouseClick(k.zelle("Name", 5), Qt::LeftButton);
    QVERIFY(!k.seite->auswahl());
    QTest::mouseClick(k.zelle("Name", 0), Qt::LeftButton);
    QCOMPARE(k.seite->auswahl(), std::optional<int>(0));
    QVERIFY(k.zelle("Name", 0)->font().bold());
    QVERIFY(!k.zelle("Name", 1)->font().bold());

    k.druecke(QStringLiteral("Rezept löschen"));
    QCOMPARE(f.GerichtAnzahl, int16_t(2));
    QCOMPARE(k.namen().mid(0, 3),
             (QStringList{QStringLiteral("Spagetti Bolognese"),
                          QStringLiteral("Lachsfilet mit Kartoffelsalat"), QString()}));
    // The price moves up together with the name: row 0 now shows the 13 of the dish that was in
    // row 1.
    QCOMPARE(k.zelle("Verkauf", 0)->text(), QStringLiteral("13 $"));
    QVERIFY(k.knopf("Plus", 2)->isHidden());
    // The selection must not stay on row 0, or a second press would delete the dish that has just
    // moved up into it.
    QVERIFY(!k.seite->auswahl());
    QVERIFY(!k.zelle("Name", 0)->font().bold());

    // The mark is gone, so a second press only asks for a choice.
    k.druecke(QStringLiteral("Rezept löschen"));
    QCOMPARE(f.GerichtAnzahl, int16_t(2));
    QCOMPARE(k.spiel.meldungen(),
             QStringList{
                 QStringLiteral("Sie müssen ein Rezept auswählen bevor Sie es löschen können!")});

    // Down to an empty menu.
    for (int n = 0; n < 2; ++n) {
        // The row has to be marked anew for each deletion, since deleting clears the mark.
        QTest::mouseClick(k.zelle("Name", 0), Qt::LeftButton);
        k.druecke(QStringLiteral("Rezept löschen"));
    }
    QCOMPARE(f.GerichtAnzahl, int16_t(0));
    QVERIFY(k.knopf("Minus", 0)->isHidden());
    QCOMPARE(pilot.offen(), 0);
}

void TestMenuScreen::auswahlNachFilialwechsel() {
    Speisekarte k(2);
    GameState& s = *k.spiel.s;
    for (int i = 0; i < 3; ++i) {
        gericht(s.Filialen[0], 5, 10, s.Rezepte[i].Name);
    }
    gericht(s.Filialen[1], 5, 10, s.Rezepte[5].Name);
    k.seite->aktualisieren();
    // Marks the last of three dishes; the second branch has just one, so row 2 has no dish there.
    QTest::mouseClick(k.zelle("Name", 2), Qt::LeftButton);

    // The other branch's menu is shorter: the marked row is blank there.
    filialeWechseln(*k.spiel.w, true);
    QCOMPARE(s.AktFiliale, int16_t(1));
    QCOMPARE(k.namen().first(), s.Rezepte[5].Name);
    QVERIFY(k.zelle("Name", 2)->text().isEmpty());
    ModalPilot pilot;
    pilot.ok();
    // Must end in a message and not in a deletion, neither in the branch shown nor in the one
    // where the mark was made. The counts of both are checked.
    k.druecke(QStringLiteral("Rezept löschen"));
    QCOMPARE(s.Filialen[1].GerichtAnzahl, int16_t(1));
    QCOMPARE(s.Filialen[0].GerichtAnzahl, int16_t(3));
    QCOMPARE(k.spiel.meldungen().size(), 1);
}

void TestMenuScreen::listeScrollen() {
    Speisekarte k;
    // The page keeps one chooser for all openings, so it can be looked up before it is shown, and
    // its list position outlives closing.
    RecipeChooser* wahl = k.seite->rezeptWahl();
    auto* runter = kind<QPushButton>(wahl, "Runter");
    auto* hoch = kind<QPushButton>(wahl, "Hoch");
    auto* sicht = kind<QWidget>(wahl, "Sicht");
    // wiederOben starts at 1 because 0 is the result expected, and a step that was not run must
    // not pass.
    int ganzUnten = 0, wiederOben = 1, beimWiederoeffnen = 0;
    ModalPilot pilot(k.spiel.uhr());
    pilot.dann([&](QWidget*) {
        QCOMPARE(sicht->height(), 220);  // eleven rows at a time
        // Only the signal is sent. The list then moves by itself at the pace of kTakt while the
        // button counts as held, so the test has to let events run.
        runter->pressed();
        QTRY_VERIFY_WITH_TIMEOUT(wahl->listenOben() < -180, 5000);
        // It stands once the last recipe is in view: more than 20 * 20 - 220 above.
        QTest::qWait(5 * RecipeChooser::kTakt);
        ganzUnten = wahl->listenOben();
        runter->released();
        // A row's position within the list plus the list's negative offset is its place in the
        // visible part.
        QVERIFY(kind<QLabel>(wahl, "Rezept19")->geometry().bottom() + ganzUnten < sicht->height());
        hoch->pressed();
        QTest::qWait(3 * RecipeChooser::kTakt);
        hoch->released();
        const int losgelassen = wahl->listenOben();
        QTest::qWait(3 * RecipeChooser::kTakt);
        QCOMPARE(wahl->listenOben(), losgelassen);  // released: the motion stops
        QVERIFY(losgelassen > ganzUnten);
        emit knopfMit(wahl, QStringLiteral("Abbrechen"))->Click();
    });
    k.druecke(QStringLiteral("Speisekarte bearbeiten"));
    const int stand = wahl->listenOben();
    pilot.dann([&](QWidget*) {
        beimWiederoeffnen = wahl->listenOben();
        hoch->pressed();
        // Back at the top, the button stays held for three more beats to show that the list does
        // not run past 0.
        QTRY_COMPARE_WITH_TIMEOUT(wahl->listenOben(), 0, 5000);
        QTest::qWait(3 * RecipeChooser::kTakt);
        wiederOben = wahl->listenOben();
        hoch->released();
        emit knopfMit(wahl, QStringLiteral("Abbrechen"))->Click();
    });
    k.druecke(QStringLiteral("Speisekarte bearbeiten"));
    // Twenty rows of 20 pixels are 400; less the 220 visible, 180 lie outside, and the list comes
    // to rest just beyond that.
    QCOMPARE(ganzUnten, -185);
    QCOMPARE(beimWiederoeffnen, stand);  // the list keeps where it was left
    QCOMPARE(wiederOben, 0);
}

void TestMenuScreen::aufEnglisch() {
    // Set up before the game, so that the page and its chooser are built with the English texts.
    AufEnglisch en;
    QVERIFY(en.geladen);
    Speisekarte k;
    // Dishes and prices come from the catalogue and the rules.
    const QStringList zeilen = namen(QStringLiteral("Name"), 0, kSpeisekartenZeilen - 1) +
                               namen(QStringLiteral("Einkauf"), 0, kSpeisekartenZeilen - 1) +
                               namen(QStringLiteral("Verkauf"), 0, kSpeisekartenZeilen - 1);
    ModalPilot pilot(k.spiel.uhr());
    QStringList imDialog;
    pilot.dann([&](QWidget* wahl) {
        QCOMPARE(kind<QLabel>(wahl, "Label1")->text(),
                 QStringLiteral("Pick the recipes you want to put on your menu:"));
        QVERIFY(knopfMit(wahl, QStringLiteral("Cancel")));
        hake(wahl, {0, 3, 7});
        // The twenty recipe names are left out of the search for German text, since the
        // catalogue's names stay as they are.
        imDialog = deutscheTexte(wahl, namen(QStringLiteral("Rezept"), 0, 19));
        foto(k.spiel.w.get(), QStringLiteral("en-rezeptwahl"));
        emit knopfMit(wahl, QStringLiteral("OK"))->Click();
    });
    // Found by object name, because the caption is translated.
    emit kind<Glanzknopf::pmbutton>(k.seite, "Command2")->Click();
    QCOMPARE(pilot.offen(), 0);
    QVERIFY2(imDialog.isEmpty(), qPrintable(imDialog.join(QStringLiteral(" | "))));
    QCOMPARE(kind<Glanzknopf::pmbutton>(k.seite, "Command1")->Caption(),
             QStringLiteral("Remove recipe"));
    QVERIFY(!k.zelle("Name", 2)->text().isEmpty());
    KEIN_DEUTSCH(k.seite, zeilen);
    foto(k.spiel.w.get(), QStringLiteral("en-speisekarte"));
}

QTEST_MAIN(TestMenuScreen)
#include "test_menuscreen.moc"
