// The main screen as a player drives it: the menu with and without a branch,
// branch switching, hover and pointer poll, the clock and the title slide.
#include "gastrolux/city/cityview.h"
#include "gastrolux/screens/city/housepanel.h"
#include "gastrolux/screens/city/searchpanel.h"
#include "gastrolux/screens/common/picturearea.h"
#include "gastrolux/screens/common/viewscreen.h"
#include "gastrolux/screens/frame/menustrip.h"
#include "gastrolux/screens/frame/topbar.h"
#include "gastrolux/screens/help/textviewer.h"
#include "gastrolux/screens/report/messageslistdialog.h"
#include "gastrolux/screens/report/monthlyreportdialog.h"
#include "gastrolux/screens/title/welcomescreen.h"
#include "screens/businesstest.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

// The tests compare the complete message list with this text, so a change of wording, punctuation
// or umlauts in the game fails them too.
const QString kOhneFiliale = QStringLiteral(
    "Um dieses Menü zu öffnen müssen Sie erst eine Filiale mieten. Dies können Sie wenn Sie in "
    "der Stadtübersicht auf den Button 'Suchen' klicken und auf 'Mieten' klicken. Mehr dazu "
    "erfahren Sie in der Hilfe");
// The double spaces are part of the expected text and have to stay, since the message is compared
// character by character.
const QString kNurEine = QStringLiteral(
    "Sie können logischerweise erst zur nächsten Filiale  scrollen, wenn Sie  mindestens 2 "
    "Filialen besitzen!");

}  // namespace

// Every test builds its own LaufendesSpiel, so no view, money or date carries over from one test
// to the next and a test can run alone.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void startZustand();
    void willkommen();
    // Qt Test finds the rows by the name of the test plus _data. Renaming one of the two without
    // the other leaves QFETCH without data.
    void ohneFilialeAbgelehnt_data();
    void ohneFilialeAbgelehnt();
    void ohneFilialeErlaubt();
    void mitFilialeAnsichten();
    void optionenHaltenUhr();
    void menueHaeltDieTageNichtAuf();
    void abgelehnterEintragStartetDieUhr();
    void nichtsStartetNebenEinemDialog();
    void geldUndFilialeKommenUeberDieMeldung();
    void stadtuebersichtLaesstDieKarteStehen();
    void filialwechselMitEiner();
    void filialwechselMitDrei();
    void doppelklickAufPfeilenZaehltZweimal();
    void menueHover();
    void titelGleitet();
    void zeigerEreignisseErreichenDenPoll();
    void topBarHover();
    void langerFilialnameEndetMitAuslassung_data();
    void langerFilialnameEndetMitAuslassung();
    void tempoUndTag();
    void tempoSchonNeuInDerMeldungDesTages();
    void monatBeendenOhneFiliale();
    void berichtMitMeldungen();
    void berichtOhneMeldungen();
    void berichtUeberMenue();
};

void TestMainWindow::startZustand() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    Session& sitzung = *spiel.sitzung;
    QCOMPARE(topBar(w)->geld()->text(), QStringLiteral("6000"));
    QCOMPARE(topBar(w)->datum()->text(), QStringLiteral("1. März 2000"));
    QCOMPARE(topBar(w)->tempoText()->text(), QStringLiteral("schneller"));
    QCOMPARE(topBar(w)->fuellung()->width(), 30);
    // The start differs from a click on the same segment: here a filling of 30 goes with 3000 ms
    // and a lower-case label, while a click at x 25 in tempoUndTag gives the same 30 with 2000 ms
    // and "Schneller".
    QCOMPARE(timer2(sitzung).interval(), 3000);
    QVERIFY(sitzung.uhrLaeuft());
    QCOMPARE(status(w)->text(), QStringLiteral("Willkommen beim Gastrolux"));
    QVERIFY(mittelHintergrund(w)->isHidden());
    QVERIFY(suchPanel(w)->isVisible());
    QVERIFY(suchPanel(w)->hinweis()->isVisible());
    // The parts share their edges: the map begins at row 88, the last row of the 89 pixel high top
    // bar, and ends at 88 + 480 = 568, where the status line starts.
    QCOMPARE(stadt(w)->geometry(), QRect(61, 88, 560, 480));
    QCOMPARE(topBar(w)->geometry(), QRect(60, 0, 560, 89));
    QCOMPARE(status(w)->geometry(), QRect(60, 568, 560, 30));
    QCOMPARE(suchPanel(w)->parentWidget()->geometry(), QRect(620, 0, 207, 600));
    // The money label follows every change of the money.
    spiel.s->setGeld(1234.5);
    // The label uses a decimal comma and no thousands separator, and a whole amount such as the
    // 6000 above is shown without decimals.
    QCOMPARE(topBar(w)->geld()->text(), QStringLiteral("1234,5"));
}

void TestMainWindow::willkommen() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    Session& sitzung = *spiel.sitzung;
    // The map is hidden first, so that its being visible at the end proves that begruessen()
    // brings it back.
    stadt(w)->verstecken();
    // The answers are queued before begruessen(), because its screens are opened and closed within
    // that one call. Given the clock, the pilot also counts in mitLaufenderUhr the screens that
    // were open while it ran.
    ModalPilot pilot(spiel.uhr());
    QString text;
    pilot.dann([&](QWidget* d) {
        text = static_cast<WelcomeScreen*>(d)->textFeld()->text();
        // The tutorial's notice opens over the welcome screen, which stays.
        emit knopfMit(d, QStringLiteral("Tutorial starten"))->Click();
        QVERIFY(d->isVisible());
        emit knopfMit(d, QStringLiteral("Schließen"))->Click();
    });
    // The tutorial opens in the text viewer; closed through its own control.
    pilot.dann([](QWidget* d) {
        auto* v = qobject_cast<TextViewer*>(d);
        // A failed check leaves only this lambda, not the test, and keeps the next line from using
        // a null viewer.
        QVERIFY(v);
        QCOMPARE(v->anfrage().marke, TextAnfrage::tutorial().marke);
        maus(v->schliessen(), QEvent::MouseButtonPress);
    });
    w.begruessen();
    // Both screens have come and gone by the time begruessen() returns, so the results can be read
    // at once without waiting.
    QCOMPARE(pilot.gesehen.size(), 2);
    QCOMPARE(pilot.gesehen.first(), QStringLiteral("Form2"));
    QCOMPARE(pilot.mitLaufenderUhr, 0);
    QVERIFY(text.endsWith(QStringLiteral("aufgerufen. \r\n Viel Spass mit dem Gastrolux!")));
    QVERIFY(text.startsWith(QStringLiteral("In diesem Spiel geht es darum")));
    QVERIFY(stadt(w)->isVisible());
    QVERIFY(sitzung.uhrLaeuft());
}

void TestMainWindow::ohneFilialeAbgelehnt_data() {
    QTest::addColumn<int>("eintrag");
    QTest::addColumn<int>("sound");
    // Entries 0, 7 and 11 are left out because they work without a branch: ohneFilialeErlaubt
    // covers 0 and 11, berichtUeberMenue covers 7.
    for (int e : {1, 2, 3, 4, 5, 6, 8, 9, 10}) {
        // Entry 10 has a click sound of its own, and it is heard even though the entry is refused.
        const Sound sound = e == 10 ? Sound::Buget : Sound::Klick;
        QTest::addRow("%s", qPrintable(MenuStrip::statusText(e))) << e << static_cast<int>(sound);
    }
}

void TestMainWindow::ohneFilialeAbgelehnt() {
    QFETCH(int, eintrag);
    QFETCH(int, sound);
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    Session& sitzung = *spiel.sitzung;
    QTest::qWait(100);  // let the title settle where it is
    // Position and scroll are noted before the click, as the refusal must leave both exactly as
    // they were.
    const QPoint titelPos = topBar(w)->titel()->pos();
    const int scroll = spiel.s->ScrollLinks;
    ModalPilot pilot(spiel.uhr());
    pilot.ok();
    w.menuKlick(eintrag);
    QCOMPARE(spiel.meldungen(), QStringList{kOhneFiliale});
    QCOMPARE(pilot.mitLaufenderUhr, 0);
    QCOMPARE(spiel.sounds.size(), size_t(2));  // the click, then the box's own sound
    QCOMPARE(static_cast<int>(spiel.sounds.front()), sound);
    // Nothing else changed: view, title, content and clock.
    QCOMPARE(spiel.s->Ansicht, Ansicht::Stadt);
    QCOMPARE(topBar(w)->titel()->text(), QStringLiteral("Stadtübersicht"));
    QCOMPARE(topBar(w)->titel()->pos(), titelPos);
    // An idle timer1 shows that no title slide was begun; comparing the position alone would miss
    // a slide that had started but not yet moved.
    QVERIFY(!topBar(w)->timer1().isActive());
    QVERIFY(stadt(w)->isVisible());
    QVERIFY(leereAnsicht(w)->isHidden());
    QCOMPARE(spiel.s->ScrollLinks, scroll);
    QVERIFY(sitzung.uhrLaeuft());
}

void TestMainWindow::ohneFilialeErlaubt() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    w.menuKlick(11);
    QCOMPARE(spiel.s->Ansicht, Ansicht::Optionen);
    QVERIFY(dynamic_cast<QWidget*>(ansichtSeite(w, Ansicht::Optionen))->isVisible());
    QVERIFY(leereAnsicht(w)->isHidden());
    QVERIFY(!stadt(w)->isVisible());
    QVERIFY(suchPanel(w)->isVisible());
    // isHidden() asks for the button's own state, whereas !isVisible() would also be true if only
    // the panel around it were hidden.
    QVERIFY(suchPanel(w)->suchenKnopf()->isHidden());
    w.menuKlick(0);
    QCOMPARE(spiel.s->Ansicht, Ansicht::Stadt);
    QCOMPARE(topBar(w)->titel()->text(), QStringLiteral("Stadtübersicht"));
    QVERIFY(stadt(w)->isVisible());
    QVERIFY(leereAnsicht(w)->isHidden());
    QVERIFY(suchPanel(w)->suchenKnopf()->isVisible());
    QVERIFY(spiel.meldungen().isEmpty());
}

void TestMainWindow::mitFilialeAnsichten() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    gibFilialen(*spiel.s, 1);
    // The list is indexed by menu entry. Place 7 is empty because that entry opens the monthly
    // report and not a view, and place 0 is the view's name, which differs from its title
    // "Stadtübersicht".
    const QStringList namen{QStringLiteral("Stadt"),
                            QStringLiteral("Arbeitsmarkt"),
                            QStringLiteral("Angestellte"),
                            QStringLiteral("Einrichtung"),
                            QStringLiteral("Speisekarte"),
                            QStringLiteral("Lagerzuteilung"),
                            QStringLiteral("Trends"),
                            QString(),
                            QStringLiteral("Filialenübersicht"),
                            QStringLiteral("Werbung"),
                            QStringLiteral("Bank/Aktien"),
                            QStringLiteral("Optionen")};
    // One game walks through all these views in a row, so each step also checks that the screen of
    // the view before has given way.
    for (int e : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11}) {
        w.menuKlick(e);
        QCOMPARE(ansichtName(spiel.s->Ansicht), namen[e]);
        QCOMPARE(topBar(w)->titel()->text(), namen[e]);
        QVERIFY(!stadt(w)->isVisible());
        // A view with a screen of its own shows it; the others the empty area.
        const Ansicht a = *ansichtAusName(namen[e]);
        // The pointer is null for a view without a screen of its own, and exactly then the empty
        // area has to be visible. The comparison below checks both directions at once.
        ViewScreen* eigene = ansichtSeite(w, a);
        QCOMPARE(leereAnsicht(w)->isVisible(), eigene == nullptr);
        if (eigene) {
            QVERIFY(dynamic_cast<QWidget*>(eigene)->isVisible());
        }
        // A view with a panel of its own puts it in the search panel's place.
        const Seitenpanel panel = ansichtZeile(a).panel;
        QCOMPARE(suchPanel(w)->isVisible(), panel != Seitenpanel::Werbeverlauf &&
                                                panel != Seitenpanel::Bank &&
                                                panel != Seitenpanel::Laden);
        // This holds for the three views with another panel as well, since isHidden() looks at the
        // button itself and not at whether the search panel is on show.
        QVERIFY(suchPanel(w)->suchenKnopf()->isHidden());
    }
    w.menuKlick(0);
    QVERIFY(stadt(w)->isVisible());
    QVERIFY(leereAnsicht(w)->isHidden());
    QCOMPARE(topBar(w)->titel()->text(), QStringLiteral("Stadtübersicht"));
    QVERIFY(spiel.meldungen().isEmpty());
}

void TestMainWindow::optionenHaltenUhr() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    Session& sitzung = *spiel.sitzung;
    w.menuKlick(11);
    QVERIFY(!sitzung.uhrLaeuft());
    const QDate datum = spiel.s->Datum;
    // Setting the interval of a stopped QTimer only stores the value and does not start it. Had
    // the options left the clock running, 30 ms would be enough for many days at 1 ms each.
    timer2(sitzung).setInterval(1);  // a running clock would now tick at once
    QTest::qWait(30);
    QCOMPARE(spiel.s->Datum, datum);
    w.menuKlick(0);
    QVERIFY(sitzung.uhrLaeuft());
}

void TestMainWindow::menueHaeltDieTageNichtAuf() {
    // A menu choice starts a stopped clock; a running one keeps its countdown,
    // so choices quicker than a day do not hold the date back.
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    ModalPilot pilot;  // a day's incident may bring a message
    // Ten answers are a reserve and not an expectation. Nothing asks pilot.offen() at the end, so
    // unused ones do no harm.
    for (int i = 0; i < 10; ++i) {
        pilot.ok();
    }
    emit w.findChild<PictureArea*>(QStringLiteral("Image12"))->gedrueckt({35, 4});  // 1000 ms
    // The date is read after the click on the speed bar, because that click runs a day itself and
    // would otherwise satisfy the check alone.
    const QDate vorher = spiel.s->Datum;
    // Eight waits of 400 ms make 3200 ms, enough for days of 1000 ms. If each choice restarted the
    // countdown, it would never get past about 400 ms and the date would stand still.
    for (int i = 0; i < 8; ++i) {
        QTest::qWait(400);
        w.menuKlick(static_cast<int>(MenuEintrag::Stadtuebersicht));
    }
    QVERIFY2(spiel.s->Datum > vorher, qPrintable(spiel.s->Datum.toString()));
}

void TestMainWindow::abgelehnterEintragStartetDieUhr() {
    // The clock starts before the entry is refused: the options' stop ends
    // even when the next entry is not allowed yet.
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    Session& sitzung = *spiel.sitzung;
    w.menuKlick(static_cast<int>(MenuEintrag::Optionen));
    QVERIFY(!sitzung.uhrLaeuft());
    ModalPilot pilot;
    pilot.ok();
    // The entry is refused as there is no branch, yet the running clock afterwards shows that the
    // choice ended the stop made by the options.
    w.menuKlick(static_cast<int>(MenuEintrag::Speisekarte));
    QCOMPARE(spiel.meldungen(), QStringList{kOhneFiliale});
    QVERIFY(sitzung.uhrLaeuft());
}

void TestMainWindow::nichtsStartetNebenEinemDialog() {
    // While a message box is open, neither a day, nor a menu entry, nor a
    // button of the top bar starts: only the box itself acts.
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    Session& sitzung = *spiel.sitzung;
    const QDate datum = spiel.s->Datum;
    ModalPilot pilot;
    // What happens behind the box is only noted inside the step and compared after it. A failing
    // QCOMPARE in there would leave the lambda before the click on "OK" and the box would stay
    // open.
    Ansicht ansicht = Ansicht::Stadt;
    QDate datumImDialog;
    int meldungen = -1;
    pilot.dann([&](QWidget* box) {
        // start(1) overwrites the timer's interval, so the length of the day is kept here and put
        // back afterwards.
        const int tag = timer2(sitzung).interval();
        timer2(sitzung).start(1);  // as a timer that slipped through would
        QTest::qWait(30);
        // The timer is stopped before its interval is restored, since setting the interval of an
        // active timer keeps it running.
        timer2(sitzung).stop();
        timer2(sitzung).setInterval(tag);
        w.menuKlick(static_cast<int>(MenuEintrag::Optionen));
        // Ending the month and switching the branch are called directly, so the refusal has to
        // come from the game and not merely from the box catching the mouse.
        monatBeenden(w);
        filialeWechseln(w, true);
        ansicht = spiel.s->Ansicht;
        datumImDialog = spiel.s->Datum;
        meldungen = static_cast<int>(spiel.meldungen().size());
        emit knopfMit(box, QStringLiteral("OK"))->Click();
    });
    // The call returns only when the box is closed, so the whole step above runs inside it.
    sitzung.host().meldung(QStringLiteral("Eine Meldung"));
    // This comes first because it proves that the step ran. Otherwise the start value of ansicht
    // would already match the expected one.
    QCOMPARE(pilot.offen(), 0);
    QCOMPARE(datumImDialog, datum);
    QCOMPARE(ansicht, Ansicht::Stadt);
    QCOMPARE(meldungen, 1);  // not even the refusal of the branch arrow
    QCOMPARE(spiel.sounds, std::vector<Sound>{Sound::Klong});  // the box's own, no menu click
    // The modal guard has to be released with the box, or the menu entry below would be ignored as
    // well.
    QVERIFY(sitzung.modal().frei());
    // Afterwards everything works again.
    w.menuKlick(static_cast<int>(MenuEintrag::Optionen));
    QCOMPARE(spiel.s->Ansicht, Ansicht::Optionen);
}

void TestMainWindow::geldUndFilialeKommenUeberDieMeldung() {
    // Money and the current branch reach the top bar through the session's
    // one refresh signal.
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    // The areas are collected for the whole test and never cleared. Each check therefore asks
    // whether an area was reported at all, not how often or in which order.
    QList<Bereich> gemeldet;
    QObject::connect(&spiel.sitzung->aktualisierung(), &Aktualisierung::geaendert,
                     [&](Bereich b) { gemeldet << b; });
    spiel.s->setGeld(1234.5);
    QVERIFY(gemeldet.contains(Bereich::Geld));
    QCOMPARE(topBar(w)->geld()->text(), QStringLiteral("1234,5"));
    gibFilialen(*spiel.s, 2);
    // The branches were written straight into the state, so the test announces them itself before
    // it reads the name of the first one.
    spiel.sitzung->host().geaendert(Bereich::Filialen);
    const QString erste = topBar(w)->filialName()->text();
    filialeWechseln(w, true);
    QVERIFY(gemeldet.contains(Bereich::AktFiliale));
    QVERIFY(topBar(w)->filialName()->text() != erste);
    QCOMPARE(topBar(w)->filialName()->text(), spiel.s->aktFiliale().Name);
}

void TestMainWindow::stadtuebersichtLaesstDieKarteStehen() {
    // "Stadtübersicht" keeps the map where the player left it; only a branch
    // switch scrolls it to the branch.
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    GameState& s = *spiel.s;
    gibFilialen(s, 1);
    spiel.sitzung->host().geaendert(Bereich::Filialen);
    emit knopfMit(w.findChild<SearchPanel*>(), QStringLiteral("Suchen"))->Click();
    const Haus& filiale = s.Haeuser[s.Filialen[0].HausNr];
    // This guards the test itself: the search must have moved the map away from the place a branch
    // switch would scroll to, 150 left of and 100 above the house. Otherwise an unwanted scroll
    // could not be told from none.
    QVERIFY(s.ScrollLinks != filiale.X - 150 || s.ScrollOben != filiale.Y - 100);
    const int16_t links = s.ScrollLinks;
    const int16_t oben = s.ScrollOben;
    w.menuKlick(static_cast<int>(MenuEintrag::Stadtuebersicht));
    QCOMPARE(s.ScrollLinks, links);
    QCOMPARE(s.ScrollOben, oben);
}

void TestMainWindow::filialwechselMitEiner() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    // No branch and one branch are treated alike, for both arrows, which makes four refusals in
    // the same game.
    for (int n : {0, 1}) {
        gibFilialen(*spiel.s, n);
        for (bool rechts : {false, true}) {
            ModalPilot pilot(spiel.uhr());
            pilot.ok();
            // The messages add up over the four rounds, so each round checks for one more than
            // before, the last one going from 3 to 4.
            const int vorher = spiel.meldungen().size();
            emit topBar(w)->pfeil(rechts)->gedrueckt({5, 5});
            QCOMPARE(spiel.meldungen().size(), vorher + 1);
            QCOMPARE(spiel.meldungen().last(), kNurEine);
            QCOMPARE(spiel.s->AktFiliale, 0);
        }
    }
}

void TestMainWindow::filialwechselMitDrei() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    GameState& s = *spiel.s;
    gibFilialen(s, 3);
    // Starting at the last of the indices 0 to 2 makes the right arrow wrap round to 0. The left
    // arrow then wraps back to 2 and next goes plainly to 1.
    s.AktFiliale = 2;
    emit topBar(w)->pfeil(true)->gedrueckt({5, 5});
    QCOMPARE(s.AktFiliale, 0);
    QCOMPARE(topBar(w)->filialName()->text(), QStringLiteral("Haus 1"));
    // In the city the map follows the branch.
    const Haus& h0 = s.Haeuser[s.Filialen[0].HausNr];
    // The map does not put the house in its corner but leaves 150 pixels to the left of it and 100
    // above.
    QCOMPARE(s.ScrollLinks, h0.X - 150);
    QCOMPARE(s.ScrollOben, h0.Y - 100);
    emit topBar(w)->pfeil(false)->gedrueckt({5, 5});
    QCOMPARE(s.AktFiliale, 2);
    QCOMPARE(topBar(w)->filialName()->text(), QStringLiteral("Haus 3"));
    emit topBar(w)->pfeil(false)->gedrueckt({5, 5});
    QCOMPARE(s.AktFiliale, 1);
    // Outside the city the map keeps its place.
    w.menuKlick(4);
    // The scroll position is taken after the change of view, so only the arrow's effect is
    // measured.
    const int16_t scroll = s.ScrollLinks;
    emit topBar(w)->pfeil(true)->gedrueckt({5, 5});
    QCOMPARE(s.AktFiliale, 2);
    QCOMPARE(s.ScrollLinks, scroll);
    QVERIFY(spiel.meldungen().isEmpty());
}

void TestMainWindow::doppelklickAufPfeilenZaehltZweimal() {
    // A player's double click: press, release, and the second click as a
    // double-click event. The branch arrows take it as a second press; the
    // speed bar advances one day per double click, not two.
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    gibFilialen(*spiel.s, 3);
    auto* top = w.findChild<TopBar*>();
    const auto doppelklick = [](QWidget* ziel, QPoint wo) {
        QTest::mouseClick(ziel, Qt::LeftButton, {}, wo);
        QTest::mouseDClick(ziel, Qt::LeftButton, {}, wo);
        // The release completes the second click, so that the next one starts with no button held.
        QTest::mouseRelease(ziel, Qt::LeftButton, {}, wo);
    };
    doppelklick(top->findChild<QWidget*>(QStringLiteral("PfeilRechts")), {5, 5});
    // Two steps lead from branch 0 to 2; if the double-click event were lost, the result would be
    // 1. The left arrow below is checked the same way back to 0.
    QCOMPARE(spiel.s->AktFiliale, 2);
    QCOMPARE(top->findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("Haus 3"));
    doppelklick(top->findChild<QWidget*>(QStringLiteral("PfeilLinks")), {5, 5});
    QCOMPARE(spiel.s->AktFiliale, 0);

    // The days are held back from here on, so that the clock cannot add a day to the one the click
    // runs.
    ohneTage(spiel);
    ModalPilot pilot;
    // The answers stand ready in case the day brings a message; whether they are used is not
    // checked.
    pilot.ok().ok();
    const QDate vorher = spiel.s->Datum;
    doppelklick(top->findChild<QWidget*>(QStringLiteral("Image12")), {25, 4});
    QCOMPARE(spiel.s->Datum, vorher.addDays(1));
}

void TestMainWindow::menueHover() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    MenuStrip* m = menuStrip(w);
    const QImage sauber = m->bild();
    // ueberEintrag() returns true only when the highlight changes. The same entry again gives
    // false below, and after the pointer has left the strip it gives true once more.
    QVERIFY(m->ueberEintrag(3));
    QCOMPARE(status(w)->text(), QStringLiteral("Einrichtung"));
    QVERIFY(m->bild() != sauber);
    // Only the glow's place changed.
    const QRect glow(0, MenuStrip::glowY(3), 64, 59);
    // A grid of every 7th row and every 3rd column is compared, 86 by 20 points, which is far
    // quicker than all pixels and still reaches every part of the strip outside the glow.
    for (int y = 0; y < 600; y += 7) {
        for (int x = 0; x < 60; x += 3) {
            if (!glow.contains(x, y)) {
                QCOMPARE(m->bild().pixel(x, y), sauber.pixel(x, y));
            }
        }
    }
    // The count is taken while the entry is lit, so that the checks below measure only what comes
    // after it.
    const int gezeichnet = m->neuZeichnungen();
    QVERIFY(!m->ueberEintrag(3));
    QCOMPARE(m->neuZeichnungen(), gezeichnet);
    zeigerBei(w, {300, 300});  // pointer leaves the strip
    QCOMPARE(m->bild(), sauber);
    QCOMPARE(status(w)->text(), QString());
    zeigerBei(w, {30, 300});
    QVERIFY(m->ueberEintrag(3));
    // One redraw in all since the count was taken: neither the repeated hover nor the restoring of
    // the clean strip adds to it.
    QCOMPARE(m->neuZeichnungen(), gezeichnet + 1);
    // The top bar's glows keep the status line and vanish below the bar.
    emit topBar(w)->monatKnopf()->bewegt({3, 3});
    QCOMPARE(status(w)->text(), QStringLiteral("Monat beenden"));
    zeigerBei(w, {300, 40});
    // Row 40 still lies within the 89 pixel high top bar, so glow and text stay; row 200 below is
    // outside and clears the glow.
    QCOMPARE(status(w)->text(), QStringLiteral("Monat beenden"));
    QVERIFY(topBar(w)->monatGlowSichtbar());
    zeigerBei(w, {300, 200});
    QVERIFY(!topBar(w)->glowSichtbar());
    emit topBar(w)->hilfeKnopf()->bewegt({3, 3});
    QCOMPARE(status(w)->text(), QStringLiteral("Onlinehilfe starten"));
    QVERIFY(topBar(w)->hilfeGlowSichtbar());
    // Only one of the two glows is lit at a time: moving on to the help button puts out the one of
    // the month button.
    QVERIFY(!topBar(w)->monatGlowSichtbar());
}

void TestMainWindow::zeigerEreignisseErreichenDenPoll() {
    // No timer watches the pointer: its own events, on any widget, do.
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    MenuStrip* m = menuStrip(w);
    const QImage sauber = m->bild();
    // The event is built by hand and delivered directly, so the test needs no real pointer and can
    // check the result in the next line.
    const auto betreten = [](QWidget* ziel, QPointF lokal) {
        QEnterEvent e(lokal, lokal, ziel->mapToGlobal(lokal));
        QApplication::sendEvent(ziel, &e);
    };
    betreten(m, {30, 300});
    QVERIFY(m->ueberEintrag(3));
    emit topBar(w)->monatKnopf()->bewegt({3, 3});
    QVERIFY(topBar(w)->monatGlowSichtbar());
    // A move over the map, which does not follow the pointer itself.
    const QPointF aufKarte(200, 150);
    // No button is given as held, which makes this a plain hover move and not a drag of the map.
    QMouseEvent zug(QEvent::MouseMove, aufKarte, stadt(w)->mapToGlobal(aufKarte), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(stadt(w), &zug);
    // A single event over the map has to clear everything: the top bar's glow, the status text and
    // the highlight in the menu strip.
    QVERIFY(!topBar(w)->glowSichtbar());
    QCOMPARE(status(w)->text(), QString());
    QCOMPARE(m->bild(), sauber);
    // Entering the status line from the strip repaints the strip as well.
    betreten(m, {30, 300});
    // The highlight is set again, on another entry, so that the clean picture below comes from
    // entering the status line and is not left over from the move before.
    QVERIFY(m->ueberEintrag(5));
    betreten(status(w), {100, 10});
    QCOMPARE(m->bild(), sauber);
    QCOMPARE(status(w)->text(), QString());
}

void TestMainWindow::topBarHover() {
    LaufendesSpiel spiel;
    TopBar* top = topBar(*spiel.w);
    emit top->monatKnopf()->bewegt({3, 3});
    maus(top->pfeil(true), QEvent::MouseMove);
    // A null picture stands for an arrow at rest. Only the arrow under the pointer gets one, the
    // other stays as it is.
    QVERIFY(!top->pfeil(true)->bild().isNull());
    QVERIFY(top->pfeil(false)->bild().isNull());
    // Over the money only the arrows go back; the glow stays.
    maus(top->geld(), QEvent::MouseMove);
    QVERIFY(top->pfeil(true)->bild().isNull());
    QVERIFY(top->monatGlowSichtbar());
    // Over the branch name everything goes back, the speed preview too.
    emit top->tempoFlaeche()->bewegt({12, 3});
    maus(top->filialName(), QEvent::MouseMove);
    QVERIFY(!top->glowSichtbar());
    QVERIFY(top->vorschau()->isHidden());
}

void TestMainWindow::langerFilialnameEndetMitAuslassung_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("anfang");  // what the label starts with
    QTest::addColumn<bool>("gekuerzt");
    QTest::newRow("fits") << QStringLiteral("Trattoria Luna") << QStringLiteral("Trattoria Luna")
                          << false;
    QTest::newRow("too long") << QStringLiteral("Gasthaus Zum Goldenen Hirschen am Marktplatz")
                              << QStringLiteral("Gasthaus Zum") << true;
}

void TestMainWindow::langerFilialnameEndetMitAuslassung() {
    QFETCH(QString, name);
    QFETCH(QString, anfang);
    QFETCH(bool, gekuerzt);
    LaufendesSpiel spiel;
    QLabel* l = topBar(*spiel.w)->filialName();
    topBar(*spiel.w)->setFilialName(name);
    const QString text = l->text();
    QVERIFY2(text.startsWith(anfang), qPrintable(text));
    // The mark is the single ellipsis character U+2026. Three separate dots would not match.
    QCOMPARE(text.endsWith(QChar(0x2026)), gekuerzt);
    // The name is either shown complete or shortened with the mark; a name cut without a mark
    // fails, and so does a mark on a name that fits.
    QCOMPARE(text == name, !gekuerzt);
    // Everything shown lies inside the label, so nothing is cut at its edges.
    QVERIFY(l->fontMetrics().horizontalAdvance(text) <= l->contentsRect().width());
}

void TestMainWindow::titelGleitet() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    w.menuKlick(11);
    QLabel* titel = topBar(w)->titel();
    // The slide starts at 560, the width of the top bar, so the title is just outside its right
    // edge.
    QCOMPARE(titel->x(), 560);
    QVERIFY(topBar(w)->timer1().isActive());
    int schritte = 0;
    // The steps are called by hand and the event loop does not run in between, so the timer never
    // fires itself and the count is exact. The loop ends when titelSchritt() stops the timer on
    // arrival.
    while (topBar(w)->timer1().isActive()) {
        topBar(w)->titelSchritt();
        ++schritte;
    }
    QCOMPARE(titel->x(), 352);
    // The way from 560 to 352 is 208 pixels, which in 26 steps makes 8 pixels a step.
    QCOMPARE(schritte, 26);
}

void TestMainWindow::tempoUndTag() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    Session& sitzung = *spiel.sitzung;
    // The position is rounded up to the next ten to give the filling: x 25 fills 30, and for the
    // preview below x 17 fills 20. The choice also runs one day at once.
    emit topBar(w)->tempoFlaeche()->gedrueckt({25, 4});
    QCOMPARE(topBar(w)->tempoText()->text(), QStringLiteral("Schneller"));
    QCOMPARE(timer2(sitzung).interval(), 2000);
    QCOMPARE(topBar(w)->fuellung()->width(), 30);
    QCOMPARE(spiel.s->Datum, QDate(2000, 3, 2));
    QCOMPARE(topBar(w)->datum()->text(), QStringLiteral("2. März 2000"));
    QVERIFY(sitzung.uhrLaeuft());
    // Past the drawn bar the click chooses its last segment.
    emit topBar(w)->tempoFlaeche()->gedrueckt({41, 4});
    // Rounding x 41 up would give 50, but the filling ends at 40, the fastest level.
    QCOMPARE(topBar(w)->fuellung()->width(), 40);
    QCOMPARE(topBar(w)->tempoText()->text(), QStringLiteral("Megaschnell"));
    QCOMPARE(timer2(sitzung).interval(), 1000);
    emit topBar(w)->tempoFlaeche()->gedrueckt({3, 4});
    QCOMPARE(topBar(w)->tempoText()->text(), QStringLiteral("Langsam"));
    QCOMPARE(timer2(sitzung).interval(), 6000);
    // Three clicks have run three days, from 1 to 4 March, and the slowest level runs its day just
    // like the others.
    QCOMPARE(spiel.s->Datum, QDate(2000, 3, 4));
    // The hover preview shows the level a click would choose.
    emit topBar(w)->tempoFlaeche()->bewegt({17, 4});
    QVERIFY(topBar(w)->vorschau()->isVisible());
    QCOMPARE(topBar(w)->vorschau()->width(), 20);
}

void TestMainWindow::tempoSchonNeuInDerMeldungDesTages() {
    // The day a click runs may open a box; the bar behind it shows the new speed.
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    Session& sitzung = *spiel.sitzung;
    // With this debt the day run by the click ends the game, which reliably opens a box during the
    // click.
    spiel.s->setGeld(-1500);
    QString beschriftung;
    int fuellung = 0;
    ModalPilot pilot(spiel.uhr());
    pilot.dann([&](QWidget* box) {
        // Label and filling are read while the box is open. After it is closed they would be right
        // even if the bar were updated only after the day.
        beschriftung = topBar(w)->tempoText()->text();
        fuellung = topBar(w)->fuellung()->width();
        emit knopfMit(box, QStringLiteral("OK"))->Click();
    });
    emit topBar(w)->tempoFlaeche()->gedrueckt({35, 4});
    // The end of the game is reported once, which confirms that the box came from the debt and not
    // from some other event of the day.
    QCOMPARE(spiel.beendet, 1);
    QCOMPARE(beschriftung, QStringLiteral("Megaschnell"));
    QCOMPARE(fuellung, 40);
    QCOMPARE(timer2(sitzung).interval(), 1000);
}

void TestMainWindow::monatBeendenOhneFiliale() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    Session& sitzung = *spiel.sitzung;
    spiel.s->Datum = QDate(2000, 3, 10);
    // No answer is queued, since no report is expected; the pilot is here to note any screen that
    // opens all the same.
    ModalPilot pilot(spiel.uhr());
    emit topBar(w)->monatKnopf()->gedrueckt({5, 5});
    // The rest of March is skipped in one go, from the 10th to the first day of the next month.
    QCOMPARE(spiel.s->Datum, QDate(2000, 4, 1));
    QCOMPARE(topBar(w)->datum()->text(), QStringLiteral("1. April 2000"));
    // Without a branch there is no settlement and no report.
    QVERIFY(pilot.gesehen.isEmpty() || !pilot.gesehen.contains(QStringLiteral("Form12")));
    QVERIFY(sitzung.uhrLaeuft());
}

namespace {

/// A branch that can open: furniture, a menu and a full kitchen and floor.
void vollstaendig(Filiale& f) {
    f.TischAnzahl = 2;
    f.StuhlAnzahl = 8;
    for (int i = 0; i < 2; ++i) {
        f.Tische[i] = Tisch{QStringLiteral("großer Holztisch (240$)"), 1, 100, 4};
    }
    for (int i = 0; i < 8; ++i) {
        f.Stuehle[i] = Stuhl{QStringLiteral("großer Holzstuhl (80$)"), 1, 100};
    }
    f.GerichtAnzahl = 2;
    f.Gerichte[0] = Gericht{QStringLiteral("Lasagne"), 8.38, 14, {}};
    f.Gerichte[1] = Gericht{QStringLiteral("Salatteller"), 1.88, 6, {}};
    const char* berufe[] = {"Koch", "Koch", "Service", "Service", "Aushilfe", "Aushilfe"};
    // Six people fill the places 0 to 5, so this value names the last place. TischAnzahl,
    // StuhlAnzahl and GerichtAnzahl in this function are the number of filled places instead.
    f.AngestelltenAnzahl = 5;
    for (int i = 0; i < 6; ++i) {
        Angestellter& a = f.Angestellte[i];
        // The place is reset first, so that fields not set below hold their defaults and not what
        // was there before.
        a = Angestellter{};
        a.Beruf = QString::fromLatin1(berufe[i]);
        a.Name = QStringLiteral("Person %1").arg(i);
        a.Gehalt = 900;
        a.Kochen = a.Servieren = a.Zuverlaessigkeit = a.Intelligenz = 80;
        a.Zufriedenheit = a.Motivation = 50;
        a.Alter = 30;
    }
}

}  // namespace

void TestMainWindow::berichtMitMeldungen() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    Session& sitzung = *spiel.sitzung;
    // The branch gets no furniture, and that is what puts a message into the report.
    // berichtOhneMeldungen equips its branch for the opposite case.
    gibFilialen(*spiel.s, 1);
    spiel.s->Datum = QDate(2000, 3, 31);
    ModalPilot pilot(spiel.uhr());
    QStringList zeilen;
    // The steps are used in the order they are queued: the report opens the list of messages, the
    // list is closed with its own button, and "Schließen" ends the report.
    pilot.dann([](QWidget* d) {
        auto* knopf = static_cast<MonthlyReportDialog*>(d)->meldungenKnopf();
        QVERIFY(knopf->isVisible());
        emit knopf->Click();
    });
    pilot.dann([&](QWidget* d) {
        // The lines are copied while the list is open, because the dialog is not to be touched
        // after the call has returned.
        zeilen = static_cast<MessagesListDialog*>(d)->zeilen();
        emit static_cast<MessagesListDialog*>(d)->okKnopf()->Click();
    });
    pilot.druecke(QStringLiteral("Schließen"));
    monatBeenden(w);
    QCOMPARE(pilot.offen(), 0);
    QCOMPARE(pilot.gesehen.size(), 3);
    QCOMPARE(pilot.mitLaufenderUhr, 0);
    QCOMPARE(zeilen.first(), QStringLiteral("Sie brauchen bei der Filiale 'Haus 1' noch Möbel!"));
    QCOMPARE(spiel.s->Datum, QDate(2000, 4, 1));
    // After "Schließen" the city and the clock are back.
    QVERIFY(sitzung.uhrLaeuft());
    QVERIFY(stadt(w)->isVisible());
}

void TestMainWindow::berichtOhneMeldungen() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    Session& sitzung = *spiel.sitzung;
    gibFilialen(*spiel.s, 1);
    // A fully equipped branch gives no cause for a message, so the report must not offer its
    // messages button.
    vollstaendig(spiel.s->Filialen[0]);
    spiel.s->Datum = QDate(2000, 3, 31);
    w.menuKlick(4);  // a view other than the city
    ModalPilot pilot(spiel.uhr());
    // It starts as true so that the check below fails if the step never runs.
    bool knopfSichtbar = true;
    pilot.dann([&](QWidget* d) {
        auto* bericht = static_cast<MonthlyReportDialog*>(d);
        knopfSichtbar = bericht->meldungenKnopf()->isVisible();
        emit bericht->schliessenKnopf()->Click();
    });
    const double vorher = spiel.s->geld();
    monatBeenden(w);
    QCOMPARE(pilot.gesehen.size(), 1);
    QCOMPARE(pilot.mitLaufenderUhr, 0);
    QVERIFY(sitzung.bericht().meldungen.isEmpty());
    QVERIFY(!knopfSichtbar);
    // Only the change is checked and no amount, which shows that the month was settled without
    // tying the test to the figures of the business.
    QVERIFY(spiel.s->geld() != vorher);
    QVERIFY(sitzung.uhrLaeuft());
    // Outside the city nothing else comes back.
    QVERIFY(!stadt(w)->isVisible());
}

void TestMainWindow::berichtUeberMenue() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    Session& sitzung = *spiel.sitzung;
    ModalPilot pilot(spiel.uhr());
    pilot.druecke(QStringLiteral("Schließen"));
    // Unlike the other entries this one opens a modal report over the current view, so the view
    // has to be the city still when it returns.
    w.menuKlick(7);  // works without a branch too
    QCOMPARE(pilot.gesehen.size(), 1);
    QCOMPARE(pilot.mitLaufenderUhr, 0);
    QCOMPARE(static_cast<int>(spiel.sounds.front()), static_cast<int>(Sound::Buget));
    // An empty list shows that the entry was not refused for want of a branch.
    QVERIFY(spiel.meldungen().isEmpty());
    QCOMPARE(spiel.s->Ansicht, Ansicht::Stadt);
    QVERIFY(stadt(w)->isVisible());
    QVERIFY(sitzung.uhrLaeuft());
}

// The widgets need a QApplication before the first one is made, and this macro creates it.
// QTEST_GUILESS_MAIN would provide only a QCoreApplication.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
