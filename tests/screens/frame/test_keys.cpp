// The keyboard, through the real main window: a key of the top row for each
// menu entry doing exactly what its click does (sound and refusal included),
// F1 for the online help, Page Up/Down and the arrows in the text viewer,
// Enter and Esc pressing the dialogs' default and cancel buttons, Alt+Enter
// and F11 for full screen and window, and no key acting from outside while a
// modal screen is open.
#include "gastrolux/screens/common/settings.h"
#include "gastrolux/screens/frame/screenframe.h"
#include "gastrolux/screens/help/textviewer.h"
#include "gastrolux/screens/options/optionsscreen.h"
#include "gastrolux/screens/options/savedialog.h"
#include "gastrolux/screens/start/gamestart.h"
#include "screens/businesstest.h"

#include <QScrollBar>
#include <QSettings>
#include <QTextBrowser>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

/// Makes `w` the active window, the one that has the keyboard.
bool aktiviere(QWidget* w) {
    w->activateWindow();
    QApplication::setActiveWindow(w);
    return QTest::qWaitForWindowActive(w);
}

/// A running game whose window has the keyboard, the days held back.
struct Tastenspiel : LaufendesSpiel {
    explicit Tastenspiel(bool mitFiliale) {
        ohneTage(*this);
        if (mitFiliale) {
            gibFilialen(*s, 1);
        }
        aktiv = aktiviere(w.get());
    }
    bool aktiv = false;
};

/// A key press and release sent to `w` as a recorded one is replayed: the
/// shortcuts are asked first. Works for every key, dead ones included.
void tippe(QWidget* w, int taste, Qt::KeyboardModifiers mod = {}) {
    QKeyEvent druck(QEvent::KeyPress, taste, mod);
    QApplication::sendEvent(w, &druck);
    QKeyEvent los(QEvent::KeyRelease, taste, mod);
    QApplication::sendEvent(w, &los);
}

/// What a menu entry left behind: the view, the sounds, the messages, the modal
/// screens seen and whether the clock runs.
struct Folge {
    Ansicht ansicht;
    std::vector<Sound> sounds;
    QStringList meldungen;
    QStringList gesehen;
    bool uhr;
    bool operator==(const Folge&) const = default;
};

/// Runs `tun` on a fresh game, closing whatever modal screen it opens.
Folge folgeVon(bool mitFiliale, const std::function<void(MainWindow&)>& tun) {
    Tastenspiel spiel(mitFiliale);
    if (!spiel.aktiv) {
        qWarning("the game's window did not become active");
    }
    // The clock runs, as in play, so that holding it shows.
    spiel.sitzung->uhrStart();
    ModalPilot pilot;
    for (int i = 0; i < 3; ++i) {
        pilot.dann([](QWidget* d) {
            if (auto* b = knopfMit(d, QStringLiteral("Schließen"))) {
                emit b->Click();
            } else {
                emit knopfMit(d, QStringLiteral("OK"))->Click();
            }
        });
    }
    tun(*spiel.w);
    return {spiel.s->Ansicht, spiel.sounds, spiel.meldungen(), pilot.gesehen,
            spiel.sitzung->uhrLaeuft()};
}

}  // namespace

class TestKeys : public QObject {
    Q_OBJECT

private slots:
    void menuTasteWieKlick_data();
    void menuTasteWieKlick();
    void nichtsVonAussenWaehrendEinDialogOffenIst();
    void f1UndBlaetternInDerHilfe();
    void enterUndEscInDenDialogen();
    void altEnterUndF11SchaltenDieAnzeige();
};

void TestKeys::menuTasteWieKlick_data() {
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("modifier");
    QTest::addColumn<int>("eintrag");
    QTest::addColumn<bool>("mitFiliale");
    const int tasten[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3,      Qt::Key_4,
                          Qt::Key_5, Qt::Key_6, Qt::Key_7,      Qt::Key_8,
                          Qt::Key_9, Qt::Key_0, Qt::Key_ssharp, Qt::Key_acute};
    for (int e = 0; e < kMenuEintraege; ++e) {
        const QString name = MenuStrip::statusText(e);
        QTest::addRow("%s: %s", qPrintable(menuTaste(static_cast<MenuEintrag>(e))),
                      qPrintable(name))
            << tasten[e] << 0 << e << true;
    }
    QTest::newRow("Ziffernblock 5: Speisekarte")
        << int(Qt::Key_5) << int(Qt::KeypadModifier) << 4 << true;
    QTest::newRow("toter Akzent: Optionen") << int(Qt::Key_Dead_Acute) << 0 << 11 << true;
    QTest::newRow("-: Bank") << int(Qt::Key_Minus) << 0 << 10 << true;
    QTest::newRow("=: Optionen") << int(Qt::Key_Equal) << 0 << 11 << true;
    QTest::newRow("2 ohne Filiale: abgelehnt") << int(Qt::Key_2) << 0 << 1 << false;
    QTest::newRow("8 ohne Filiale: Monatsübersicht") << int(Qt::Key_8) << 0 << 7 << false;
}

void TestKeys::menuTasteWieKlick() {
    QFETCH(int, taste);
    QFETCH(int, modifier);
    QFETCH(int, eintrag);
    QFETCH(bool, mitFiliale);
    const Folge klick = folgeVon(mitFiliale, [eintrag](MainWindow& w) {
        QTest::mouseClick(menuStrip(w), Qt::LeftButton, {},
                          MenuStrip::klickFlaeche(eintrag).center());
    });
    const Folge tastendruck = folgeVon(
        mitFiliale, [&](MainWindow& w) { tippe(&w, taste, Qt::KeyboardModifiers(modifier)); });
    QVERIFY(!klick.sounds.empty());
    QCOMPARE(tastendruck.sounds, klick.sounds);
    QCOMPARE(tastendruck.ansicht, klick.ansicht);
    QCOMPARE(tastendruck.meldungen, klick.meldungen);
    QCOMPARE(tastendruck.gesehen, klick.gesehen);
    QCOMPARE(tastendruck.uhr, klick.uhr);
    // The entry's own effect, so that two games doing nothing would not pass.
    if (const auto ziel = ansichtVonEintrag(static_cast<MenuEintrag>(eintrag))) {
        QCOMPARE(tastendruck.ansicht, mitFiliale ? *ziel : Ansicht::Stadt);
        QCOMPARE(tastendruck.meldungen.size(), mitFiliale ? 0 : 1);
    } else {
        QCOMPARE(tastendruck.gesehen, QStringList{"Form12"});
    }
}

void TestKeys::nichtsVonAussenWaehrendEinDialogOffenIst() {
    Tastenspiel spiel(true);
    QVERIFY(spiel.aktiv);
    spiel.w->menuKlick(static_cast<int>(MenuEintrag::Optionen));
    const size_t soundsVorher = spiel.sounds.size();
    ModalPilot pilot;
    pilot.dann([&](QWidget* d) {
        QCOMPARE(d->objectName(), QStringLiteral("Cheats"));
        // To the window beneath, as a key would reach it: nothing happens.
        for (int k : {int(Qt::Key_5), int(Qt::Key_F1), int(Qt::Key_1)}) {
            QTest::keyClick(spiel.w.get(), static_cast<Qt::Key>(k));
        }
        QCOMPARE(spiel.s->Ansicht, Ansicht::Optionen);
        QTest::keyClick(d, Qt::Key_Escape);  // the dialog's own key: "Abbrechen"
    });
    emit teil<Glanzknopf::pmbutton>(*seiteAls<OptionsScreen>(spiel, Ansicht::Optionen),
                                    QStringLiteral("Command6"))
        ->Click();
    QCOMPARE(pilot.offen(), 0);
    QCOMPARE(pilot.gesehen, QStringList{"Cheats"});
    QCOMPARE(spiel.s->Ansicht, Ansicht::Optionen);
    QCOMPARE(spiel.sounds.size(), soundsVorher);
    // Once it is closed the keys act again, as soon as the window is active:
    // a window system gives the activation back, the offscreen one needs telling.
    QVERIFY(aktiviere(spiel.w.get()));
    QTest::keyClick(spiel.w.get(), Qt::Key_1);
    QCOMPARE(spiel.s->Ansicht, Ansicht::Stadt);
}

void TestKeys::f1UndBlaetternInDerHilfe() {
    Tastenspiel spiel(true);
    QVERIFY(spiel.aktiv);
    QTest::keyClick(spiel.w.get(), Qt::Key_5);
    QCOMPARE(spiel.s->Ansicht, Ansicht::Speisekarte);
    ModalPilot pilot;
    QString thema;
    QList<int> stellen;
    bool geschlossen = false;
    pilot.dann([&](QWidget* d) {
        auto* viewer = qobject_cast<TextViewer*>(d);
        QVERIFY(viewer);
        const auto zu = qScopeGuard([viewer] {
            if (viewer->isVisible()) {
                viewer->reject();
            }
        });
        thema = viewer->anfrage().marke;
        QScrollBar* leiste = viewer->text()->verticalScrollBar();
        QWidget* fokus = viewer->focusWidget();
        QVERIFY(fokus && fokus != viewer->text());  // the focus sink keeps the keyboard
        stellen << leiste->value();
        for (int k : {int(Qt::Key_PageDown), int(Qt::Key_Down), int(Qt::Key_Up),
                      int(Qt::Key_PageUp), int(Qt::Key_End), int(Qt::Key_Home)}) {
            QTest::keyClick(fokus, static_cast<Qt::Key>(k));
            stellen << leiste->value();
        }
        QTest::keyClick(fokus, Qt::Key_Escape);  // as the close spot
        geschlossen = !viewer->isVisible();
    });
    QTest::keyClick(spiel.w.get(), Qt::Key_F1);
    QCOMPARE(pilot.offen(), 0);
    QVERIFY(geschlossen);
    QCOMPARE(thema, QString::fromUtf8(ansichtZeile(Ansicht::Speisekarte).hilfeThema));
    QCOMPARE(stellen.size(), 7);
    const int start = stellen[0];
    QVERIFY2(stellen[1] > start, "Page Down");
    QVERIFY2(stellen[2] > stellen[1], "Down");
    QCOMPARE(stellen[3], stellen[1]);  // Up: one line back
    QCOMPARE(stellen[4], start);       // Page Up: one page back
    QVERIFY2(stellen[5] > stellen[2], "End");
    QCOMPARE(stellen[6], 0);  // Home
    // The clock held for the help runs again.
    QVERIFY(spiel.sitzung->uhrLaeuft());
}

void TestKeys::enterUndEscInDenDialogen() {
    Tastenspiel spiel(false);
    QVERIFY(spiel.aktiv);
    GameState& s = *spiel.s;
    // The restaurant's name dialog: Esc cancels, Enter in the field confirms
    // once, then the message box goes with Enter.
    emit suchPanel(*spiel.w)->suchenKnopf()->Click();
    ModalPilot pilot;
    pilot.dann([](QWidget* d) { QTest::keyClick(d->findChild<QLineEdit*>(), Qt::Key_Escape); });
    emit hausPanel(*spiel.w)->mietenKnopf()->Click();
    QCOMPARE(s.FilialenAnzahl, int16_t(-1));
    pilot.dann([](QWidget* d) {
        auto* feld = d->findChild<QLineEdit*>();
        feld->setText(QStringLiteral("Zur Taste"));
        QTest::keyClick(feld, Qt::Key_Return);
    });
    pilot.dann([](QWidget* d) {
        QCOMPARE(d->objectName(), QStringLiteral("PMBOX_"));
        QTest::keyClick(d, Qt::Key_Enter, Qt::KeypadModifier);
    });
    emit hausPanel(*spiel.w)->mietenKnopf()->Click();
    QCOMPARE(pilot.offen(), 0);
    QCOMPARE(s.FilialenAnzahl, int16_t(0));
    QCOMPARE(s.Filialen[0].Name, QStringLiteral("Zur Taste"));
    QCOMPARE(spiel.meldungen().size(), 1);

    // A cheat runs once for one Enter in its field, not once for the field and
    // once for the dialog; a held key presses nothing more.
    spiel.w->menuKlick(static_cast<int>(MenuEintrag::Optionen));
    auto* optionen = seiteAls<OptionsScreen>(spiel, Ansicht::Optionen);
    const double vorher = s.geld();
    pilot.dann([](QWidget* d) {
        auto* feld = d->findChild<QLineEdit*>();
        feld->setText(QStringLiteral("Pay up, old chum!"));
        QTest::keyClick(feld, Qt::Key_Return);
    });
    pilot.ok();  // "Sie haben mehr Geld!"
    emit teil<Glanzknopf::pmbutton>(*optionen, QStringLiteral("Command6"))->Click();
    QCOMPARE(pilot.offen(), 0);
    QCOMPARE(s.geld(), vorher + 10000);
    QCOMPARE(spiel.meldungen().size(), 2);
    pilot.dann([](QWidget* d) {
        QKeyEvent gehalten(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, {}, true);
        QApplication::sendEvent(d, &gehalten);
        QVERIFY(d->isVisible());
        QTest::keyClick(d, Qt::Key_Escape);
    });
    emit teil<Glanzknopf::pmbutton>(*optionen, QStringLiteral("Command6"))->Click();
    QCOMPARE(pilot.offen(), 0);
    QCOMPARE(pilot.gesehen.mid(3), (QStringList{"Cheats", "PMBOX_", "Cheats"}));
    QCOMPARE(s.geld(), vorher + 10000);

    // The save dialog over the options: Enter saves, Esc closes.
    emit teil<Glanzknopf::pmbutton>(*optionen, QStringLiteral("Command1"))->Click();
    SaveDialog* speichern = optionen->speichernDialog();
    auto* name = teil<QLineEdit>(*speichern, QStringLiteral("Text1"));
    name->setText(QStringLiteral("Per Taste"));
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(!speichern->isVisible());
    QVERIFY(QFile::exists(spiel.spielstaende.filePath(QStringLiteral("Per Taste.sav"))));
    emit teil<Glanzknopf::pmbutton>(*optionen, QStringLiteral("Command1"))->Click();
    QTest::keyClick(name, Qt::Key_Escape);
    QVERIFY(!speichern->isVisible());
    QCOMPARE(s.Ansicht, Ansicht::Optionen);
}

void TestKeys::altEnterUndF11SchaltenDieAnzeige() {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("Gastrolux.conf"));
    auto s = makeGameState();
    SeededRandom rnd(5);
    Settings einstellungen(std::make_unique<QSettings>(datei, QSettings::IniFormat));
    ScreenFrame rahmen;
    rahmen.folge(einstellungen);
    GameStart start(*s, rnd, datenOrdner(), rahmen, &einstellungen);
    rahmen.vollbildZeigen(false);
    rahmen.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rahmen));
    auto gespeichert = [&] {
        QSettings f(datei, QSettings::IniFormat);
        return Settings::lies(f).vollbild;
    };

    QTest::keyClick(&rahmen, Qt::Key_Return, Qt::AltModifier);
    QVERIFY(rahmen.isFullScreen());
    QVERIFY(einstellungen.werte().vollbild);
    QVERIFY(gespeichert());
    QTest::keyClick(&rahmen, Qt::Key_F11);
    QVERIFY(!rahmen.isFullScreen());
    QCOMPARE(rahmen.size(), QSize(800, 600));
    QVERIFY(!gespeichert());
    QTest::keyClick(&rahmen, Qt::Key_F11);
    QVERIFY(rahmen.isFullScreen());
    // The title screen stays in the middle of the full screen.
    QCOMPARE(start.titel()->geometry().center(), rahmen.rect().center());
}

QTEST_MAIN(TestKeys)
#include "test_keys.moc"
