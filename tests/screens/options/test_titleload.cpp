// Loading from the title screen: the file is checked first, a fresh game is
// set up under the loading text without the welcome screen, the savegame is
// read over it and one day passes.
#include "gastrolux/model/catalogues.h"
#include "gastrolux/model/options_texts.h"
#include "gastrolux/model/rules_bank.h"
#include "gastrolux/model/savegame.h"
#include "gastrolux/screens/common/picturearea.h"
#include "gastrolux/screens/frame/screenframe.h"
#include "gastrolux/screens/frame/topbar.h"
#include "gastrolux/screens/options/loaddialog.h"
#include "gastrolux/screens/start/gamestart.h"
#include "gastrolux/screens/title/titlescreen.h"
#include "screens/screentest.h"
#include "support/builders.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

// Drives the title screen's load button from end to end and checks the game, session and windows
// it leaves behind. Titel holds the state, the GameStart under test and a temporary save folder;
// each test puts a file there, queues its answers on a ModalPilot and only then emits the button's
// click. That order matters because the click returns only when the dialogs are done, so the
// checks can follow it directly. waehle supplies the dialog answer, and WarteTexte records what
// the player sees while waiting.
const QString kFixture = QStringLiteral(GASTROLUX_FIXTURES "/savegame/gaststaette.sav");

// GameStart is built from s, rnd and rahmen, so start is declared after them: members are
// destroyed in reverse order, and of these it goes first.
struct Titel {
    std::unique_ptr<GameState> s = makeGameState();
    SeededRandom rnd{11};
    ScreenFrame rahmen;
    std::unique_ptr<GameStart> start;
    QTemporaryDir ordner;
    QStringList hinweise;
    int beendet = 0;

    Titel() {
        qputenv("GASTROLUX_STUMM", "1");
        start = std::make_unique<GameStart>(*s, rnd, datenOrdner(), rahmen);
        start->beenden = [this] { ++beendet; };
        start->hinweis = [this](const QString& t) { hinweise << t; };
        start->spielstandOrdner = ordner.path();
        rahmen.vollbildZeigen(false);
    }
};

/// Notes the waiting label's text whenever the shown progress bar moves (a
/// picture of the title taken before the load resizes it while hidden).
class WarteTexte : public QObject {
public:
    WarteTexte(QWidget* balken, QLabel* text) : balken_(balken), text_(text) {
        balken->installEventFilter(this);
    }
    QStringList werte;

protected:
    // Returning false lets the bar handle its own resize. The text is read at that instant, since
    // the label may be gone once the load is over.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize && text_ && balken_ && balken_->isVisible()) {
            werte << text_->text();
        }
        return false;
    }

private:
    // QPointer turns null when its widget is deleted; the title screen goes away after a load
    // while this object still exists.
    QPointer<QWidget> balken_;
    QPointer<QLabel> text_;
};

/// Chooses `name` in the load dialog and presses "Laden".
ModalPilot::Aktion waehle(const QString& name, bool* mitRahmen = nullptr,
                          QString* markierung = nullptr) {
    // Captures by value because the step runs later, when name is gone; the bool and the string
    // behind the pointers must still exist then.
    return [=](QWidget* w) {
        auto* d = qobject_cast<LoadDialog*>(w);
        QVERIFY(d);
        if (mitRahmen) {
            *mitRahmen = teil<QFrame>(*d, QStringLiteral("Shape1"))->isVisible();
        }
        const QString fotos = qEnvironmentVariable("GASTROLUX_SCREENSHOTS");
        if (!fotos.isEmpty()) {
            QWidget* titel = d->parentWidget();
            QImage bild = titel->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QPainter p(&bild);
            // The dialog is a window of its own and not part of the title's grab, so it is painted
            // in at its offset from the title.
            p.drawPixmap(d->mapToGlobal(QPoint()) - titel->mapToGlobal(QPoint()), d->grab());
            p.end();
            bild.save(fotos + QStringLiteral("/title-load.png"));
        }
        if (markierung) {
            *markierung = d->markierung();
        }
        const auto treffer =
            teil<QListWidget>(*d, QStringLiteral("List1"))->findItems(name, Qt::MatchExactly);
        // Exactly one hit also guards first() below, which needs a non-empty list.
        QCOMPARE(treffer.size(), 1);
        teil<QListWidget>(*d, QStringLiteral("List1"))->setCurrentItem(treffer.first());
        emit teil<Glanzknopf::pmbutton>(*d, QStringLiteral("Command1"))->Click();
    };
}

}  // namespace

class TestTitleLoad : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            w->close();
        }
    }
    void aSavegameOnAMonthsLastDayLeadsIntoTheSettlement();
    void aRefusedFileKeepsTheTitleScreen();
    void theLoadedGameIsWhatTheScreensShow();
};

void TestTitleLoad::aSavegameOnAMonthsLastDayLeadsIntoTheSettlement() {
    Titel t;
    QVERIFY(QFile::copy(kFixture, t.ordner.path() + "/gaststaette.sav"));
    WarteTexte texte(t.start->titel()->balken(), t.start->titel()->warteText());
    bool mitRahmen = false;
    QString markierung;
    QDate datumImBericht;
    ModalPilot pilot;
    pilot.dann(waehle(QStringLiteral("gaststaette"), &mitRahmen, &markierung));
    // The only screen after the dialog is the monthly report of July's settlement.
    pilot.dann([&](QWidget* w) {
        // Read while the report is open: the day has to be advanced before the settlement is
        // shown, not after it is closed.
        datumImBericht = t.s->Datum;
        emit knopfMit(w, QStringLiteral("Schließen"))->Click();
    });
    emit t.start->titel()->knopf(2)->Click();

    QVERIFY(mitRahmen);
    QCOMPARE(markierung, QStringLiteral("startload"));
    QCOMPARE(pilot.gesehen.size(), 2);
    QVERIFY(!pilot.gesehen.contains(QStringLiteral("Form2")));  // no welcome screen
    QCOMPARE(pilot.offen(), 0);
    // Without a single recorded text the loop below would pass without checking anything.
    QVERIFY(!texte.werte.isEmpty());
    for (const QString& text : texte.werte) {
        QCOMPARE(text, QStringLiteral("Spielstand wird geladen. Bitte warten..."));
    }
    // The saved 31 July 2001 plus the one clock step.
    QCOMPARE(datumImBericht, QDate(2001, 8, 1));
    QCOMPARE(t.s->Datum, QDate(2001, 8, 1));
    // FilialenAnzahl is the highest index in use, not a count: 0 means one branch, Filialen[0].
    QCOMPARE(t.s->FilialenAnzahl, 0);
    MainWindow* w = t.start->hauptfenster();
    Session& sitzung = *t.start->sitzung();
    QVERIFY(w && w->isVisible());
    QVERIFY(stadt(*w)->isVisible());
    QCOMPARE(topBar(*w)->findChild<QLabel*>(QStringLiteral("Label3"))->text(),
             t.s->Filialen[0].Name);
    QVERIFY(!t.s->Filialen[0].Name.isEmpty());
    QVERIFY(sitzung.uhrLaeuft());
    // A load from the title screen ends without the success message.
    QVERIFY(!sitzung.host().gezeigteMeldungen().contains(optionen::geladen()));
    QVERIFY(t.hinweise.isEmpty());
    QTest::qWait(10);
    QVERIFY(!t.start->titel());
}

void TestTitleLoad::aRefusedFileKeepsTheTitleScreen() {
    Titel t;
    QFile f(t.ordner.path() + "/kaputt.sav");
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The first line reads as a number and the second does not, so the file can be opened but not
    // loaded.
    f.write(" 1 \r\nkeine Zahl\r\n");
    f.close();
    const auto probe = makeGameState();
    // Takes the expected reason from loading the same file directly, into a separate state so that
    // t.s stays untouched; the test then holds whatever the wording is.
    const QString grund = savegame::lade(*probe, f.fileName()).fehler;
    QVERIFY(!grund.isEmpty());

    bool nochOffen = false;
    ModalPilot pilot;
    pilot.dann([&](QWidget* w) {
        // Runs the choice directly instead of queueing it, because the refused file leaves the
        // same dialog open and this one step must both see that and press Command2.
        waehle(QStringLiteral("kaputt"))(w);
        nochOffen = w->isVisible();
        emit teil<Glanzknopf::pmbutton>(*w, QStringLiteral("Command2"))->Click();
    });
    emit t.start->titel()->knopf(2)->Click();
    QCOMPARE(t.hinweise, QStringList{grund});
    QVERIFY(nochOffen);
    QVERIFY(!t.start->hauptfenster());
    TitleScreen* titel = t.start->titel();
    QVERIFY(titel && titel->isVisible());
    QVERIFY(titel->knopf(0)->isVisible());
    QVERIFY(titel->warteText()->isHidden());
    QCOMPARE(t.beendet, 0);
}

// A chain with a running 20 000 $ loan and a 6000 $ deposit for 24 months,
// saved and loaded from the title of a program that never saw it: the bank
// charges the real principal, the first hint is gone, and the player's own
// employee is no applicant.
void TestTitleLoad::theLoadedGameIsWhatTheScreensShow() {
    Titel t;
    {
        // A state separate from t.s, so the values checked later can have come only from the saved
        // file.
        auto s = makeGameState();
        QVERIFY(savegame::lade(*s, kFixture).ok);
        s->Datum = QDate(2001, 7, 14);  // mid-month: no settlement after the load
        s->setGeld(50000);
        s->KreditZins = DynamicValue::text(QStringLiteral("5,8"));
        s->AnBankGezahlt = DynamicValue::number(2 * 1160);
        s->KreditSumme = 20000;
        int32_t wert = 6000;
        // Five months of growth on 6000 go with the months left below: 24 - 5 = 19. After loading,
        // the bank must still name 6000 as the deposit, not the grown value.
        for (int m = 0; m < 5; ++m) {
            wert = festgeldNachMonat(wert, 5);
        }
        s->FestgeldWert = wert;
        s->FestgeldMonate = 19;
        s->FestgeldZins = 5;
        test::stelleAn(s->Filialen[0], QStringLiteral("Koch"), 60, 20, 1500);
        // AngestelltenAnzahl is the last index in use, so it names the employee just added. Giving
        // him the name of applicant 3 is what must mark Bewerber[3] as taken; Bewerber[4] is the
        // counter-check.
        const int zuletzt = s->Filialen[0].AngestelltenAnzahl;
        s->Filialen[0].Angestellte[zuletzt].Name = QString::fromUtf8(bewerberNamen()[3]);
        QString fehler;
        QVERIFY2(savegame::speichere(*s, t.ordner.path(), QStringLiteral("bank"), fehler),
                 qPrintable(fehler));
    }
    ModalPilot pilot;
    pilot.dann(waehle(QStringLiteral("bank")));
    emit t.start->titel()->knopf(2)->Click();
    QCOMPARE(pilot.gesehen.size(), 1);
    MainWindow* w = t.start->hauptfenster();
    QVERIFY(w);
    Session& sitzung = *t.start->sitzung();

    QCOMPARE(sitzung.bank().kreditBetrag, 20000);
    QCOMPARE(kreditSeite(*t.s, sitzung.bank()).zins, QStringLiteral("5,8 %"));
    QCOMPARE(sitzung.bank().festgeldBetrag, 6000);
    QCOMPARE(festgeldSeite(*t.s, sitzung.bank()).zins, QStringLiteral("4,9 %"));
    // The 2 * 1160 = 2320 stored in AnBankGezahlt must not lower the repayment: the balance has to
    // drop by the full 20000.
    const double vorher = t.s->geld();
    QVERIFY(kreditZurueckzahlen(*t.s, sitzung.bank(), sitzung.host()));
    QCOMPARE(vorher - t.s->geld(), 20000.0);

    QVERIFY(teil<QLabel>(*w, QStringLiteral("Label12"))->isHidden());
    QVERIFY(t.s->Bewerber[3].Vergeben);
    QVERIFY(!t.s->Bewerber[4].Vergeben);
}

QTEST_MAIN(TestTitleLoad)
#include "test_titleload.moc"
