// The options screen in a running game: its buttons, the save and load
// dialogs, the credits with the clock, the quit question, resigning and the
// cheat entry.
#include "gastrolux/model/options_texts.h"
#include "gastrolux/model/savegame.h"
#include "gastrolux/model/verlaufdatei.h"
#include "gastrolux/screens/frame/topbar.h"
#include "gastrolux/screens/help/textviewer.h"
#include "gastrolux/screens/options/cheatdialog.h"
#include "gastrolux/screens/options/endscreen.h"
#include "gastrolux/screens/options/loaddialog.h"
#include "gastrolux/screens/options/optionsscreen.h"
#include "gastrolux/screens/options/savedialog.h"
#include "screens/screentest.h"
#include "support/builders.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

/// A running game on the options view, saving into a folder of its own.
struct Optionen : LaufendesSpiel {
    // A fresh folder for each object, deleted with it, so savegames of one test cannot show up in
    // the lists of another.
    QTemporaryDir ordner;
    OptionsScreen* seite = nullptr;

    Optionen() {
        w->menuKlick(static_cast<int>(MenuEintrag::Optionen));
        seite = static_cast<OptionsScreen*>(ansichtSeite(*w, Ansicht::Optionen));
        // Has to come before a test saves or loads, so that it works in the temporary folder.
        seite->setSpielstandOrdner(ordner.path());
    }
    QString datei(const QString& name) const { return ordner.path() + "/" + name + ".sav"; }
    // Hidden files are listed as well, so a leftover with a leading dot would be noticed.
    QStringList dateien() const {
        return QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // Buttons count from 1 in the order shown: 1 save, 2 load, 3 credits, 4 help, 5 tutorial, 6
    // cheats, 7 resign, 8 quit. For those that open a modal window, the call returns after it has
    // closed.
    void klick(int knopf) {
        emit seite->findChild<Glanzknopf::pmbutton*>(QStringLiteral("Command%1").arg(knopf))
            ->Click();
    }
    /// The savegame of the state as it is now.
    QByteArray stand() const {
        QString fehler;
        // A state that cannot be written gives an empty array. Otherwise the bytes serve as a
        // fingerprint: two equal results mean that nothing saved has changed.
        return savegame::kodiere(*s, fehler).value_or(QByteArray());
    }
};

void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    // A failed check leaves only this function, not the test that called it. On success the file
    // is closed on return, so its content can be read at once.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

QStringList eintraege(QListWidget* liste) {
    QStringList t;
    for (int i = 0; i < liste->count(); ++i) {
        t << liste->item(i)->text();
    }
    return t;
}

}  // namespace

class TestOptions : public QObject {
    Q_OBJECT

private slots:
    // Moves Qt's standard folders to test locations, away from the user's own settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs after each test, also a failed one, and closes windows that were left open, so they
    // cannot take the focus from the next.
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            w->close();
        }
    }

    void theViewStopsTheClockAndShowsVersionAndEightButtons();
    void savingWritesReplacesAndListsByName();
    void refusedNamesAreReportedAndWriteNothing_data();
    void refusedNamesAreReportedAndWriteNothing();
    void loadingReplacesTheGameThenOneDayPasses();
    void aRefusedFileIsReportedAndTheGameGoesOn();
    void loadWithNothingChosenDoesNothing();
    void theChosenSavegameShowsWhatItHolds();
    void theHistoryTravelsWithTheSavegame();
    void aFileWithoutItsEndMarkerLoadsWithoutTheMessage();
    void creditsStartTheClock();
    void quitAnsweredNoChangesNothing();
    void resigningShowsTheScoreAndEnds();
    void cheats_data();
    void cheats();
    void helpAndTutorialOpenTheViewer();
};

void TestOptions::theViewStopsTheClockAndShowsVersionAndEightButtons() {
    Optionen o;
    QVERIFY(!o.sitzung->uhrLaeuft());
    QCOMPARE(o.s->Ansicht, Ansicht::Optionen);
    QVERIFY(o.seite->isVisible());
    QCOMPARE(o.seite->geometry(), QRect(61, 88, 559, 480));
    QCOMPARE(teil<QLabel>(*o.seite, QStringLiteral("Label1"))->text(),
             QStringLiteral("V1.5  26.01.2001 "));
    foto(o.w.get(), QStringLiteral("options"));
    QVERIFY(teil<QLabel>(*o.seite, QStringLiteral("Label1"))->font().bold());
    const QStringList erwartet{"Spiel speichern", "Spiel laden", "Impressum",    "Hilfe",
                               "Tutorial",        "Cheats",      "Zurücktreten", "Beenden"};
    // Starts at the version line, so the first button has to lie below it and each further one
    // below the one before.
    int y = teil<QLabel>(*o.seite, QStringLiteral("Label1"))->y();
    for (int i = 0; i < 8; ++i) {
        auto* b = o.seite->findChild<Glanzknopf::pmbutton*>(QStringLiteral("Command%1").arg(i + 1));
        QCOMPARE(b->Caption(), erwartet[i]);
        QVERIFY(b->y() > y);
        y = b->y();
    }
    // The date stands still until another view is chosen; the dialogs go with the view.
    const QDate datum = o.s->Datum;
    // Lets the event loop run, since a clock driven by timers could not move the date without it.
    QTest::qWait(50);
    QCOMPARE(o.s->Datum, datum);
    o.klick(1);
    QVERIFY(o.seite->speichernDialog()->isVisible());
    // Leaves the view while the save dialog is still open; coming back must show the bare options
    // screen.
    o.w->menuKlick(static_cast<int>(MenuEintrag::Stadtuebersicht));
    QVERIFY(o.sitzung->uhrLaeuft());
    QVERIFY(!o.seite->isVisible());
    o.w->menuKlick(static_cast<int>(MenuEintrag::Optionen));
    QVERIFY(!o.seite->speichernDialog()->isVisible());
}

void TestOptions::savingWritesReplacesAndListsByName() {
    Optionen o;
    // The content is no savegame, so the list checked below has to come from the file names alone.
    for (const char* n : {"zoo", "Ärger", "anfang", "Bilanz"}) {
        schreibe(o.datei(QString::fromUtf8(n)), "x");
    }
    SaveDialog* d = o.seite->speichernDialog();
    // Set before the dialog opens, to show that opening keeps the name typed last.
    teil<QLineEdit>(*d, QStringLiteral("Text1"))->setText(QStringLiteral("vom letzten Mal"));
    o.klick(1);
    QVERIFY(d->isVisible());
    QCOMPARE(d->geometry(), QRect(0, 0, 559, 480));
    QCOMPARE(QApplication::focusWidget(), teil<QLineEdit>(*d, QStringLiteral("Text1")));
    QCOMPARE(teil<QLineEdit>(*d, QStringLiteral("Text1"))->text(),
             QStringLiteral("vom letzten Mal"));
    // Sorted for reading, without regard to capitals and with "Ärger" among the A's. By plain
    // character codes "Bilanz" would come first and "Ärger" last.
    QCOMPARE(eintraege(teil<QListWidget>(*d, QStringLiteral("List1"))),
             (QStringList{"anfang", "Ärger", "Bilanz", "zoo"}));
    foto(o.w.get(), QStringLiteral("options-save"));

    // A name with umlauts is written as typed, silently.
    ModalPilot pilot;
    o.s->setGeld(4321.5);
    teil<QLineEdit>(*d, QStringLiteral("Text1"))->setText(QStringLiteral("Größter Gewinn"));
    emit teil<Glanzknopf::pmbutton>(*d, QStringLiteral("Command1"))->Click();
    QVERIFY(!d->isVisible());
    // The file must be the encoded state byte for byte, which also shows that saving does not
    // alter the game.
    QCOMPARE(lies(o.datei(QStringLiteral("Größter Gewinn"))), o.stand());

    // Over an existing name chosen from the list: replaced without a question.
    o.klick(1);
    QCOMPARE(eintraege(teil<QListWidget>(*d, QStringLiteral("List1"))),
             (QStringList{"anfang", "Ärger", "Bilanz", "Größter Gewinn", "zoo"}));
    teil<QListWidget>(*d, QStringLiteral("List1"))->setCurrentRow(1);
    // Setting the row does not send itemClicked, so the signal is sent by hand; it is a click that
    // puts the name into the text field.
    emit teil<QListWidget>(*d, QStringLiteral("List1"))
        ->itemClicked(teil<QListWidget>(*d, QStringLiteral("List1"))->item(1));
    QCOMPARE(teil<QLineEdit>(*d, QStringLiteral("Text1"))->text(), QStringLiteral("Ärger"));
    o.s->setGeld(17);
    emit teil<Glanzknopf::pmbutton>(*d, QStringLiteral("Command1"))->Click();
    QCOMPARE(lies(o.datei(QStringLiteral("Ärger"))), o.stand());
    // No step was queued: the pilot is here to record windows, and there must have been none.
    QVERIFY(pilot.gesehen.isEmpty());
    QVERIFY(o.meldungen().isEmpty());
    // Nothing half-written is left beside the savegames; each game saved has
    // its history beside it.
    QStringList dateien = o.dateien();
    // Sorted by character codes, so capitals come first and "Ä" last, unlike in the dialog's list.
    // Only the two games saved through the dialog have a history; the files written by hand have
    // none.
    dateien.sort();
    QCOMPARE(dateien, (QStringList{"Bilanz.sav", "Größter Gewinn.sav", "Größter Gewinn.verlauf",
                                   "anfang.sav", "zoo.sav", "Ärger.sav", "Ärger.verlauf"}));

    // "Abbrechen" closes without writing.
    o.klick(1);
    teil<QLineEdit>(*d, QStringLiteral("Text1"))->setText(QStringLiteral("nie"));
    emit teil<Glanzknopf::pmbutton>(*d, QStringLiteral("Command2"))->Click();
    QVERIFY(!d->isVisible());
    QVERIFY(!QFile::exists(o.datei(QStringLiteral("nie"))));
}

// One row for each kind of name the writer turns down. The test fetches the expected reason from
// pruefeName(), so a new row needs only the name.
void TestOptions::refusedNamesAreReportedAndWriteNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks only") << QStringLiteral("   ");
    QTest::newRow("a path") << QStringLiteral("../draussen");
    QTest::newRow("a subfolder") << QStringLiteral("a/b");
    QTest::newRow("reserved character") << QStringLiteral("Stand: Mai");
    // Reserved on Windows whatever the case of its letters.
    QTest::newRow("device name") << QStringLiteral("con");
}

void TestOptions::refusedNamesAreReportedAndWriteNothing() {
    QFETCH(QString, name);
    Optionen o;
    SaveDialog* d = o.seite->speichernDialog();
    o.klick(1);
    teil<QLineEdit>(*d, QStringLiteral("Text1"))->setText(name);
    ModalPilot pilot;
    pilot.ok();
    emit teil<Glanzknopf::pmbutton>(*d, QStringLiteral("Command1"))->Click();
    // The writer's own German reason, and the dialog stays for another name.
    QCOMPARE(o.meldungen(), QStringList{*savegame::pruefeName(name)});
    QVERIFY(d->isVisible());
    QVERIFY(o.dateien().isEmpty());
    // The path "../draussen" would end up beside the temporary folder, so that place is searched
    // too.
    QVERIFY(QDir(o.ordner.path() + "/..").entryList({"draussen*"}).isEmpty());
}

void TestOptions::loadingReplacesTheGameThenOneDayPasses() {
    Optionen o;
    o.s->Datum = QDate(2003, 5, 10);
    o.s->setGeld(12345);
    neueFiliale(*o.s, QStringLiteral("Zum Löwen"));
    // Makes the new branch the current one, whose name the top bar has to show after loading.
    o.s->AktFiliale = 0;
    QString fehler;
    QVERIFY2(savegame::speichere(*o.s, o.ordner.path(), QStringLiteral("Mai"), fehler),
             qPrintable(fehler));

    // The running game has moved on.
    o.s->setGeld(500);
    o.s->Filialen[0].Name = QStringLiteral("Anders");
    LoadDialog* d = o.seite->ladenDialog();
    o.klick(2);
    QVERIFY(d->isVisible());
    // Opening the dialog chooses nothing, even with a savegame in the list.
    QCOMPARE(d->markierung(), QString());
    QVERIFY(teil<QFrame>(*d, QStringLiteral("Shape1"))->isHidden());
    // It covers the options screen as the save dialog does, not centred
    // somewhere under the right-hand panel.
    QCOMPARE(d->geometry(), o.seite->speichernDialog()->geometry());
    QVERIFY(o.seite->rect().contains(d->geometry()));
    QCOMPARE(eintraege(teil<QListWidget>(*d, QStringLiteral("List1"))), QStringList{"Mai"});
    foto(o.w.get(), QStringLiteral("options-load"));
    teil<QListWidget>(*d, QStringLiteral("List1"))->setCurrentRow(0);
    ModalPilot pilot(o.uhr());
    pilot.ok();
    emit teil<Glanzknopf::pmbutton>(*d, QStringLiteral("Command1"))->Click();

    QCOMPARE(o.meldungen(), QStringList{optionen::geladen()});
    // Saved on the 10th, the game stands on the 11th: loading is followed by one day. The money is
    // untouched by that day here.
    QCOMPARE(o.s->Datum, QDate(2003, 5, 11));
    QCOMPARE(o.s->geld(), 12345.0);
    QCOMPARE(topBar(*o.w)->findChild<QLabel*>(QStringLiteral("Label3"))->text(),
             QStringLiteral("Zum Löwen"));
    QVERIFY(!d->isVisible());
    // The options view is still open after loading, so the clock stays stopped.
    QVERIFY(!o.sitzung->uhrLaeuft());
    QCOMPARE(pilot.mitLaufenderUhr, 0);
}

void TestOptions::aRefusedFileIsReportedAndTheGameGoesOn() {
    Optionen o;
    QByteArray kurz = o.stand();
    // Half a savegame is enough to make the reader refuse it.
    kurz.truncate(kurz.size() / 2);
    schreibe(o.datei(QStringLiteral("halb")), kurz);
    const QByteArray vorher = o.stand();
    // The reason is fetched with a separate state, so that the running game has no part in this
    // first attempt.
    const auto probe = makeGameState();
    const QString grund = savegame::lade(*probe, o.datei(QStringLiteral("halb"))).fehler;
    QVERIFY(!grund.isEmpty());

    LoadDialog* d = o.seite->ladenDialog();
    o.klick(2);
    teil<QListWidget>(*d, QStringLiteral("List1"))->setCurrentRow(0);
    ModalPilot pilot;
    pilot.ok();
    // A double click loads as the button does, and here it fails in the same way, with the
    // reader's reason.
    emit teil<QListWidget>(*d, QStringLiteral("List1"))
        ->itemDoubleClicked(teil<QListWidget>(*d, QStringLiteral("List1"))->item(0));
    QCOMPARE(o.meldungen(), QStringList{grund});
    // The refused file must leave no trace: the game encodes to the same bytes as before the
    // attempt.
    QCOMPARE(o.stand(), vorher);
    QVERIFY(d->isVisible());

    // Nothing chosen: "Laden" does nothing.
    teil<QListWidget>(*d, QStringLiteral("List1"))->setCurrentRow(-1);
    emit teil<Glanzknopf::pmbutton>(*d, QStringLiteral("Command1"))->Click();
    // Still the one message from the refused file; the press without a choice added none.
    QCOMPARE(o.meldungen().size(), 1);
    emit teil<Glanzknopf::pmbutton>(*d, QStringLiteral("Command2"))->Click();
    QVERIFY(!d->isVisible());
}

void TestOptions::theChosenSavegameShowsWhatItHolds() {
    Optionen o;
    o.s->Datum = QDate(2003, 5, 10);
    o.s->setGeld(12345.5);
    neueFiliale(*o.s, QStringLiteral("Zum Löwen"));
    neueFiliale(*o.s, QStringLiteral("Zur Post"));
    QString fehler;
    QVERIFY2(savegame::speichere(*o.s, o.ordner.path(), QStringLiteral("Mai"), fehler),
             qPrintable(fehler));
    QByteArray kurz = o.stand();
    kurz.truncate(kurz.size() / 2);
    schreibe(o.datei(QStringLiteral("halb")), kurz);
    const auto probe = makeGameState();
    const QString grund = savegame::lade(*probe, o.datei(QStringLiteral("halb"))).fehler;

    LoadDialog* d = o.seite->ladenDialog();
    o.klick(2);
    // The broken file is listed like any other, which makes "Mai" row 1 and "halb" row 0 in the
    // steps below.
    QCOMPARE(eintraege(teil<QListWidget>(*d, QStringLiteral("List1"))),
             (QStringList{"halb", "Mai"}));
    QVERIFY(teil<QFrame>(*d, QStringLiteral("Details"))->isHidden());  // nothing chosen yet

    teil<QListWidget>(*d, QStringLiteral("List1"))->setCurrentRow(1);
    QVERIFY(teil<QFrame>(*d, QStringLiteral("Details"))->isVisible());
    QCOMPARE(teil<QLabel>(*d, QStringLiteral("DetailName"))->text(), u"Mai"_qs);
    QCOMPARE(teil<QLabel>(*d, QStringLiteral("DetailDatum"))->text(), u"Spieldatum: 10.05.2003"_qs);
    QCOMPARE(teil<QLabel>(*d, QStringLiteral("DetailGeld"))->text(), u"Geld: 12345,5 $"_qs);
    // FilialenAnzahl is one lower than the number of branches, hence the 1 added for display.
    QCOMPARE(teil<QLabel>(*d, QStringLiteral("DetailFilialen"))->text(),
             QStringLiteral("Filialen: %1").arg(o.s->FilialenAnzahl + 1));
    // Only the beginning is compared, so text after the date, such as a time, does not matter.
    QVERIFY2(
        teil<QLabel>(*d, QStringLiteral("DetailGespeichert"))
            ->text()
            .startsWith(u"Gespeichert am "_qs + QDate::currentDate().toString(u"dd.MM.yyyy"_qs)),
        qPrintable(teil<QLabel>(*d, QStringLiteral("DetailGespeichert"))->text()));
    QVERIFY(teil<QLabel>(*d, QStringLiteral("DetailZustand"))->isHidden());
    QVERIFY(teil<QLabel>(*d, QStringLiteral("DetailGrund"))->isHidden());
    foto(o.w.get(), QStringLiteral("options-load-details"));

    // The file the reader refuses says so, with the reader's reason.
    teil<QListWidget>(*d, QStringLiteral("List1"))->setCurrentRow(0);
    QCOMPARE(teil<QLabel>(*d, QStringLiteral("DetailName"))->text(), u"halb"_qs);
    QVERIFY(teil<QLabel>(*d, QStringLiteral("DetailZustand"))->isVisible());
    QCOMPARE(teil<QLabel>(*d, QStringLiteral("DetailZustand"))->text(), u"beschädigt"_qs);
    QCOMPARE(teil<QLabel>(*d, QStringLiteral("DetailGrund"))->text(), grund);
    // Date, money and branches cannot be given for a file that is refused, so their lines must
    // disappear and not keep the values of the savegame chosen before.
    for (QLabel* l : {teil<QLabel>(*d, QStringLiteral("DetailDatum")),
                      teil<QLabel>(*d, QStringLiteral("DetailGeld")),
                      teil<QLabel>(*d, QStringLiteral("DetailFilialen"))}) {
        QVERIFY(l->isHidden());
    }
    foto(o.w.get(), QStringLiteral("options-load-beschaedigt"));

    teil<QListWidget>(*d, QStringLiteral("List1"))->clearSelection();
    QVERIFY(teil<QFrame>(*d, QStringLiteral("Details"))->isHidden());
}

void TestOptions::theHistoryTravelsWithTheSavegame() {
    Optionen o;
    o.s->Datum = QDate(2003, 5, 10);  // the day after a load settles no month
    VerlaufMonat m;
    m.monat = QDate(2003, 4, 1);
    m.geld = 12345;
    m.gaeste = 845;
    o.s->verlauf.anhaengen(m);
    // A copy, since the helper below empties the game's own history before each load.
    const Verlauf gespeichert = o.s->verlauf;
    o.klick(1);
    SaveDialog* sd = o.seite->speichernDialog();
    teil<QLineEdit>(*sd, QStringLiteral("Text1"))->setText(QStringLiteral("Mai"));
    emit teil<Glanzknopf::pmbutton>(*sd, QStringLiteral("Command1"))->Click();
    QCOMPARE(lies(o.ordner.filePath(QStringLiteral("Mai.verlauf"))), verlauf::kodiere(gespeichert));

    // Used for three cases: a good history, a broken one and none at all. Each time the game loads
    // with its usual message; only the history differs.
    auto lade = [&] {
        o.s->verlauf.leeren();
        // An empty month is put in first, so the running history is not empty. A later leer() then
        // proves that loading cleared it, and not that it had been empty all along.
        o.s->verlauf.anhaengen(VerlaufMonat{});
        LoadDialog* d = o.seite->ladenDialog();
        o.klick(2);
        teil<QListWidget>(*d, QStringLiteral("List1"))->setCurrentRow(0);
        ModalPilot pilot(o.uhr());
        pilot.ok();
        emit teil<Glanzknopf::pmbutton>(*d, QStringLiteral("Command1"))->Click();
        QCOMPARE(o.meldungen().last(), optionen::geladen());
    };
    lade();
    QVERIFY(o.s->verlauf == gespeichert);

    // A broken history does not keep the game from loading; a line in the
    // status bar says why the charts start empty.
    schreibe(o.ordner.filePath(QStringLiteral("Mai.verlauf")), "Gastrolux-Verlauf 9\r\n");
    lade();
    QVERIFY(o.s->verlauf.leer());
    QCOMPARE(status(*o.w)->text(),
             u"Der Verlauf „Mai.verlauf“ wird nicht gezeigt: Die Datei hat die "
             u"Fassung 9, dieses Spiel liest bis Fassung 1."_qs);

    // A game saved before there were histories starts an empty one.
    QVERIFY(QFile::remove(o.ordner.filePath(QStringLiteral("Mai.verlauf"))));
    lade();
    // No history file is an ordinary case: the month put in by the helper must be gone although
    // there was nothing to read.
    QVERIFY(o.s->verlauf.leer());
}

void TestOptions::loadWithNothingChosenDoesNothing() {
    // The list makes its first row current when it gets the focus; that is
    // not a choice, and "Laden" must not replace the running game with it.
    Optionen o;
    QString fehler;
    QVERIFY(savegame::speichere(*o.s, o.ordner.path(), QStringLiteral("Alt"), fehler));
    // Differs from the saved amount, so a load by mistake would change the encoded state.
    o.s->setGeld(777);
    const QByteArray vorher = o.stand();
    o.w->activateWindow();
    // Qt gives a widget the focus only in an active window, and the focus is what makes the first
    // row current.
    QVERIFY(QTest::qWaitForWindowActive(o.w.get()));
    o.klick(2);
    auto* d = o.seite->findChild<LoadDialog*>();
    auto* liste = d->findChild<QListWidget*>(QStringLiteral("List1"));
    QVERIFY(liste->hasFocus());
    QVERIFY(liste->currentItem());  // current, yet not chosen
    ModalPilot pilot;
    // Spare answers: should a message come against expectation, the test fails at its checks and
    // does not hang in the box.
    pilot.ok().ok().ok();  // a load, and the day after it, may bring messages
    emit d->findChild<Glanzknopf::pmbutton*>(QStringLiteral("Command1"))->Click();
    QVERIFY(o.meldungen().isEmpty());
    QCOMPARE(o.stand(), vorher);
    QVERIFY(d->isVisible());
    // A click on the entry chooses it.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(liste->item(0)).center());
    emit d->findChild<Glanzknopf::pmbutton*>(QStringLiteral("Command1"))->Click();
    QVERIFY(o.meldungen().contains(optionen::geladen()));
    QVERIFY(!d->isVisible());
}

void TestOptions::aFileWithoutItsEndMarkerLoadsWithoutTheMessage() {
    Optionen o;
    o.s->setGeld(4321);
    QByteArray datei = o.stand();
    // Makes sure that the marker is there to be replaced; otherwise the changed file would be a
    // normal savegame.
    QVERIFY(datei.endsWith("ENDOFFILE\r\n"));
    datei.replace("ENDOFFILE\r\n", "ENDE\r\n");
    schreibe(o.datei(QStringLiteral("ohne Ende")), datei);
    o.s->setGeld(10);
    o.klick(2);
    auto* d = o.seite->findChild<LoadDialog*>();
    auto* liste = d->findChild<QListWidget*>(QStringLiteral("List1"));
    // The entry must be clicked, since a row that is merely current does not count as chosen.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(liste->item(0)).center());
    ModalPilot pilot;
    pilot.ok().ok().ok();  // only the day after the load may bring a message
    emit d->findChild<Glanzknopf::pmbutton*>(QStringLiteral("Command1"))->Click();
    QVERIFY(!o.meldungen().contains(optionen::geladen()));
    // Compared with the 10 set before loading and not with the saved 4321, because the day that
    // follows may change the money.
    QVERIFY(o.s->geld() != 10);  // loaded all the same
    QVERIFY(!d->isVisible());
}

void TestOptions::creditsStartTheClock() {
    Optionen o;
    ModalPilot pilot(o.uhr());
    pilot.ok();
    o.klick(3);
    QCOMPARE(pilot.gesehen, QStringList{QStringLiteral("Form5")});
    // The clock stands while the credits are up and runs once they are closed, although the
    // options view stays open.
    QCOMPARE(pilot.mitLaufenderUhr, 0);
    QVERIFY(o.sitzung->uhrLaeuft());
    QVERIFY(o.seite->isVisible());
}

void TestOptions::quitAnsweredNoChangesNothing() {
    Optionen o;
    const QByteArray vorher = o.stand();
    QString titel, text, ja, nein;
    ModalPilot pilot;
    pilot.dann([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        // A failed check leaves only this step, so the box would then stay unanswered.
        QVERIFY(box);
        foto(o.w.get(), QStringLiteral("options-quit"));
        titel = box->windowTitle();
        text = box->text();
        ja = box->button(QMessageBox::Yes)->text();
        nein = box->button(QMessageBox::No)->text();
        box->button(QMessageBox::No)->click();
    });
    o.klick(8);
    QCOMPARE(titel, QStringLiteral("Frage"));
    QCOMPARE(text, QStringLiteral("Wirklich beenden?"));
    QCOMPARE(ja, QStringLiteral("Ja"));
    QCOMPARE(nein, QStringLiteral("Nein"));
    // Counts requests to end the game: none after "Nein", and exactly one after "Ja" further down.
    QCOMPARE(o.beendet, 0);
    QVERIFY(!o.sitzung->uhrLaeuft());
    QCOMPARE(o.stand(), vorher);
    QCOMPARE(o.s->Ansicht, Ansicht::Optionen);

    // The same pilot serves again; the question has to come up anew and not remember the first
    // answer.
    pilot.dann(
        [](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); });
    o.klick(8);
    QCOMPARE(o.beendet, 1);
}

void TestOptions::resigningShowsTheScoreAndEnds() {
    Optionen o;
    // Resigned on 10 May 2003 with two branches, seven employees, twenty pieces.
    o.s->Datum = QDate(2003, 5, 10);
    // The two branches have 700 and 600 guests, and the score screen shows their sum of 1300.
    Filiale& a = neueFiliale(*o.s, QStringLiteral("Eins"), 0, 700);
    stammpersonal(a);
    // The seventh employee: the basic staff is three in each branch, and this cook is added to the
    // first.
    stelleAn(a, QStringLiteral("Koch"), 50, 50);
    // Two tables and eight chairs in each branch make the twenty pieces on the score screen.
    tische(a, 2);
    stuehle(a, 8);
    Filiale& b = neueFiliale(*o.s, QStringLiteral("Zwei"), 0, 600);
    stammpersonal(b);
    tische(b, 2);
    stuehle(b, 8);
    o.s->setGeld(-900);  // money does not count

    QStringList labels;
    ModalPilot pilot(o.uhr());
    pilot.dann([&](QWidget* w) {
        auto* e = qobject_cast<EndScreen*>(w);
        QVERIFY(e);
        foto(o.w.get(), QStringLiteral("options-resign"));
        // The heading comes first and the six result lines follow, in the order of the list
        // compared below.
        for (QLabel* l : {teil<QLabel>(*e, QStringLiteral("Label7")),
                          teil<QLabel>(*e, QStringLiteral("Label1")),
                          teil<QLabel>(*e, QStringLiteral("Label2")),
                          teil<QLabel>(*e, QStringLiteral("Label3")),
                          teil<QLabel>(*e, QStringLiteral("Label4")),
                          teil<QLabel>(*e, QStringLiteral("Label5")),
                          teil<QLabel>(*e, QStringLiteral("Label6"))}) {
            labels << l->text();
        }
        QVERIFY(!e->close());  // only "Beenden" leads out
        // Ends the screen that the button press is waiting on; the close() refused just before did
        // not.
        emit teil<Glanzknopf::pmbutton>(*e, QStringLiteral("Command1"))->Click();
    });
    o.klick(7);
    QCOMPARE(labels, (QStringList{"Firmenerfolg", "Anzahl Filialen: 2",
                                  "Anzahl aller Angestellten: 7", "Anzahl aller Möbel: 20",
                                  "Durchschnittliche Kundenzahl aller Filialen :1300",
                                  "Spielzeit: 4 Jahre", "Sie haben 672 Punkte erzielt!"}));
    QCOMPARE(pilot.mitLaufenderUhr, 0);
    QCOMPARE(o.beendet, 1);
}

void TestOptions::cheats_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("geld");
    QTest::addColumn<QString>("meldung");  ///< empty: none
    QTest::addColumn<bool>("schliesst");
    QTest::newRow("1") << "Crown our noble pot-washer!!" << 6000.0
                       << "Sie kennen wohl Knorzel, oder?" << true;
    QTest::newRow("2") << "Show me a vault full of ducats!!" << 6000.0 << "Sie haben mehr Geld!"
                       << true;
    QTest::newRow("3") << "Pay up, old chum!" << 6000.0 << "Sie haben mehr Geld!" << true;
    QTest::newRow("4") << "Trim my purse" << 6000.0 << "Sie haben nur noch die Hälfte an Geld!"
                       << true;
    // The star stands for any single message: the test then checks only that one came, not its
    // wording.
    QTest::newRow("5") << "hello from the lab" << 6000.0 << "*" << true;
    QTest::newRow("6") << "Long live our grand old cook!" << 6000.0
                       << "Sie kennen wohl Zwirbi, oder?" << true;
    QTest::newRow("7") << "Fill all the seats" << 6000.0 << "Sie haben mehr Gäste!" << true;
    QTest::newRow("8") << "Pack every table from dawn to dusk!" << 6000.0
                       << "Die Kundenzahl erhöht sich auf ca. 4000 pro Monat!" << true;
    const QString strafe = "Das war ein Fehler! Der Cheat ist doch zu leicht. 5000 $ Strafe!";
    // The penalty leaves 3000 of 8000, so the dialog stays. In the row below it is more than the
    // 3000 there are, and the dialog closes.
    QTest::newRow("penalty, money left: stays open") << "Moos" << 8000.0 << strafe << false;
    QTest::newRow("penalty down to 0: closes") << "Moos" << 3000.0 << strafe << true;
    // The codes must match exactly; one blank too many or other capitals give no message, no
    // change of money and an open dialog.
    QTest::newRow("near miss: trailing blank") << "Pay up, old chum! " << 6000.0 << "" << false;
    QTest::newRow("near miss: capitals") << "MOOS" << 6000.0 << "" << false;
}

void TestOptions::cheats() {
    QFETCH(QString, code);
    QFETCH(double, geld);
    QFETCH(QString, meldung);
    QFETCH(bool, schliesst);
    Optionen o;
    o.s->setGeld(geld);
    CheatDialog* d = o.seite->cheatDialog();
    bool offenNachher = false;
    QString textNachher;
    ModalPilot pilot(o.uhr());
    pilot.dann([&](QWidget* w) {
        // The window that came up has to be the page's own dialog, because the rest of the step
        // works on that pointer.
        QCOMPARE(w, d);
        teil<QLineEdit>(*d, QStringLiteral("Text1"))->setText(code);
        foto(o.w.get(), QStringLiteral("options-cheat"));
        // Returns once the message (answered below) is closed.
        emit teil<Glanzknopf::pmbutton>(*d, QStringLiteral("Command1"))->Click();
        offenNachher = d->isVisible();
        textNachher = teil<QLineEdit>(*d, QStringLiteral("Text1"))->text();
        // A dialog that stayed open has to be closed here, or the button press that opened it
        // would not return.
        if (offenNachher) {
            emit teil<Glanzknopf::pmbutton>(*d, QStringLiteral("Command2"))->Click();
        }
    });
    // Queued only when a message is due. It is answered while the step above is still waiting in
    // its press on the first button.
    if (!meldung.isEmpty()) {
        pilot.ok();
    }
    o.klick(6);
    if (meldung.isEmpty()) {
        QVERIFY(o.meldungen().isEmpty());
        // A code that is not known must leave the money exactly as it was.
        QCOMPARE(o.s->geld(), geld);
    } else if (meldung != "*") {
        QCOMPARE(o.meldungen(), QStringList{meldung});
    } else {
        QCOMPARE(o.meldungen().size(), 1);
    }
    QCOMPARE(offenNachher, !schliesst);
    QCOMPARE(textNachher, code);  // the box keeps its text
    QVERIFY(!d->isVisible());
    QCOMPARE(pilot.mitLaufenderUhr, 0);
    QVERIFY(!o.sitzung->uhrLaeuft());
    // Next time the code is still there.
    QCOMPARE(teil<QLineEdit>(*d, QStringLiteral("Text1"))->text(), code);
}

void TestOptions::helpAndTutorialOpenTheViewer() {
    Optionen o;
    QStringList marken;
    QStringList anfaenge;
    // Does what uhr() does elsewhere: the pilot asks it whether the clock runs while a window is
    // open.
    ModalPilot pilot([&] { return o.sitzung->uhrLaeuft(); });
    const auto lesen = [&](QWidget* w) {
        auto* v = qobject_cast<TextViewer*>(w);
        QVERIFY(v);
        marken << v->anfrage().marke;
        anfaenge << v->text()->toPlainText().left(40);
        // Ends the viewer directly, without the close spot, whose handling is tested with the
        // viewer itself.
        v->reject();
    };
    pilot.dann(lesen).dann(lesen);
    o.klick(4);
    o.klick(5);
    // Help is asked for with an empty marke and the tutorial with "t". If a step did not run, the
    // test ends here, so both entries exist for the check that follows.
    QCOMPARE(marken, (QStringList{QString(), QStringLiteral("t")}));
    // The marks alone would not show that two texts were loaded, so the first 40 characters must
    // be present and must differ.
    QVERIFY2(anfaenge[0] != anfaenge[1] && !anfaenge[0].isEmpty() && !anfaenge[1].isEmpty(),
             qPrintable(anfaenge.join(QStringLiteral(" | "))));
    QVERIFY(o.meldungen().isEmpty());
    QCOMPARE(pilot.mitLaufenderUhr, 0);
    QVERIFY(!o.sitzung->uhrLaeuft());
}

QTEST_MAIN(TestOptions)
#include "test_options.moc"
