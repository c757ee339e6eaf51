// A first month played from the title screen as a player would: new game,
// welcome, search, rent, days at every speed, "Monat beenden" and the report.
// With GASTROLUX_SCREENSHOTS set to a folder, each step is also saved as a picture.
#include "gastrolux/screens/city/housepanel.h"
#include "gastrolux/screens/city/searchpanel.h"
#include "gastrolux/screens/common/picturearea.h"
#include "gastrolux/screens/frame/screenframe.h"
#include "gastrolux/screens/frame/topbar.h"
#include "gastrolux/screens/report/messageslistdialog.h"
#include "gastrolux/screens/report/monthlyreportdialog.h"
#include "gastrolux/screens/start/gamestart.h"
#include "gastrolux/screens/title/titlescreen.h"
#include "screens/screentest.h"

#include <QDir>
#include <QLabel>
#include <QPainter>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

/// What the player sees: the game window with every open dialog over it.
void foto(ScreenFrame& rahmen, const QString& name) {
    const QString ordner = qEnvironmentVariable("GASTROLUX_SCREENSHOTS");
    if (ordner.isEmpty()) {
        return;
    }
    // grab() renders the frame and its child widgets only. Dialogs are windows of their own and
    // have to be painted on top by hand.
    QImage bild = rahmen.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter p(&bild);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != &rahmen && w->isVisible() && qobject_cast<QDialog*>(w)) {
            // The difference of the two global origins is the dialog's place inside the frame: a
            // dialog at (300, 200) over a frame at (100, 50) is drawn at (200, 150).
            p.drawPixmap(w->mapToGlobal(QPoint()) - rahmen.mapToGlobal(QPoint()), w->grab());
        }
    }
    // The painter must let go of the image before it is saved.
    p.end();
    QDir().mkpath(ordner);
    bild.save(ordner + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace

class TestPlay : public QObject {
    Q_OBJECT

private slots:
    void ersterMonat();
};

// One long test, because every step builds on the state the previous one left. Handlers for
// dialogs are queued on the pilot before the click that opens them, as that click returns only
// once the dialog has closed.
void TestPlay::ersterMonat() {
    qputenv("GASTROLUX_STUMM", "1");
    auto s = makeGameState();
    // The fixed seed keeps the run repeatable, which the exact amounts and dates below rely on.
    SeededRandom rnd(99);
    // Declared before start, as is the save folder, so both outlive the object that uses them.
    ScreenFrame rahmen;
    QTemporaryDir spielstaende;  // where the month end's autosave goes
    GameStart start(*s, rnd, datenOrdner(), rahmen);
    start.spielstandOrdner = spielstaende.path();
    int beendet = 0;
    start.beenden = [&] { ++beendet; };
    rahmen.vollbildZeigen(false);
    QVERIFY(QTest::qWaitForWindowExposed(&rahmen));
    foto(rahmen, QStringLiteral("01-titel"));

    // Tells the pilot whether the clock is running. The main window is tested first because it
    // does not exist before the new game has begun.
    ModalPilot pilot([&] { return start.hauptfenster() && start.sitzung()->uhrLaeuft(); });
    pilot.dann([&](QWidget* d) {
        foto(rahmen, QStringLiteral("02-willkommen"));
        emit knopfMit(d, QStringLiteral("Schließen"))->Click();
    });
    emit start.titel()->knopf(0)->Click();
    // Can be fetched only now: the click above creates the main window and the session.
    MainWindow& w = *start.hauptfenster();
    Session& sitzung = *start.sitzung();
    QTest::qWait(50);
    foto(rahmen, QStringLiteral("03-stadt"));

    emit suchPanel(w)->suchenKnopf()->Click();
    // Needs a search that found a house. One step forward and one back must then return to this
    // same offer.
    const int haus = *hausPanel(w)->angebote().haus();
    emit hausPanel(w)->pfeil(true)->gedrueckt({3, 3});
    emit hausPanel(w)->pfeil(false)->gedrueckt({3, 3});
    QCOMPARE(*hausPanel(w)->angebote().haus(), haus);
    QTest::qWait(20);
    foto(rahmen, QStringLiteral("04-hauspanel"));

    // Renting opens two dialogs in a row, so two handlers are queued in that order: first the
    // name, then the message.
    pilot.dann([&](QWidget* d) {
        foto(rahmen, QStringLiteral("05-name"));
        d->findChild<QLineEdit*>()->setText(QStringLiteral("Trattoria Luna"));
        emit knopfMit(d, QStringLiteral("OK"))->Click();
    });
    // The map, hidden for the name dialog, stays in place as a picture behind
    // the kitchen fee's box: around it and, darkened, under it.
    QColor nebenDerBox;
    QColor hinterDerBox;
    pilot.dann([&](QWidget* d) {
        foto(rahmen, QStringLiteral("06-meldung"));
        // Both colours have to be sampled while the box is open. The first point is in window
        // coordinates, the second in the dialog's own.
        nebenDerBox = w.grab().toImage().pixelColor(100, 150);
        hinterDerBox = d->grab().toImage().pixelColor(10, 100);
        emit knopfMit(d, QStringLiteral("OK"))->Click();
    });
    emit hausPanel(w)->mietenKnopf()->Click();
    QVERIFY(nebenDerBox != QColor(Qt::black));
    QVERIFY(hinterDerBox != QColor(Qt::black));
    QCOMPARE(topBar(w)->geld()->text(), QStringLiteral("4000"));
    QCOMPARE(topBar(w)->filialName()->text(), QStringLiteral("Trattoria Luna"));
    QTest::qWait(20);
    foto(rahmen, QStringLiteral("07-filiale"));

    pilot.dann([&](QWidget* d) {
        foto(rahmen, QStringLiteral("07b-meldung-ueber-stadt"));
        emit knopfMit(d, QStringLiteral("OK"))->Click();
    });
    emit topBar(w)->pfeil(true)->gedrueckt({3, 3});
    QVERIFY(stadt(w)->isVisible());

    // Every speed, each click a day.
    for (int x : {5, 15, 25, 35}) {
        emit topBar(w)->tempoFlaeche()->gedrueckt({x, 4});
    }
    QCOMPARE(s->Datum, QDate(2000, 3, 5));
    QCOMPARE(topBar(w)->tempoText()->text(), QStringLiteral("Megaschnell"));
    // From here the clock itself must move the date. The check uses >= because more than one day
    // may pass between two polls.
    QTRY_VERIFY_WITH_TIMEOUT(s->Datum >= QDate(2000, 3, 6), 3000);

    // The message list opens on top of the report, so the order is: report, list, then the report
    // again to close it. The casts are unchecked and depend on this order.
    pilot.dann([&](QWidget* d) {
        foto(rahmen, QStringLiteral("08-bericht"));
        emit static_cast<MonthlyReportDialog*>(d)->meldungenKnopf()->Click();
    });
    pilot.dann([&](QWidget* d) {
        foto(rahmen, QStringLiteral("09-meldungen"));
        emit static_cast<MessagesListDialog*>(d)->okKnopf()->Click();
    });
    pilot.druecke(QStringLiteral("Schließen"));
    // Runs the rest of March in one go, from the 6th or later to 1 April.
    emit topBar(w)->monatKnopf()->gedrueckt({5, 5});
    QCOMPARE(s->Datum, QDate(2000, 4, 1));
    QCOMPARE(topBar(w)->datum()->text(), QStringLiteral("1. April 2000"));
    // Zero left means that every queued handler met its dialog; the next check wants no dialog to
    // have been open while the clock ran.
    QCOMPARE(pilot.offen(), 0);
    QCOMPARE(pilot.mitLaufenderUhr, 0);
    QVERIFY(sitzung.uhrLaeuft());
    QVERIFY(stadt(w)->isVisible());

    // The second month end needs just one handler, which closes the report without opening the
    // messages.
    pilot.druecke(QStringLiteral("Schließen"));
    monatBeenden(w);
    QCOMPARE(s->Datum, QDate(2000, 5, 1));
    QCOMPARE(pilot.offen(), 0);
    // The quit callback must not have been called at any point in the run.
    QCOMPARE(beendet, 0);
    QTest::qWait(20);
    foto(rahmen, QStringLiteral("10-mai"));
}

QTEST_MAIN(TestPlay)
#include "test_play.moc"
