// The title screen: its menu, the new game with a growing progress bar and the
// welcome, the help program, a failed start and the credits.
#include "gastrolux/screens/common/picturearea.h"
#include "gastrolux/screens/frame/screenframe.h"
#include "gastrolux/screens/start/gamestart.h"
#include "gastrolux/screens/title/creditsscreen.h"
#include "gastrolux/screens/title/titlescreen.h"
#include "screens/screentest.h"

#include <QLabel>
#include <QTemporaryDir>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

/// Notes every width the widget takes.
class Breiten : public QObject {
public:
    // Resizes from before this call are missing from `werte`, so the object has to be set up ahead
    // of the action it watches.
    explicit Breiten(QWidget* w) { w->installEventFilter(this); }
    QList<int> werte;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize) {
            // The cast holds because the filter is installed only on the QWidget given to the
            // constructor. A change of height alone adds an entry too, so equal widths may follow
            // each other.
            werte << static_cast<QWidget*>(o)->width();
        }
        // False passes the event on; true would keep the resize from the widget itself.
        return false;
    }
};

// The state, the random source and the frame are declared ahead of `start`, so they are destroyed
// after the GameStart that was built on them.
struct Start {
    std::unique_ptr<GameState> s = makeGameState();
    SeededRandom rnd{7};
    ScreenFrame rahmen;
    std::unique_ptr<GameStart> start;
    QStringList hinweise;
    int beendet = 0;

    explicit Start(const QString& ordner = datenOrdner()) {
        qputenv("GASTROLUX_STUMM", "1");
        start = std::make_unique<GameStart>(*s, rnd, ordner, rahmen);
        // Quitting is only counted and hints are only collected, so a test runs on after either
        // and can check them.
        start->beenden = [this] { ++beendet; };
        start->hinweis = [this](const QString& t) { hinweise << t; };
        rahmen.vollbildZeigen(false);
    }
};

}  // namespace

class TestTitleScreen : public QObject {
    Q_OBJECT

private slots:
    void menue();
    void neuesSpiel();
    void hilfeFehlt();
    void startFehler();
    void impressum();
};

void TestTitleScreen::menue() {
    Start t;
    TitleScreen* titel = t.start->titel();
    const QStringList erwartet{"Neues Spiel", "Tutorial",  "Spiel laden",
                               "Hilfe",       "Impressum", "Beenden"};
    // With -1 the first button may sit at y = 0; each further one must be strictly lower, so the
    // index in knopf() runs from top to bottom.
    int y = -1;
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(titel->knopf(i)->Caption(), erwartet[i]);
        QVERIFY(titel->knopf(i)->y() > y);
        y = titel->knopf(i)->y();
    }
    QVERIFY(titel->warteText()->isHidden());
    QVERIFY(titel->balken()->isHidden());
    QCOMPARE(titel->size(), QSize(800, 600));
    ModalPilot pilot;
    // Prepared before the click, because the dialog opens and closes within the emit.
    pilot.druecke(QStringLiteral("Abbrechen"));
    emit titel->knopf(2)->Click();
    QCOMPARE(pilot.gesehen, QStringList{QStringLiteral("Spielstand_laden")});
    QVERIFY(t.hinweise.isEmpty());
    emit titel->knopf(5)->Click();
    QCOMPARE(t.beendet, 1);
}

void TestTitleScreen::neuesSpiel() {
    Start t;
    TitleScreen* titel = t.start->titel();
    Breiten breiten(titel->balken());
    ModalPilot pilot;
    // These start as the opposite of what is expected, so the checks after the click fail if the
    // callback never ran.
    bool uhrImWillkommen = true;
    QString warteText;
    bool knoepfeWeg = false;
    pilot.dann([&](QWidget* d) {
        uhrImWillkommen = t.start->sitzung()->uhrLaeuft();
        warteText = titel->warteText()->text();
        knoepfeWeg = titel->knopf(0)->isHidden();
        QVERIFY(t.start->hauptfenster()->isVisible());
        // Without this the welcome would stay open and the click below would not return.
        emit knopfMit(d, QStringLiteral("Schließen"))->Click();
    });
    emit titel->knopf(0)->Click();
    QCOMPARE(pilot.gesehen, QStringList{QStringLiteral("Form2")});
    QVERIFY(!uhrImWillkommen);
    QCOMPARE(warteText, QStringLiteral("Ein neues Spiel wird gestartet. Bitte warten..."));
    QVERIFY(knoepfeWeg);
    // The bar starts a pixel wide and grows in steps to the full 400 pixels.
    QVERIFY(breiten.werte.size() >= 10);
    QCOMPARE(breiten.werte.first(), 1);
    QCOMPARE(breiten.werte.last(), 400);
    // Equal neighbours pass, a shrinking bar does not.
    QVERIFY(std::is_sorted(breiten.werte.begin(), breiten.werte.end()));
    QVERIFY(breiten.werte.contains(10));
    QVERIFY(t.start->hauptfenster());
    Session& sitzung = *t.start->sitzung();
    QVERIFY(sitzung.uhrLaeuft());
    QCOMPARE(t.s->geld(), 6000.0);
    QCOMPARE(t.s->Ansicht, Ansicht::Stadt);
    // The title is gone only after the event loop has run, so `titel` is not used from here on.
    QTest::qWait(10);
    QVERIFY(!t.start->titel());  // closed for good
    QVERIFY(t.hinweise.isEmpty());
}

// With an empty folder both the tutorial and the help button end in a hint, and the game is not
// quit, unlike after a failed start.
void TestTitleScreen::hilfeFehlt() {
    QTemporaryDir leer;
    Start t(leer.path());
    emit t.start->titel()->knopf(1)->Click();
    emit t.start->titel()->knopf(3)->Click();
    QCOMPARE(t.hinweise.size(), 2);
    QVERIFY(t.hinweise.first().startsWith(
        QStringLiteral("Das Hilfeprogramm konnte nicht gestartet werden.")));
    QVERIFY(t.hinweise.first().contains(leer.path() + QStringLiteral("/hilfe/hilfe")));
    QCOMPARE(t.beendet, 0);
}

// The failed start gives one hint and then quits once.
void TestTitleScreen::startFehler() {
    QTemporaryDir leer;
    Start t(leer.path());
    emit t.start->titel()->knopf(0)->Click();
    QCOMPARE(t.hinweise.size(), 1);
    const QString text = t.hinweise.first();
    // Start and end are compared separately, because the error text between them varies.
    QVERIFY(text.startsWith(
        QStringLiteral("Es ist ein DirectX7-Fehler aufgetreten. Sub:14_Load. Fehler:")));
    QVERIFY(text.contains(QStringLiteral("res")));  // the city view names the missing picture
    QVERIFY(
        text.endsWith(QStringLiteral(" Bitte benachrichtigen Sie mich "
                                     "(support@gastrolux.example.org)")));
    QCOMPARE(t.beendet, 1);
}

void TestTitleScreen::impressum() {
    CreditsScreen c(datenOrdner());
    const auto texte = c.texte();
    QCOMPARE(texte.size(), c.zeilen().size() + 1);
    QVERIFY(c.zeilen().contains(QStringLiteral("Betatester:")));
    // Each text is yellow over a black copy two pixels to the right and below.
    QLabel* zeile = texte.at(1);
    const QImage bild = zeile->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int schatten = 0;
    // The bounds keep the shadow pixel inside the image: at a height of 20 the last y is 17, which
    // looks at row 19.
    for (int y = 0; y + 2 < bild.height(); ++y) {
        for (int x = 0; x + 2 < bild.width(); ++x) {
            // Only the exact colours count, so blended edge pixels are left out.
            if (bild.pixel(x, y) == kGelb.rgb() && bild.pixel(x + 2, y + 2) == qRgb(0, 0, 0)) {
                ++schatten;
            }
        }
    }
    QVERIFY(schatten > 10);
    ModalPilot pilot;
    pilot.ok();
    c.exec();
    QCOMPARE(pilot.gesehen, QStringList{QStringLiteral("Form5")});
}

QTEST_MAIN(TestTitleScreen)
#include "test_titlescreen.moc"
