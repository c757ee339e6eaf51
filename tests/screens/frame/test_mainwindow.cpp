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

const QString kOhneFiliale = QStringLiteral(
    "Um dieses Menü zu öffnen müssen Sie erst eine Filiale mieten. Dies können Sie wenn Sie in "
    "der Stadtübersicht auf den Button 'Suchen' klicken und auf 'Mieten' klicken. Mehr dazu "
    "erfahren Sie in der Hilfe");
const QString kNurEine = QStringLiteral(
    "Sie können logischerweise erst zur nächsten Filiale  scrollen, wenn Sie  mindestens 2 "
    "Filialen besitzen!");

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void startZustand();
    void willkommen();
    void ohneFilialeAbgelehnt_data();
    void ohneFilialeAbgelehnt();
    void ohneFilialeErlaubt();
    void mitFilialeAnsichten();
    void optionenHaltenUhr();
    void menueHaeltDieTageNichtAuf();
    void abgelehnterEintragStartetDieUhr();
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
    QCOMPARE(w.topBar()->geld()->text(), QStringLiteral("6000"));
    QCOMPARE(w.topBar()->datum()->text(), QStringLiteral("1. März 2000"));
    QCOMPARE(w.topBar()->tempoText()->text(), QStringLiteral("schneller"));
    QCOMPARE(w.topBar()->fuellung()->width(), 30);
    QCOMPARE(w.timer2().interval(), 3000);
    QVERIFY(w.uhrLaeuft());
    QCOMPARE(w.status()->text(), QStringLiteral("Willkommen beim Gastrolux"));
    QVERIFY(w.mittelHintergrund()->isHidden());
    QVERIFY(w.suchPanel()->isVisible());
    QVERIFY(w.suchPanel()->hinweis()->isVisible());
    QCOMPARE(w.stadt()->geometry(), QRect(61, 88, 560, 480));
    QCOMPARE(w.topBar()->geometry(), QRect(60, 0, 560, 89));
    QCOMPARE(w.status()->geometry(), QRect(60, 568, 560, 30));
    QCOMPARE(w.suchPanel()->parentWidget()->geometry(), QRect(620, 0, 207, 600));
    // The money label follows every change of the money.
    spiel.s->setGeld(1234.5);
    QCOMPARE(w.topBar()->geld()->text(), QStringLiteral("1234,5"));
}

void TestMainWindow::willkommen() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    w.stadt()->verstecken();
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
        QVERIFY(v);
        QCOMPARE(v->anfrage().marke, TextAnfrage::tutorial().marke);
        maus(v->schliessen(), QEvent::MouseButtonPress);
    });
    w.begruessen();
    QCOMPARE(pilot.gesehen.size(), 2);
    QCOMPARE(pilot.gesehen.first(), QStringLiteral("Form2"));
    QCOMPARE(pilot.mitLaufenderUhr, 0);
    QVERIFY(text.endsWith(QStringLiteral("aufgerufen. \r\n Viel Spass mit dem Gastrolux!")));
    QVERIFY(text.startsWith(QStringLiteral("In diesem Spiel geht es darum")));
    QVERIFY(w.stadt()->isVisible());
    QVERIFY(w.uhrLaeuft());
}

void TestMainWindow::ohneFilialeAbgelehnt_data() {
    QTest::addColumn<int>("eintrag");
    QTest::addColumn<int>("sound");
    for (int e : {1, 2, 3, 4, 5, 6, 8, 9, 10}) {
        const Sound sound = e == 10 ? Sound::Buget : Sound::Klick;
        QTest::addRow("%s", qPrintable(MenuStrip::statusText(e))) << e << static_cast<int>(sound);
    }
}

void TestMainWindow::ohneFilialeAbgelehnt() {
    QFETCH(int, eintrag);
    QFETCH(int, sound);
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    QTest::qWait(100);  // let the title settle where it is
    const QPoint titelPos = w.topBar()->titel()->pos();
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
    QCOMPARE(w.topBar()->titel()->text(), QStringLiteral("Stadtübersicht"));
    QCOMPARE(w.topBar()->titel()->pos(), titelPos);
    QVERIFY(!w.topBar()->timer1().isActive());
    QVERIFY(w.stadt()->isVisible());
    QVERIFY(w.leereAnsicht()->isHidden());
    QCOMPARE(spiel.s->ScrollLinks, scroll);
    QVERIFY(w.uhrLaeuft());
}

void TestMainWindow::ohneFilialeErlaubt() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    w.menuKlick(11);
    QCOMPARE(spiel.s->Ansicht, Ansicht::Optionen);
    QVERIFY(dynamic_cast<QWidget*>(w.seite(Ansicht::Optionen))->isVisible());
    QVERIFY(w.leereAnsicht()->isHidden());
    QVERIFY(!w.stadt()->isVisible());
    QVERIFY(w.suchPanel()->isVisible());
    QVERIFY(w.suchPanel()->suchenKnopf()->isHidden());
    w.menuKlick(0);
    QCOMPARE(spiel.s->Ansicht, Ansicht::Stadt);
    QCOMPARE(w.topBar()->titel()->text(), QStringLiteral("Stadtübersicht"));
    QVERIFY(w.stadt()->isVisible());
    QVERIFY(w.leereAnsicht()->isHidden());
    QVERIFY(w.suchPanel()->suchenKnopf()->isVisible());
    QVERIFY(spiel.meldungen().isEmpty());
}

void TestMainWindow::mitFilialeAnsichten() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    gibFilialen(*spiel.s, 1);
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
    for (int e : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11}) {
        w.menuKlick(e);
        QCOMPARE(ansichtName(spiel.s->Ansicht), namen[e]);
        QCOMPARE(w.topBar()->titel()->text(), namen[e]);
        QVERIFY(!w.stadt()->isVisible());
        // A view with a screen of its own shows it; the others the empty area.
        const Ansicht a = *ansichtAusName(namen[e]);
        ViewScreen* eigene = w.seite(a);
        QCOMPARE(w.leereAnsicht()->isVisible(), eigene == nullptr);
        if (eigene) {
            QVERIFY(dynamic_cast<QWidget*>(eigene)->isVisible());
        }
        // A view with a panel of its own puts it in the search panel's place.
        const Seitenpanel panel = ansichtZeile(a).panel;
        QCOMPARE(w.suchPanel()->isVisible(), panel != Seitenpanel::Werbeverlauf &&
                                                 panel != Seitenpanel::Bank &&
                                                 panel != Seitenpanel::Laden);
        QVERIFY(w.suchPanel()->suchenKnopf()->isHidden());
    }
    w.menuKlick(0);
    QVERIFY(w.stadt()->isVisible());
    QVERIFY(w.leereAnsicht()->isHidden());
    QCOMPARE(w.topBar()->titel()->text(), QStringLiteral("Stadtübersicht"));
    QVERIFY(spiel.meldungen().isEmpty());
}

void TestMainWindow::optionenHaltenUhr() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    w.menuKlick(11);
    QVERIFY(!w.uhrLaeuft());
    const QDate datum = spiel.s->Datum;
    w.timer2().setInterval(1);  // a running clock would now tick at once
    QTest::qWait(30);
    QCOMPARE(spiel.s->Datum, datum);
    w.menuKlick(0);
    QVERIFY(w.uhrLaeuft());
}

void TestMainWindow::menueHaeltDieTageNichtAuf() {
    // A menu choice starts a stopped clock; a running one keeps its countdown,
    // so choices quicker than a day do not hold the date back.
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    ModalPilot pilot;  // a day's incident may bring a message
    for (int i = 0; i < 10; ++i) {
        pilot.ok();
    }
    emit w.findChild<PictureArea*>(QStringLiteral("Image12"))->gedrueckt({35, 4});  // 1000 ms
    const QDate vorher = spiel.s->Datum;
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
    w.menuKlick(static_cast<int>(MenuEintrag::Optionen));
    QVERIFY(!w.uhrLaeuft());
    ModalPilot pilot;
    pilot.ok();
    w.menuKlick(static_cast<int>(MenuEintrag::Speisekarte));
    QCOMPARE(spiel.meldungen(), QStringList{kOhneFiliale});
    QVERIFY(w.uhrLaeuft());
}

void TestMainWindow::stadtuebersichtLaesstDieKarteStehen() {
    // "Stadtübersicht" keeps the map where the player left it; only a branch
    // switch scrolls it to the branch.
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    GameState& s = *spiel.s;
    gibFilialen(s, 1);
    w.zeigeFilialName();
    emit knopfMit(w.findChild<SearchPanel*>(), QStringLiteral("Suchen"))->Click();
    const Haus& filiale = s.Haeuser[s.Filialen[0].HausNr];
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
    for (int n : {0, 1}) {
        gibFilialen(*spiel.s, n);
        for (bool rechts : {false, true}) {
            ModalPilot pilot(spiel.uhr());
            pilot.ok();
            const int vorher = spiel.meldungen().size();
            emit w.topBar()->pfeil(rechts)->gedrueckt({5, 5});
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
    s.AktFiliale = 2;
    emit w.topBar()->pfeil(true)->gedrueckt({5, 5});
    QCOMPARE(s.AktFiliale, 0);
    QCOMPARE(w.topBar()->filialName()->text(), QStringLiteral("Haus 1"));
    // In the city the map follows the branch.
    const Haus& h0 = s.Haeuser[s.Filialen[0].HausNr];
    QCOMPARE(s.ScrollLinks, h0.X - 150);
    QCOMPARE(s.ScrollOben, h0.Y - 100);
    emit w.topBar()->pfeil(false)->gedrueckt({5, 5});
    QCOMPARE(s.AktFiliale, 2);
    QCOMPARE(w.topBar()->filialName()->text(), QStringLiteral("Haus 3"));
    emit w.topBar()->pfeil(false)->gedrueckt({5, 5});
    QCOMPARE(s.AktFiliale, 1);
    // Outside the city the map keeps its place.
    w.menuKlick(4);
    const int16_t scroll = s.ScrollLinks;
    emit w.topBar()->pfeil(true)->gedrueckt({5, 5});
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
        QTest::mouseRelease(ziel, Qt::LeftButton, {}, wo);
    };
    doppelklick(top->findChild<QWidget*>(QStringLiteral("PfeilRechts")), {5, 5});
    QCOMPARE(spiel.s->AktFiliale, 2);
    QCOMPARE(top->findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("Haus 3"));
    doppelklick(top->findChild<QWidget*>(QStringLiteral("PfeilLinks")), {5, 5});
    QCOMPARE(spiel.s->AktFiliale, 0);

    ohneTage(spiel);
    ModalPilot pilot;
    pilot.ok().ok();
    const QDate vorher = spiel.s->Datum;
    doppelklick(top->findChild<QWidget*>(QStringLiteral("Image12")), {25, 4});
    QCOMPARE(spiel.s->Datum, vorher.addDays(1));
}

void TestMainWindow::menueHover() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    MenuStrip* m = w.menuStrip();
    const QImage sauber = m->bild();
    QVERIFY(m->ueberEintrag(3));
    QCOMPARE(w.status()->text(), QStringLiteral("Einrichtung"));
    QVERIFY(m->bild() != sauber);
    // Only the glow's place changed.
    const QRect glow(0, MenuStrip::glowY(3), 64, 59);
    for (int y = 0; y < 600; y += 7) {
        for (int x = 0; x < 60; x += 3) {
            if (!glow.contains(x, y)) {
                QCOMPARE(m->bild().pixel(x, y), sauber.pixel(x, y));
            }
        }
    }
    const int gezeichnet = m->neuZeichnungen();
    QVERIFY(!m->ueberEintrag(3));
    QCOMPARE(m->neuZeichnungen(), gezeichnet);
    w.zeigerPoll({300, 300});  // pointer leaves the strip
    QCOMPARE(m->bild(), sauber);
    QCOMPARE(w.status()->text(), QString());
    w.zeigerPoll({30, 300});
    QVERIFY(m->ueberEintrag(3));
    QCOMPARE(m->neuZeichnungen(), gezeichnet + 1);
    // The top bar's glows keep the status line and vanish below the bar.
    emit w.topBar()->monatKnopf()->bewegt({3, 3});
    QCOMPARE(w.status()->text(), QStringLiteral("Monat beenden"));
    w.zeigerPoll({300, 40});
    QCOMPARE(w.status()->text(), QStringLiteral("Monat beenden"));
    QVERIFY(w.topBar()->monatGlowSichtbar());
    w.zeigerPoll({300, 200});
    QVERIFY(!w.topBar()->glowSichtbar());
    emit w.topBar()->hilfeKnopf()->bewegt({3, 3});
    QCOMPARE(w.status()->text(), QStringLiteral("Onlinehilfe starten"));
    QVERIFY(w.topBar()->hilfeGlowSichtbar());
    QVERIFY(!w.topBar()->monatGlowSichtbar());
}

void TestMainWindow::zeigerEreignisseErreichenDenPoll() {
    // No timer watches the pointer: its own events, on any widget, do.
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    MenuStrip* m = w.menuStrip();
    const QImage sauber = m->bild();
    const auto betreten = [](QWidget* ziel, QPointF lokal) {
        QEnterEvent e(lokal, lokal, ziel->mapToGlobal(lokal));
        QApplication::sendEvent(ziel, &e);
    };
    betreten(m, {30, 300});
    QVERIFY(m->ueberEintrag(3));
    emit w.topBar()->monatKnopf()->bewegt({3, 3});
    QVERIFY(w.topBar()->monatGlowSichtbar());
    // A move over the map, which does not follow the pointer itself.
    const QPointF aufKarte(200, 150);
    QMouseEvent zug(QEvent::MouseMove, aufKarte, w.stadt()->mapToGlobal(aufKarte), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.stadt(), &zug);
    QVERIFY(!w.topBar()->glowSichtbar());
    QCOMPARE(w.status()->text(), QString());
    QCOMPARE(m->bild(), sauber);
    // Entering the status line from the strip repaints the strip as well.
    betreten(m, {30, 300});
    QVERIFY(m->ueberEintrag(5));
    betreten(w.status(), {100, 10});
    QCOMPARE(m->bild(), sauber);
    QCOMPARE(w.status()->text(), QString());
}

void TestMainWindow::topBarHover() {
    LaufendesSpiel spiel;
    TopBar* top = spiel.w->topBar();
    emit top->monatKnopf()->bewegt({3, 3});
    maus(top->pfeil(true), QEvent::MouseMove);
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
    QLabel* l = spiel.w->topBar()->filialName();
    spiel.w->topBar()->setFilialName(name);
    const QString text = l->text();
    QVERIFY2(text.startsWith(anfang), qPrintable(text));
    QCOMPARE(text.endsWith(QChar(0x2026)), gekuerzt);
    QCOMPARE(text == name, !gekuerzt);
    // Everything shown lies inside the label, so nothing is cut at its edges.
    QVERIFY(l->fontMetrics().horizontalAdvance(text) <= l->contentsRect().width());
}

void TestMainWindow::titelGleitet() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    w.menuKlick(11);
    QLabel* titel = w.topBar()->titel();
    QCOMPARE(titel->x(), 560);
    QVERIFY(w.topBar()->timer1().isActive());
    int schritte = 0;
    while (w.topBar()->timer1().isActive()) {
        w.topBar()->titelSchritt();
        ++schritte;
    }
    QCOMPARE(titel->x(), 352);
    QCOMPARE(schritte, 26);
}

void TestMainWindow::tempoUndTag() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    emit w.topBar()->tempoFlaeche()->gedrueckt({25, 4});
    QCOMPARE(w.topBar()->tempoText()->text(), QStringLiteral("Schneller"));
    QCOMPARE(w.timer2().interval(), 2000);
    QCOMPARE(w.topBar()->fuellung()->width(), 30);
    QCOMPARE(spiel.s->Datum, QDate(2000, 3, 2));
    QCOMPARE(w.topBar()->datum()->text(), QStringLiteral("2. März 2000"));
    QVERIFY(w.uhrLaeuft());
    emit w.topBar()->tempoFlaeche()->gedrueckt({41, 4});
    QCOMPARE(w.topBar()->fuellung()->width(), 50);
    QCOMPARE(w.timer2().interval(), 2000);
    emit w.topBar()->tempoFlaeche()->gedrueckt({3, 4});
    QCOMPARE(w.topBar()->tempoText()->text(), QStringLiteral("Langsam"));
    QCOMPARE(w.timer2().interval(), 6000);
    QCOMPARE(spiel.s->Datum, QDate(2000, 3, 4));
    // The hover preview shows the level a click would choose.
    emit w.topBar()->tempoFlaeche()->bewegt({17, 4});
    QVERIFY(w.topBar()->vorschau()->isVisible());
    QCOMPARE(w.topBar()->vorschau()->width(), 20);
}

void TestMainWindow::tempoSchonNeuInDerMeldungDesTages() {
    // The day a click runs may open a box; the bar behind it shows the new speed.
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    spiel.s->setGeld(-1500);
    QString beschriftung;
    int fuellung = 0;
    ModalPilot pilot(spiel.uhr());
    pilot.dann([&](QWidget* box) {
        beschriftung = w.topBar()->tempoText()->text();
        fuellung = w.topBar()->fuellung()->width();
        emit knopfMit(box, QStringLiteral("OK"))->Click();
    });
    emit w.topBar()->tempoFlaeche()->gedrueckt({35, 4});
    QCOMPARE(spiel.beendet, 1);
    QCOMPARE(beschriftung, QStringLiteral("Megaschnell"));
    QCOMPARE(fuellung, 40);
    QCOMPARE(w.timer2().interval(), 1000);
}

void TestMainWindow::monatBeendenOhneFiliale() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    spiel.s->Datum = QDate(2000, 3, 10);
    ModalPilot pilot(spiel.uhr());
    emit w.topBar()->monatKnopf()->gedrueckt({5, 5});
    QCOMPARE(spiel.s->Datum, QDate(2000, 4, 1));
    QCOMPARE(w.topBar()->datum()->text(), QStringLiteral("1. April 2000"));
    // Without a branch there is no settlement and no report.
    QVERIFY(pilot.gesehen.isEmpty() || !pilot.gesehen.contains(QStringLiteral("Form12")));
    QVERIFY(w.uhrLaeuft());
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
    f.AngestelltenAnzahl = 5;
    for (int i = 0; i < 6; ++i) {
        Angestellter& a = f.Angestellte[i];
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
    gibFilialen(*spiel.s, 1);
    spiel.s->Datum = QDate(2000, 3, 31);
    ModalPilot pilot(spiel.uhr());
    QStringList zeilen;
    pilot.dann([](QWidget* d) {
        auto* knopf = static_cast<MonthlyReportDialog*>(d)->meldungenKnopf();
        QVERIFY(knopf->isVisible());
        emit knopf->Click();
    });
    pilot.dann([&](QWidget* d) {
        zeilen = static_cast<MessagesListDialog*>(d)->zeilen();
        emit static_cast<MessagesListDialog*>(d)->okKnopf()->Click();
    });
    pilot.druecke(QStringLiteral("Schließen"));
    w.monatBeenden();
    QCOMPARE(pilot.offen(), 0);
    QCOMPARE(pilot.gesehen.size(), 3);
    QCOMPARE(pilot.mitLaufenderUhr, 0);
    QCOMPARE(zeilen.first(), QStringLiteral("Sie brauchen bei der Filiale 'Haus 1' noch Möbel!"));
    QCOMPARE(spiel.s->Datum, QDate(2000, 4, 1));
    // After "Schließen" the city and the clock are back.
    QVERIFY(w.uhrLaeuft());
    QVERIFY(w.stadt()->isVisible());
}

void TestMainWindow::berichtOhneMeldungen() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    gibFilialen(*spiel.s, 1);
    vollstaendig(spiel.s->Filialen[0]);
    spiel.s->Datum = QDate(2000, 3, 31);
    w.menuKlick(4);  // a view other than the city
    ModalPilot pilot(spiel.uhr());
    bool knopfSichtbar = true;
    pilot.dann([&](QWidget* d) {
        auto* bericht = static_cast<MonthlyReportDialog*>(d);
        knopfSichtbar = bericht->meldungenKnopf()->isVisible();
        emit bericht->schliessenKnopf()->Click();
    });
    const double vorher = spiel.s->geld();
    w.monatBeenden();
    QCOMPARE(pilot.gesehen.size(), 1);
    QCOMPARE(pilot.mitLaufenderUhr, 0);
    QVERIFY(w.bericht().meldungen.isEmpty());
    QVERIFY(!knopfSichtbar);
    QVERIFY(spiel.s->geld() != vorher);
    QVERIFY(w.uhrLaeuft());
    // Outside the city nothing else comes back.
    QVERIFY(!w.stadt()->isVisible());
}

void TestMainWindow::berichtUeberMenue() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    ModalPilot pilot(spiel.uhr());
    pilot.druecke(QStringLiteral("Schließen"));
    w.menuKlick(7);  // works without a branch too
    QCOMPARE(pilot.gesehen.size(), 1);
    QCOMPARE(pilot.mitLaufenderUhr, 0);
    QCOMPARE(static_cast<int>(spiel.sounds.front()), static_cast<int>(Sound::Buget));
    QVERIFY(spiel.meldungen().isEmpty());
    QCOMPARE(spiel.s->Ansicht, Ansicht::Stadt);
    QVERIFY(w.stadt()->isVisible());
    QVERIFY(w.uhrLaeuft());
}

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
