// The message box: the darkened screen copy, the clock held and restored as
// found, the sound, the city picture while the live view is away; the notice box.
#include "gastrolux/screens/common/messagebox.h"
#include "gastrolux/screens/common/modal.h"
#include "gastrolux/screens/common/noticebox.h"

#include "gastrolux/city/cityview.h"
#include "gastrolux/model/newworld.h"
#include "glanzknopf/pmbutton.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QPainter>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace gastrolux;

namespace {

// Three different channel values, so that swapped colour channels would show in the comparisons.
const QColor kStadtBoden(30, 140, 60);

/// The main window stand-in: 800 x 600 of one picture, with the city view and
/// the centre backdrop panel as children at (61, 88).
class Bildschirm : public QWidget {
public:
    Bildschirm() {
        setFixedSize(800, 600);
        bild = QImage(800, 600, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter p(&bild);
        // Seen from the box (it stands at 250, 200): red at (270..317, 70..130),
        // a nearly black (3, 3, 3) area at (0..39, 170..209). Both are wider
        // than the backdrop's frosting, so their middles keep their colour.
        p.fillRect(520, 270, 48, 61, QColor(255, 0, 0));
        p.fillRect(250, 370, 40, 40, QColor(3, 3, 3));
        p.end();
        mittel = new QWidget(this);
        mittel->setGeometry(61, 88, 559, 480);
        mittel->setAutoFillBackground(true);
        // An explicitly hidden child stays hidden when its parent is shown. If it is visible
        // later, something has shown it on purpose.
        mittel->hide();
    }
    QImage bild;
    QWidget* mittel;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, bild); }
};

CityPictures stadtBilder() {
    CityPictures b;
    b.hintergrund = QImage(800, 800, QImage::Format_RGB32);
    b.hintergrund.fill(kStadtBoden);
    b.markierung = QImage(22, 32, QImage::Format_RGB32);
    b.markierung.fill(Qt::yellow);
    for (auto& g : b.gebaeude) {
        g = QImage(20, 20, QImage::Format_RGB32);
        g.fill(Qt::blue);
    }
    return b;
}

// Renders the widget with its children and reads one point in the widget's own coordinates. The
// grabbed image is indexed in device pixels, so the points fit at a display scale of 1.
QColor pixel(QWidget* w, QPoint p) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32).pixelColor(p);
}

/// Runs `imKasten` once a modal box is open (the box itself lets events run
/// before it opens, so the timer keeps looking), then presses its "OK".
/// Nothing in `imKasten` may return early, or the box would stay open.
void beiOffenemKasten(const std::function<void(QWidget* modal)>& imKasten) {
    // On the heap because this function returns before the box opens; the timer then fires inside
    // the box's own event loop. The callback is copied along, but what it captures by reference
    // must live until the box has closed.
    auto* timer = new QTimer;
    timer->setInterval(5);
    // The lambda's own copies are constant, so the counter sits behind a shared pointer to keep
    // its value from one tick to the next.
    auto versuche = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, imKasten, versuche] {
        auto* modal = QApplication::activeModalWidget();
        // Gives up after 400 ticks of 5 ms, about two seconds, and then calls `imKasten` with a
        // null pointer. Callbacks must therefore check it before use.
        if (!modal && ++*versuche < 400) {
            return;
        }
        // Stopped before the callback runs, so that events handled while it grabs pictures cannot
        // start it a second time.
        timer->stop();
        timer->deleteLater();
        imKasten(modal);
        if (auto* ok =
                modal ? modal->findChild<Glanzknopf::pmbutton*>(QStringLiteral("OK")) : nullptr) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else if (modal) {
            modal->close();
        }
    });
    timer->start();
}

}  // namespace

class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void darkening_data();
    void darkening();
    void boxShowsDarkenedScreenAndHoldsClock();
    void clockRestoredAsFound_data();
    void clockRestoredAsFound();
    void cityPictureStaysAndLiveViewReturns();
    void backdropShowsTheDialogUnderTheBox();
    void backdropPanelStaysHiddenOutsideCity();
    void noticeBoxShowsFixedTextCentred();
};

void TestMessageBox::initTestCase() {
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
}

// Runs after each test and each data row. A modal window left open would be taken for the next
// test's box by beiOffenemKasten().
void TestMessageBox::cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        w->close();
    }
}

// The expected value is c * 70 / 255 with the fraction dropped: 3 gives 0.82 and becomes 0, 4
// gives 1.10 and becomes 1, 254 gives 69.7 and becomes 69.
void TestMessageBox::darkening_data() {
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("erwartet");
    QTest::newRow("white") << 255 << 70;
    QTest::newRow("black") << 0 << 0;
    QTest::newRow("3 becomes 0") << 3 << 0;
    QTest::newRow("4 becomes 1") << 4 << 1;
    QTest::newRow("254 rounds down") << 254 << 69;
    QTest::newRow("128") << 128 << 35;
}

void TestMessageBox::darkening() {
    QFETCH(int, c);
    QFETCH(int, erwartet);
    // Five pixels make rows of 15 bytes, padded to 16: the last pixel counts too.
    QImage bild(5, 2, QImage::Format_RGB888);
    // Green gets the opposite value, so each channel has to be scaled by itself: for c = 3, green
    // is 252 and becomes 69 while red and blue become 0.
    bild.fill(QColor(c, 255 - c, c));
    dunkleAb(bild, 70);
    // (4, 1) is the telling point: code that took the rows as 15 bytes without the padding would
    // miss it.
    for (QPoint p : {QPoint(0, 0), QPoint(4, 0), QPoint(4, 1)}) {
        QCOMPARE(bild.pixelColor(p), QColor(erwartet, 70 * (255 - c) / 255, erwartet));
    }
}

void TestMessageBox::boxShowsDarkenedScreenAndHoldsClock() {
    auto s = makeGameState();
    s->Ansicht = Ansicht::BankAktien;
    test::RecordingHost host;
    Bildschirm schirm;
    schirm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&schirm));
    ModalRunner modal(*s, host);
    MessageBox box(&schirm, *s, modal, nullptr, schirm.mittel);

    QWidget* offen = nullptr;
    QColor weiss, rot, fastSchwarz;
    QRect lage;
    QString text;
    // This and the sound count start with values that fail the checks, so a box that never opened
    // cannot pass.
    bool uhrImKasten = true;
    size_t toeneImKasten = 0;
    beiOffenemKasten([&](QWidget* offenerKasten) {
        offen = offenerKasten;
        if (!offenerKasten) {
            return;
        }
        // The box stands at (250, 200), so its point (10, 100) covers the screen at (260, 300),
        // which is white. (305, 100) falls on (555, 300) in the red area and (10, 190) on (260,
        // 390) in the nearly black one.
        weiss = pixel(offenerKasten, QPoint(10, 100));
        rot = pixel(offenerKasten, QPoint(305, 100));
        fastSchwarz = pixel(offenerKasten, QPoint(10, 190));
        lage = offenerKasten->geometry();
        text = box.dialog()->text();
        uhrImKasten = host.laeuft;
        toeneImKasten = host.sounds.size();
    });
    // Returns only after "OK" has been pressed, which is why the observer is started first.
    box.zeige(QStringLiteral("Die Küche kostet 2000 $."));

    QCOMPARE(offen, static_cast<QWidget*>(box.dialog()));
    QCOMPARE(weiss, QColor(70, 70, 70));
    QCOMPARE(rot, QColor(70, 0, 0));
    QCOMPARE(fastSchwarz, QColor(0, 0, 0));
    QCOMPARE(lage, QRect(schirm.mapToGlobal(QPoint(250, 200)), QSize(318, 226)));
    QCOMPARE(text, QStringLiteral("Die Küche kostet 2000 $."));
    QVERIFY(!uhrImKasten);
    QCOMPARE(toeneImKasten, size_t(1));
    QCOMPARE(host.sounds.front(), Sound::Klong);
    QVERIFY(!box.dialog()->isVisible());
}

void TestMessageBox::clockRestoredAsFound_data() {
    QTest::addColumn<bool>("lief");
    QTest::newRow("running stays running") << true;
    QTest::newRow("stopped stays stopped") << false;
}

void TestMessageBox::clockRestoredAsFound() {
    QFETCH(bool, lief);
    auto s = makeGameState();
    s->Ansicht = Ansicht::Trends;
    test::RecordingHost host;
    host.laeuft = lief;
    Bildschirm schirm;
    schirm.show();
    ModalRunner modal(*s, host);
    MessageBox box(&schirm, *s, modal, nullptr, nullptr);
    // Two messages in a row: each waits for its own "OK" and each plays the sound.
    QList<bool> uhrImKasten;
    for (const QString& t : {QStringLiteral("Eins"), QStringLiteral("Zwei")}) {
        // Each observer serves a single box, so every message needs a new one, started before
        // zeige() blocks.
        beiOffenemKasten(
            [&](QWidget* offenerKasten) { uhrImKasten << (offenerKasten ? host.laeuft : true); });
        box.zeige(t);
        // Checked after each message: if the first one left the clock wrong, the second would take
        // that over as the state to restore.
        QCOMPARE(host.laeuft, lief);
    }
    QCOMPARE(uhrImKasten, QList<bool>({false, false}));
    QCOMPARE(host.sounds.size(), size_t(2));
}

void TestMessageBox::cityPictureStaysAndLiveViewReturns() {
    auto s = makeGameState();
    setzeKartenStart(*s);
    s->Ansicht = Ansicht::Stadt;
    test::RecordingHost host;
    Bildschirm schirm;
    CityView stadt(*s, &schirm);
    stadt.move(61, 88);
    QString fehler;
    QVERIFY(stadt.setzeBilder(stadtBilder(), fehler));
    schirm.show();
    stadt.zeigen();
    QVERIFY(QTest::qWaitForWindowExposed(&schirm));
    // Taken before the box opens: it proves that the live view paints this point, so the same
    // colour later, with the view hidden, must come from its replacement.
    QCOMPARE(pixel(&schirm, QPoint(100, 150)), kStadtBoden);
    ModalRunner modal(*s, host);
    MessageBox box(&schirm, *s, modal, &stadt, schirm.mittel);

    bool liveImKasten = true;
    QColor stadtImKasten, hinterDemKasten;
    beiOffenemKasten([&](QWidget* offenerKasten) {
        liveImKasten = stadt.isVisible();
        // (100, 150) lies outside the box, so this is the city as the player sees it beside the
        // message, not darkened.
        stadtImKasten = pixel(&schirm, QPoint(100, 150));
        if (offenerKasten) {
            hinterDemKasten = pixel(offenerKasten, QPoint(10, 100));
        }
    });
    box.zeige(QStringLiteral("Hallo"));

    QVERIFY(!liveImKasten);
    QCOMPARE(stadtImKasten, kStadtBoden);
    // The city's ground colour darkened to (8, 38, 16), so the backdrop inside the box contains
    // the city too.
    QCOMPARE(hinterDemKasten, QColor(70 * 30 / 255, 70 * 140 / 255, 70 * 60 / 255));
    QVERIFY(stadt.isVisible());
    QVERIFY(schirm.mittel->isVisible());
    QVERIFY(!box.stadtStandbild()->isVisible());
}

void TestMessageBox::backdropShowsTheDialogUnderTheBox() {
    auto s = makeGameState();
    s->Ansicht = Ansicht::Optionen;
    test::RecordingHost host;
    Bildschirm schirm;
    schirm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&schirm));
    // A blue dialog of the game over the left part of where the box opens
    // (screen x 200..399; the box stands at 250..567).
    QDialog dialog(&schirm, Qt::Dialog | Qt::FramelessWindowHint);
    dialog.setAutoFillBackground(true);
    QPalette pal = dialog.palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 255));
    dialog.setPalette(pal);
    dialog.setGeometry(QRect(schirm.mapToGlobal(QPoint(200, 150)), QSize(200, 250)));
    // Shown with show() and therefore not modal; otherwise beiOffenemKasten() would take this
    // dialog for the message box.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ModalRunner modal(*s, host);
    MessageBox box(&schirm, *s, modal, nullptr, nullptr);

    QColor ueberDialog, nebenDialog, rot;
    beiOffenemKasten([&](QWidget* offenerKasten) {
        if (offenerKasten) {
            // Seen on the screen, the three points lie at y = 300 with x = 260, 450 and 555: on
            // the dialog, on the white to the right of it and on the red area.
            ueberDialog = pixel(offenerKasten, QPoint(10, 100));
            nebenDialog = pixel(offenerKasten, QPoint(200, 100));
            rot = pixel(offenerKasten, QPoint(305, 100));
        }
    });
    box.zeige(QStringLiteral("Das Tutorial folgt."));

    QCOMPARE(ueberDialog, QColor(0, 0, 70));
    QCOMPARE(nebenDialog, QColor(70, 70, 70));
    QCOMPARE(rot, QColor(70, 0, 0));
}

void TestMessageBox::backdropPanelStaysHiddenOutsideCity() {
    auto s = makeGameState();
    s->Ansicht = Ansicht::Speisekarte;
    test::RecordingHost host;
    Bildschirm schirm;
    schirm.show();
    // Shown beforehand, so that its absence during the message is the box's doing; outside the
    // city view it is not brought back afterwards either.
    schirm.mittel->show();
    ModalRunner modal(*s, host);
    MessageBox box(&schirm, *s, modal, nullptr, schirm.mittel);
    bool mittelImKasten = true;
    beiOffenemKasten([&](QWidget*) { mittelImKasten = schirm.mittel->isVisible(); });
    box.zeige(QStringLiteral("Hallo"));
    QVERIFY(!mittelImKasten);
    QVERIFY(!schirm.mittel->isVisible());
}

void TestMessageBox::noticeBoxShowsFixedTextCentred() {
    Bildschirm schirm;
    schirm.show();
    NoticeBox hinweis(&schirm);
    QRect lage;
    QStringList texte;
    beiOffenemKasten([&](QWidget* offenerKasten) {
        if (!offenerKasten) {
            return;
        }
        lage = offenerKasten->geometry();
        for (auto* l : offenerKasten->findChildren<QLabel*>()) {
            texte << l->text();
        }
    });
    hinweis.zeige();
    QCOMPARE(lage.size(), QSize(373, 256));
    // Centres are whole numbers, so halving odd and even sizes may shift them by a pixel; a total
    // of one is allowed.
    QVERIFY((lage.center() - schirm.geometry().center()).manhattanLength() <= 1);
    QVERIFY2(texte.contains(QStringLiteral("Sie haben zuwenig Geld!")),
             qPrintable(texte.join('|')));
    QVERIFY(!hinweis.isVisible());
}

QTEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
