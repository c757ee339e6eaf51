// The city map's drawing rules (culling, cut, markers, never-cleared buffer),
// dragging with the right button, keys, and loading the pictures.
#include "gastrolux/city/cityview.h"

#include "gastrolux/model/newworld.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace gastrolux;

namespace {

// The ground grey equals none of the colours farbe gives and is not black, so one pixel tells
// ground, building and marker apart.
const QColor kBoden(90, 90, 90);

/// Pictures with a plain background and building p filled with farbe(p).
QColor farbe(int p) {
    // Works for p from 0 to 9, the indices used for building pictures: p = 0 gives (40, 200, 30)
    // and p = 9 gives (220, 65, 39). Every part stays within 0 to 255, no two pictures share a
    // colour, and none is black, which would count as transparent.
    return QColor(40 + 20 * p, 200 - 15 * p, 30 + p);
}

// The ground has the size of the 800 x 800 back buffer and the marker is 22 x 32, the sizes the
// position tests calculate with. Only the building size varies: small pictures keep neighbours
// from covering the pixels a test reads.
CityPictures bilder(QSize gebaeude = QSize(260, 260)) {
    CityPictures b;
    b.hintergrund = QImage(800, 800, QImage::Format_RGB32);
    b.hintergrund.fill(kBoden);
    b.markierung = QImage(22, 32, QImage::Format_RGB32);
    b.markierung.fill(Qt::black);  // a black marker shows that it is copied opaque
    for (int p = 0; p < 10; ++p) {
        b.gebaeude[p] = QImage(gebaeude, QImage::Format_RGB32);
        b.gebaeude[p].fill(farbe(p));
    }
    return b;
}

// HausAnzahl and FilialenAnzahl hold the highest used index, not a count, so -1 means an empty
// city. Tests that need round numbers set ScrollLinks and ScrollOben to 0 afterwards; the others
// keep the start view.
std::unique_ptr<GameState> stadt() {
    auto s = makeGameState();
    setzeKartenStart(*s);
    s->HausAnzahl = -1;
    s->FilialenAnzahl = -1;
    return s;
}

// Raises HausAnzahl first and then fills that entry, so the first house in an empty city gets
// index 0. The index is returned for neueFiliale and scrollZuHaus. typ picks the picture: a house
// of type 3 is drawn with gebaeude[3].
int neuesHaus(GameState& s, int x, int y, int typ = 1) {
    const int i = ++s.HausAnzahl;
    s.Haeuser[i].X = static_cast<int16_t>(x);
    s.Haeuser[i].Y = static_cast<int16_t>(y);
    s.Haeuser[i].Typ = static_cast<int16_t>(typ);
    return i;
}

// A branch is what gives a house its marker. haus is the index neuesHaus returned, so the house
// has to be added first.
void neueFiliale(GameState& s, int haus) {
    s.Filialen[++s.FilialenAnzahl].HausNr = int16_t(haus);
}

// planeRedraw works from picture sizes alone, so the planning tests need neither images nor a
// widget.
std::array<QSize, 10> groessen(QSize g = QSize(260, 260)) {
    std::array<QSize, 10> a;
    a.fill(g);
    return a;
}

// Delivers the event synchronously, so its effect can be checked on the next line. The position
// comes from the event alone and the real cursor stays put. For a move, knopf is Qt::NoButton and
// gehalten carries the buttons held down, as Qt itself reports it.
void maus(QWidget& w, QEvent::Type typ, QPoint global, Qt::MouseButton knopf,
          Qt::MouseButtons gehalten) {
    const QPointF lokal = w.mapFromGlobal(QPointF(global));
    QMouseEvent e(typ, lokal, QPointF(global), knopf, gehalten, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

QColor pixel(const QImage& bild, int x, int y) {
    return bild.pixelColor(x, y);
}

}  // namespace

// Qt Test calls each slot ending in _data to supply the rows for the slot of the same name. Every
// test builds its own GameState and declares it before the CityView that works on it, so the state
// outlives the view and no test depends on another.
class TestCityView : public QObject {
    Q_OBJECT

private slots:
    void plan_data();
    void plan();
    void markerOnlyWhollyInsideBuffer_data();
    void markerOnlyWhollyInsideBuffer();
    void startViewShowsMapCorners();
    void blackIsTransparentButMarkerIsOpaque();
    void laterBuildingsCoverEarlierAndBufferIsNeverCleared();
    void dragMovesOneStepPerEventAndRespectsBounds_data();
    void dragMovesOneStepPerEventAndRespectsBounds();
    void dragPutsCursorBackAndEndsOnRelease();
    void leftButtonChangesNothing();
    void escRequestsEndAnyKeyRedraws();
    void scrollToHouseIgnoresBounds();
    void loadsRealPicturesAndNamesBrokenFiles();
};

// One building at map (x, y) with the view at (ScrollLinks, ScrollOben) = (0, 0),
// so x and y are dx and dy.
void TestCityView::plan_data() {
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<QSize>("bild");
    QTest::addColumn<QRect>("erwartet");  // source rect, moved to the target; empty = not drawn

    const QSize g(260, 260);
    QTest::newRow("centre, whole") << 0 << 0 << g << QRect(260, 260, 260, 260);
    // A building's left edge lies at 260 + dx in the buffer, here 560. Cut pictures end at 780, so
    // 780 - 560 = 220 of the 260 columns remain. The next row is the same calculation for dy.
    QTest::newRow("dx=300 cut to 220, ends at 780") << 300 << 0 << g << QRect(560, 260, 220, 260);
    QTest::newRow("dy=300 cut at the bottom") << 0 << 300 << g << QRect(260, 560, 260, 220);
    // The last offset at which a full picture fits: 260 + 259 + 260 = 779, still short of 780.
    QTest::newRow("dx=259 not cut") << 259 << 0 << g << QRect(519, 260, 260, 260);
    // At -260 the target would start at buffer column 0 and the building is dropped; one pixel
    // further right it is drawn from column 1. The limit itself therefore counts as outside.
    QTest::newRow("dx=-260 culled") << -260 << 0 << g << QRect();
    QTest::newRow("dx=-259 drawn") << -259 << 0 << g << QRect(1, 260, 260, 260);
    QTest::newRow("dy=-260 culled") << 0 << -260 << g << QRect();
    // 260 + 519 = 779 leaves the single column before 780. At 520 the width would be 0, and no
    // empty copy may appear in the plan.
    QTest::newRow("dx=519 one column left") << 519 << 0 << g << QRect(779, 260, 1, 260);
    QTest::newRow("dx=520 nothing left") << 520 << 0 << g << QRect();
    QTest::newRow("dx=550 culled") << 550 << 0 << g << QRect();
    QTest::newRow("narrow picture keeps its width")
        << 300 << 300 << QSize(100, 50) << QRect(560, 560, 100, 50);
    // A picture taller than the room below it when it is not cut would leave the
    // back buffer (800 high): such a copy is not made at all.
    QTest::newRow("copy leaving the buffer") << 0 << 200 << QSize(100, 400) << QRect();
}

void TestCityView::plan() {
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(QSize, bild);
    QFETCH(QRect, erwartet);
    auto s = stadt();
    s->ScrollLinks = 0;
    s->ScrollOben = 0;
    neuesHaus(*s, dx, dy, 3);
    std::vector<CityBlit> plan;
    CityView::planeRedraw(*s, groessen(bild), QSize(800, 800), plan);
    // A default QRect is null, which marks the rows where nothing may be drawn. These must yield
    // an empty plan, not an entry with an empty source.
    if (erwartet.isNull()) {
        QVERIFY(plan.empty());
        return;
    }
    QCOMPARE(plan.size(), size_t(1));
    QCOMPARE(plan[0].bild, 3);
    // Cutting takes columns from the right and rows from the bottom, so the source always starts
    // at the picture's own corner. Target and source size together then give the rectangle of the
    // row.
    QCOMPARE(plan[0].quelle.topLeft(), QPoint(0, 0));
    QCOMPARE(QRect(plan[0].ziel, plan[0].quelle.size()), erwartet);
}

void TestCityView::markerOnlyWhollyInsideBuffer_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("gezeichnet");
    // The view stands at (0, 0); the marker goes to (x + 360, y + 420), 22 x 32.
    QTest::newRow("house culled, marker inside") << -300 << -300 << true;
    // -360 + 360 = 0 is the first buffer column and still allowed; -361 would give -1. Unlike a
    // building, a marker is never cut: it is drawn whole or not at all.
    QTest::newRow("touching the left edge") << -360 << 0 << true;
    QTest::newRow("one pixel over the left edge") << -361 << 0 << false;
    // 800 - 22 - 360 = 418 puts the marker at 778, so it ends exactly at 800. One pixel more and
    // it is dropped. The bottom row works alike: 349 + 420 + 32 = 801.
    QTest::newRow("touching the right edge") << 800 - 22 - 360 << 0 << true;
    QTest::newRow("one pixel over the right edge") << 800 - 22 - 360 + 1 << 0 << false;
    QTest::newRow("one pixel over the bottom") << 0 << 800 - 32 - 420 + 1 << false;
}

void TestCityView::markerOnlyWhollyInsideBuffer() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, gezeichnet);
    auto s = stadt();
    s->ScrollLinks = 0;
    s->ScrollOben = 0;
    neuesHaus(*s, x, y);
    neueFiliale(*s, 0);
    std::vector<CityBlit> plan;
    CityView::planeRedraw(*s, groessen(), QSize(800, 800), plan);
    // Searches by kind, because the house itself may or may not be in the plan: in the first row
    // it is culled and the marker still has to be there.
    const auto marker = std::find_if(plan.begin(), plan.end(), [](const CityBlit& b) {
        return b.art == CityBlit::Art::Markierung;
    });
    QCOMPARE(marker != plan.end(), gezeichnet);
    if (gezeichnet) {
        QCOMPARE(marker->ziel, QPoint(x + 360, y + 420));
        QCOMPARE(marker->quelle, QRect(0, 0, 22, 32));
        QCOMPARE(marker - plan.begin(), std::ptrdiff_t(plan.size() - 1));  // after all buildings
    }
}

void TestCityView::startViewShowsMapCorners() {
    auto s = stadt();  // start-up: ScrollLinks = ScrollOben = 230
    CityPictures b = bilder(QSize(1, 1));
    QString fehler;
    CityView v(*s);
    QVERIFY2(v.setzeBilder(b, fehler), qPrintable(fehler));
    // Building 0 stands at (0, 0): dx = -230 lies inside the culling window.
    neuesHaus(*s, 0, 0, 0);
    // With the scroll position at 230 this house has dx = -40 and dy = 40, so it lands on (220,
    // 300) in the buffer. That is where the visible 560 x 480 part begins.
    neuesHaus(*s, 190, 270, 4);  // the view's top-left pixel
    // 749 - 230 = 519 gives buffer position 779 both ways, the last pixel of the visible part: 220
    // + 559 and 300 + 479.
    neuesHaus(*s, 749, 749, 5);  // its bottom-right pixel
    neuesHaus(*s, 189, 300, 6);  // just left of the view
    v.redraw();
    const QImage bild = v.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(bild.size(), QSize(560, 480));
    QCOMPARE(pixel(bild, 0, 0), farbe(4));
    QCOMPARE(pixel(bild, 559, 479), farbe(5));
    // House 6 lies one column left of this pixel, at buffer (219, 330). Ground here shows that the
    // window is not shifted by one.
    QCOMPARE(pixel(bild, 0, 30), kBoden);
    QCOMPARE(pixel(v.puffer(), 219, 330), farbe(6));  // drawn, but outside the visible part
    QCOMPARE(pixel(v.puffer(), 30, 30), farbe(0));
}

void TestCityView::blackIsTransparentButMarkerIsOpaque() {
    auto s = stadt();
    s->ScrollLinks = 0;
    s->ScrollOben = 0;
    CityPictures b = bilder(QSize(40, 40));
    b.gebaeude[1].setPixelColor(5, 5, Qt::black);
    b.gebaeude[1].setPixelColor(6, 5, QColor(1, 0, 0));  // nearly black is not the key
    QString fehler;
    CityView v(*s);
    QVERIFY(v.setzeBilder(b, fehler));
    neuesHaus(*s, 0, 0, 1);
    // A marker goes to (x + 360, y + 420) with the view at (0, 0), so x = -60 and y = -120 give
    // (300, 300). The house itself is drawn at (200, 140), clear of the pixels checked.
    neuesHaus(*s, -360 + 300, -420 + 300, 2);  // its marker lands on (300, 300) ...
    neuesHaus(*s, 30, 30, 3);                  // ... over this building
    neueFiliale(*s, 1);
    v.redraw();
    QCOMPARE(pixel(v.puffer(), 260 + 5, 260 + 5), kBoden);
    QCOMPARE(pixel(v.puffer(), 260 + 6, 260 + 5), QColor(1, 0, 0));
    QCOMPARE(pixel(v.puffer(), 300, 300), QColor(Qt::black));
    // The marker covers 300 to 321 across and 300 to 331 down, so this is its last pixel and (322,
    // 300) is the first column beside it, where building 3 shows again.
    QCOMPARE(pixel(v.puffer(), 321, 331), QColor(Qt::black));
    QCOMPARE(pixel(v.puffer(), 322, 300), farbe(3));
}

void TestCityView::laterBuildingsCoverEarlierAndBufferIsNeverCleared() {
    auto s = stadt();
    s->ScrollLinks = 0;
    s->ScrollOben = 0;
    QString fehler;
    CityView v(*s);
    QVERIFY(v.setzeBilder(bilder(QSize(50, 50)), fehler));
    neuesHaus(*s, 0, 0, 7);
    neuesHaus(*s, 25, 0, 8);
    v.redraw();
    // Building 7 covers columns 260 to 309 and building 8 covers 285 to 334. Column 290 belongs to
    // both and shows the later one; column 270 belongs to 7 alone.
    QCOMPARE(pixel(v.puffer(), 260 + 30, 270), farbe(8));
    QCOMPARE(pixel(v.puffer(), 260 + 10, 270), farbe(7));
    // Scrolling on leaves the old picture where it was wherever nothing new covers it.
    s->ScrollOben = 200;
    v.redraw();
    // The building has moved up to row 60, yet its old picture at row 270 stays, because redraw
    // does not lay the ground down again.
    QCOMPARE(pixel(v.puffer(), 260 + 10, 270), farbe(7));
    QCOMPARE(pixel(v.puffer(), 260 + 10, 270 - 200), farbe(7));
}

void TestCityView::dragMovesOneStepPerEventAndRespectsBounds_data() {
    QTest::addColumn<int>("links");
    QTest::addColumn<int>("oben");
    QTest::addColumn<QPoint>("bewegung");
    QTest::addColumn<int>("linksDanach");
    QTest::addColumn<int>("obenDanach");

    // Only the direction of the movement counts: 300 pixels and 1 pixel both scroll by 20,
    // separately for each axis.
    QTest::newRow("far right: one step") << 500 << 500 << QPoint(300, 0) << 520 << 500;
    QTest::newRow("one pixel right: one step") << 500 << 500 << QPoint(1, 0) << 520 << 500;
    QTest::newRow("left and up at once") << 500 << 500 << QPoint(-7, -90) << 480 << 480;
    QTest::newRow("down") << 500 << 500 << QPoint(0, 2) << 500 << 520;
    QTest::newRow("at the right bound stays") << 3050 << 500 << QPoint(50, 0) << 3050 << 500;
    // The bound is tested before the step and the result is not clamped: 3045 is below 3050, so
    // the step is taken and ends at 3065.
    QTest::newRow("below the bound passes it") << 3045 << 500 << QPoint(50, 0) << 3065 << 500;
    QTest::newRow("at the left bound stays") << 230 << 500 << QPoint(-50, 0) << 230 << 500;
    QTest::newRow("at the lower bound stays") << 500 << 1400 << QPoint(0, 50) << 500 << 1400;
    QTest::newRow("at the upper bound stays") << 500 << 230 << QPoint(0, -50) << 500 << 230;
    // A bound stops only movement further outward. From 100, left of the bound at 230, a step to
    // the right is allowed, and so is a step up from 1500.
    QTest::newRow("outside the bounds comes back") << 100 << 1500 << QPoint(50, -50) << 120 << 1480;
    QTest::newRow("no movement") << 500 << 500 << QPoint(0, 0) << 500 << 500;
}

void TestCityView::dragMovesOneStepPerEventAndRespectsBounds() {
    QFETCH(int, links);
    QFETCH(int, oben);
    QFETCH(QPoint, bewegung);
    QFETCH(int, linksDanach);
    QFETCH(int, obenDanach);
    auto s = stadt();
    QString fehler;
    CityView v(*s);
    QVERIFY(v.setzeBilder(bilder(), fehler));
    s->ScrollLinks = int16_t(links);
    s->ScrollOben = int16_t(oben);
    const QPoint anker = v.mapToGlobal(QPoint(100, 100));
    maus(v, QEvent::MouseButtonPress, anker, Qt::RightButton, Qt::RightButton);
    maus(v, QEvent::MouseMove, anker + bewegung, Qt::NoButton, Qt::RightButton);
    QCOMPARE(int(s->ScrollLinks), linksDanach);
    QCOMPARE(int(s->ScrollOben), obenDanach);
}

void TestCityView::dragPutsCursorBackAndEndsOnRelease() {
    auto s = stadt();
    QString fehler;
    CityView v(*s);
    QVERIFY(v.setzeBilder(bilder(), fehler));
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    const QPoint anker = v.mapToGlobal(QPoint(200, 150));
    // The real cursor starts away from the press position, so the comparison in the loop holds
    // only if the anchor is taken from the event.
    QCursor::setPos(anker + QPoint(300, 200));
    maus(v, QEvent::MouseButtonPress, anker, Qt::RightButton, Qt::RightButton);
    QVERIFY(v.ziehtGerade());
    for (int i = 0; i < 3; ++i) {
        // Each event puts the cursor back, so it has to be moved away again before the next one.
        // Three events of one step each make the 60 checked below.
        QCursor::setPos(anker + QPoint(40, 0));
        maus(v, QEvent::MouseMove, anker + QPoint(40, 0), Qt::NoButton, Qt::RightButton);
        QCOMPARE(QCursor::pos(), anker);
    }
    QCOMPARE(int(s->ScrollLinks), 230 + 60);
    maus(v, QEvent::MouseButtonRelease, anker + QPoint(40, 0), Qt::RightButton, Qt::NoButton);
    QVERIFY(!v.ziehtGerade());
    maus(v, QEvent::MouseMove, anker + QPoint(40, 0), Qt::NoButton, Qt::NoButton);
    QCOMPARE(int(s->ScrollLinks), 230 + 60);
}

void TestCityView::leftButtonChangesNothing() {
    auto s = stadt();
    QString fehler;
    CityView v(*s);
    QVERIFY(v.setzeBilder(bilder(), fehler));
    s->ScrollLinks = 600;
    s->ScrollOben = 600;
    // A copy of the whole state on the heap, taken after the scroll position is set.
    const auto vorher = std::make_unique<GameState>(*s);
    const QPoint p = v.mapToGlobal(QPoint(100, 100));
    maus(v, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    maus(v, QEvent::MouseMove, p + QPoint(80, 80), Qt::NoButton, Qt::LeftButton);
    maus(v, QEvent::MouseButtonRelease, p + QPoint(80, 80), Qt::LeftButton, Qt::NoButton);
    QVERIFY(!v.ziehtGerade());
    QCOMPARE(s->ScrollLinks, vorher->ScrollLinks);
    QCOMPARE(s->ScrollOben, vorher->ScrollOben);
}

void TestCityView::escRequestsEndAnyKeyRedraws() {
    auto s = stadt();
    s->ScrollLinks = 0;
    s->ScrollOben = 0;
    QString fehler;
    CityView v(*s);
    QVERIFY(v.setzeBilder(bilder(QSize(10, 10)), fehler));
    QSignalSpy ende(&v, &CityView::beendenAngefordert);
    neuesHaus(*s, 0, 0, 2);  // not drawn yet: nothing has redrawn since
    // The ground is already in the buffer after setzeBilder, without a redraw call here. The house
    // was added later, so its colour can only come from the key press.
    QCOMPARE(pixel(v.puffer(), 260, 260), kBoden);
    QTest::keyClick(&v, Qt::Key_A);
    QCOMPARE(pixel(v.puffer(), 260, 260), farbe(2));
    QCOMPARE(ende.count(), 0);
    QTest::keyClick(&v, Qt::Key_Escape);
    QCOMPARE(ende.count(), 1);
}

void TestCityView::scrollToHouseIgnoresBounds() {
    auto s = stadt();
    QString fehler;
    CityView v(*s);
    QVERIFY(v.setzeBilder(bilder(QSize(10, 10)), fehler));
    const int h = neuesHaus(*s, 100, 50, 9);
    v.scrollZuHaus(h);
    // The view is placed at (x - 150, y - 100), here (100 - 150, 50 - 100), although dragging
    // never scrolls left or up from 230 or less.
    QCOMPARE(int(s->ScrollLinks), -50);
    QCOMPARE(int(s->ScrollOben), -50);
    // The house's picture lies 190 right of and 60 below the view's corner.
    const QImage bild = v.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(pixel(bild, 190, 60), farbe(9));
    QCOMPARE(pixel(bild, 189, 60), kBoden);
}

void TestCityView::loadsRealPicturesAndNamesBrokenFiles() {
    auto s = stadt();
    CityView v(*s);
    QString fehler;
    QVERIFY2(v.ladeBilder(QStringLiteral(GASTROLUX_SOURCE_DIR "/data"), fehler),
             qPrintable(fehler));

    QTemporaryDir ordner;
    QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("res")));
    const QString res = ordner.path() + QStringLiteral("/res/");
    CityPictures b = bilder(QSize(20, 20));
    // This ground is 100 rows too short and stays so to the end of the test. The missing and the
    // unreadable building picture are reported all the same, so those errors come before the size
    // check.
    b.hintergrund = b.hintergrund.copy(0, 0, 800, 700);
    QVERIFY(b.hintergrund.save(res + QStringLiteral("resbg.bmp")));
    QVERIFY(b.markierung.save(res + QStringLiteral("ress.bmp")));
    for (int p = 0; p < 9; ++p) {
        QVERIFY(b.gebaeude[p].save(res + QStringLiteral("res%1.bmp").arg(p + 1)));
    }
    // fehler is reused for every attempt, so each check for a new file name also shows that the
    // message was replaced.
    QVERIFY(!v.ladeBilder(ordner.path(), fehler));
    QVERIFY2(
        fehler.contains(QStringLiteral("res10.bmp")) && fehler.contains(QStringLiteral("fehlt")),
        qPrintable(fehler));

    QVERIFY(b.gebaeude[9].save(res + QStringLiteral("res10.bmp")));
    QVERIFY(!v.ladeBilder(ordner.path(), fehler));
    QVERIFY2(fehler.contains(QStringLiteral("resbg.bmp")) &&
                 fehler.contains(QStringLiteral("800 x 700")),
             qPrintable(fehler));

    QFile kaputt(res + QStringLiteral("res3.bmp"));
    QVERIFY(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("kein Bild");
    // Closing writes the buffered bytes out before the loader reads the file. Opening with
    // WriteOnly had already emptied the valid picture.
    kaputt.close();
    QVERIFY(!v.ladeBilder(ordner.path(), fehler));
    QVERIFY2(
        fehler.contains(QStringLiteral("res3.bmp")) && fehler.contains(QStringLiteral("lesbar")),
        qPrintable(fehler));
}

QTEST_MAIN(TestCityView)
#include "test_cityview.moc"
