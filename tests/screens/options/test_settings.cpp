// The player's settings: what the file holds and how a damaged one reads, a
// choice for one run that is not written by the way, and the settings dialog
// of the options screen, whose changes apply at once and are there again when
// the game's window starts anew; the language chosen there speaks from the
// next start on.
#include "gastrolux/lang/sprache.h"
#include "gastrolux/screens/common/settings.h"
#include "gastrolux/screens/frame/screenframe.h"
#include "gastrolux/screens/options/optionsscreen.h"
#include "gastrolux/screens/options/settingsdialog.h"
#include "gastrolux/screens/session/autosave.h"
#include "gastrolux/screens/start/gamestart.h"
#include "gastrolux/screens/title/titlescreen.h"
#include "screens/businesstest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSettings>
#include <QSlider>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

/// Settings kept in a file of a temporary folder, never the player's own.
struct Datei {
    QTemporaryDir ordner;
    QString pfad = ordner.filePath(QStringLiteral("Gastrolux.conf"));
    std::unique_ptr<QSettings> speicher() const {
        return std::make_unique<QSettings>(pfad, QSettings::IniFormat);
    }
    Einstellungen gelesen() const { return Settings::lies(*speicher()); }
};

template <class T>
T* feld(QWidget* d, const char* name) {
    return teil<T>(*d, QString::fromLatin1(name));
}

/// The settings dialog from the options screen's "Einstellungen", answered
/// by `tun` while it is open.
void imDialog(MainWindow& w, const std::function<void(QWidget*)>& tun) {
    w.menuKlick(static_cast<int>(MenuEintrag::Optionen));
    auto* optionen = teil<OptionsScreen>(w);
    ModalPilot pilot;
    pilot.dann([&](QWidget* d) {
        QCOMPARE(d->objectName(), QStringLiteral("Einstellungen"));
        tun(d);
    });
    emit teil<Glanzknopf::pmbutton>(*optionen, QStringLiteral("Command9"))->Click();
    QCOMPARE(pilot.offen(), 0);
}

}  // namespace

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Nothing below may reach the player's own settings.
        QStandardPaths::setTestModeEnabled(true);
    }
    void ausDerDatei_data();
    void ausDerDatei();
    void einLaufBleibtUngeschrieben();
    void dialogWendetAnUndBleibtNachDemNeustart();
    void spracheGiltAbDemNaechstenStart();
};

void TestSettings::ausDerDatei_data() {
    QTest::addColumn<QString>("inhalt");
    QTest::addColumn<bool>("ton");
    QTest::addColumn<int>("lautstaerke");
    QTest::addColumn<bool>("vollbild");
    QTest::addColumn<bool>("scharf");
    QTest::addColumn<bool>("autosave");
    QTest::newRow("keine Datei: die Vorgaben") << QString() << true << 100 << true << false << true;
    QTest::newRow("alles anders")
        << QStringLiteral(
               "[Ton]\nAn=false\nLautstaerke=35\n[Anzeige]\nVollbild=false\nScharfePixel=true\n"
               "[Spiel]\nAutosave=false\n")
        << false << 35 << false << true << false;
    QTest::newRow("von Hand verdorben: die Vorgaben")
        << QStringLiteral("[Ton]\nAn=vielleicht\nLautstaerke=laut\n[Spiel]\nAutosave=\n") << true
        << 100 << true << false << true;
    QTest::newRow("Lautstärke zu hoch")
        << QStringLiteral("[Ton]\nLautstaerke=250\n") << true << 100 << true << false << true;
    QTest::newRow("Lautstärke unter null")
        << QStringLiteral("[Ton]\nLautstaerke=-3\n") << true << 0 << true << false << true;
}

void TestSettings::ausDerDatei() {
    QFETCH(QString, inhalt);
    Datei d;
    if (!inhalt.isNull()) {
        QFile f(d.pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt.toUtf8());
    }
    const Settings s(d.speicher());
    QTEST(s.werte().ton, "ton");
    QTEST(s.werte().lautstaerke, "lautstaerke");
    QTEST(s.werte().vollbild, "vollbild");
    QTEST(s.werte().scharfePixel, "scharf");
    QTEST(s.werte().autosave, "autosave");
}

void TestSettings::einLaufBleibtUngeschrieben() {
    // Started with --window --sharp-pixels: the run shows them; changing the
    // volume keeps the volume, and full screen and smooth pixels stay kept.
    Datei d;
    Settings s(d.speicher());
    Einstellungen lauf = s.werte();
    lauf.vollbild = false;
    lauf.scharfePixel = true;
    s.fuerDiesenLauf(lauf);
    QSignalSpy gemeldet(&s, &Settings::geaendert);
    Einstellungen e = s.werte();
    e.lautstaerke = 40;
    s.setzen(e);
    QCOMPARE(gemeldet.size(), 1);
    QCOMPARE(s.werte(), e);
    Einstellungen erwartet;
    erwartet.lautstaerke = 40;
    QCOMPARE(d.gelesen(), erwartet);
    // What the player changes himself is kept, also against the run's choice.
    e.vollbild = true;
    s.setzen(e);
    s.setzen(e);  // the same again: nothing to tell
    QCOMPARE(gemeldet.size(), 2);
    e.scharfePixel = false;
    s.setzen(e);
    QCOMPARE(d.gelesen(), erwartet);
}

void TestSettings::dialogWendetAnUndBleibtNachDemNeustart() {
    Datei d;
    {
        Settings einstellungen(d.speicher());
        LaufendesSpiel spiel(&einstellungen);
        // "Abbrechen" (Esc) changes nothing.
        imDialog(*spiel.w, [](QWidget* dlg) {
            feld<QCheckBox>(dlg, "Ton")->setChecked(false);
            QTest::keyClick(dlg, Qt::Key_Escape);
        });
        QVERIFY(spiel.sitzung->sounds().ton());
        QVERIFY(!QFile::exists(d.pfad));

        imDialog(*spiel.w, [&](QWidget* dlg) {
            foto(spiel.w.get(), QStringLiteral("einstellungen"));
            QVERIFY(feld<QCheckBox>(dlg, "Ton")->isChecked());
            QCOMPARE(feld<QSlider>(dlg, "Lautstaerke")->value(), 100);
            feld<QCheckBox>(dlg, "Ton")->setChecked(false);
            QVERIFY(!feld<QSlider>(dlg, "Lautstaerke")->isEnabled());
            feld<QSlider>(dlg, "Lautstaerke")->setValue(30);
            QCOMPARE(feld<QLabel>(dlg, "Prozent")->text(), QStringLiteral("30 %"));
            feld<QCheckBox>(dlg, "ScharfePixel")->setChecked(true);
            feld<QCheckBox>(dlg, "Autosave")->setChecked(false);
            emit knopfMit(dlg, QStringLiteral("OK"))->Click();
        });
        // At once: the sounds are off, and the next month end saves nothing.
        QVERIFY(!spiel.sitzung->sounds().ton());
        QCOMPARE(spiel.sitzung->sounds().lautstaerke(), 30);
        gibFilialen(*spiel.s, 1);
        ohneTage(spiel);
        monatsende(spiel);
        spiel.sitzung->autosave().abwarten();
        QCOMPARE(QDir(spiel.spielstaende.path()).entryList(QDir::Files), QStringList{});
    }
    Einstellungen erwartet;
    erwartet.ton = false;
    erwartet.lautstaerke = 30;
    erwartet.scharfePixel = true;
    erwartet.autosave = false;
    QCOMPARE(d.gelesen(), erwartet);

    // The window starts anew from the title screen, on the same settings.
    auto s = makeGameState();
    SeededRandom rnd(3);
    Settings einstellungen(d.speicher());
    ScreenFrame rahmen;
    rahmen.folge(einstellungen);
    QTemporaryDir spielstaende;
    GameStart start(*s, rnd, datenOrdner(), rahmen, &einstellungen);
    start.spielstandOrdner = spielstaende.path();
    rahmen.vollbildZeigen(einstellungen.werte().vollbild);
    {
        ModalPilot pilot;
        pilot.druecke(QStringLiteral("Schließen"));  // the welcome screen
        emit start.titel()->knopf(0)->Click();
        QCOMPARE(pilot.offen(), 0);
    }
    QVERIFY(start.hauptfenster());
    QVERIFY(!start.sitzung()->sounds().ton());
    QCOMPARE(start.sitzung()->sounds().lautstaerke(), 30);
    QVERIFY(rahmen.isFullScreen());
    imDialog(*start.hauptfenster(), [](QWidget* dlg) {
        QVERIFY(!feld<QCheckBox>(dlg, "Ton")->isChecked());
        QCOMPARE(feld<QSlider>(dlg, "Lautstaerke")->value(), 30);
        QVERIFY(feld<QCheckBox>(dlg, "Vollbild")->isChecked());
        QVERIFY(feld<QCheckBox>(dlg, "ScharfePixel")->isChecked());
        QVERIFY(!feld<QCheckBox>(dlg, "Autosave")->isChecked());
        // Full screen off applies at once; Enter is "OK".
        feld<QCheckBox>(dlg, "Vollbild")->setChecked(false);
        QTest::keyClick(dlg, Qt::Key_Return);
    });
    QVERIFY(!rahmen.isFullScreen());
    QCOMPARE(rahmen.size(), QSize(800, 600));
    QVERIFY(!d.gelesen().vollbild);
}

void TestSettings::spracheGiltAbDemNaechstenStart() {
    Datei d;
    Settings einstellungen(d.speicher());
    LaufendesSpiel spiel(&einstellungen);
    const QStringList ohneSchalter{QStringLiteral("gastrolux")};
    const QStringList deutscherDesktop{QStringLiteral("de-DE"), QStringLiteral("de")};
    // Each choice of the box, in its order, as the file keeps it, and what the
    // next start without a switch shows on a German desktop.
    const struct {
        int index;
        const char* gespeichert;
        Sprache naechsterStart;
    } wahl[] = {
        {2, "en", Sprache::Englisch},
        {1, "de", Sprache::Deutsch},
        {0, "", Sprache::Deutsch},
    };
    int vorher = 0;  // a new player's box stands on "as the desktop"
    for (const auto& w : wahl) {
        imDialog(*spiel.w, [&](QWidget* dlg) {
            auto* box = feld<QComboBox>(dlg, "Sprache");
            QCOMPARE(box->count(), 3);
            QCOMPARE(box->currentIndex(), vorher);
            box->setCurrentIndex(w.index);
            if (w.index == 2) {
                foto(spiel.w.get(), QStringLiteral("einstellungen_sprache"));
            }
            emit knopfMit(dlg, QStringLiteral("OK"))->Click();
        });
        vorher = w.index;
        const QString kuerzel = Settings::lies(*d.speicher()).sprache;
        QCOMPARE(kuerzel, QString::fromLatin1(w.gespeichert));
        QVERIFY(waehleSprache(ohneSchalter, kuerzel, deutscherDesktop) == w.naechsterStart);
        // The switch on the command line wins over the kept choice.
        QVERIFY(waehleSprache({QStringLiteral("gastrolux"), QStringLiteral("--sprache"),
                               QStringLiteral("de")},
                              kuerzel, deutscherDesktop) == Sprache::Deutsch);
        // The running game stays in the language it started with.
        QVERIFY(aktuelleSprache() == Sprache::Deutsch);
    }
    // "As the desktop" follows an English desktop.
    QVERIFY(waehleSprache(ohneSchalter, Settings::lies(*d.speicher()).sprache,
                          {QStringLiteral("en-GB")}) == Sprache::Englisch);
}

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
