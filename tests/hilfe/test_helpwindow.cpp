// The stand-alone help viewer: which document the command line chooses, the
// document or a notice in the text area, dragging by the title bar, and the
// minimize and close spots with their highlights, the window's title in
// either language.
#include "gastrolux/lang/sprache.h"
#include "hilfe/dragstrip.h"
#include "hilfe/helpwindow.h"
#include "hilfe/hoverspot.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

using namespace hilfe;

namespace {

const QString kFixture = QStringLiteral(GASTROLUX_FIXTURES "/rtf/wordpad.rtf");

// Delivers a synthetic mouse event straight to the widget and returns only after it has been
// handled, so a check may follow at once. The global position is worked out from where the widget
// stands at the time of the call, so the same local point gives a new global one after the window
// has moved.
void maus(QWidget* w, QEvent::Type typ, QPoint pos, Qt::MouseButton knopf,
          Qt::MouseButtons gehalten) {
    QMouseEvent e(typ, QPointF(pos), QPointF(w->mapToGlobal(pos)), knopf, gehalten, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A move has no button that caused it, hence Qt::NoButton; buttons held during a drag go in
// through `gehalten`, and leaving it out means plain hovering.
void bewege(QWidget* w, QPoint pos, Qt::MouseButtons gehalten = Qt::NoButton) {
    maus(w, QEvent::MouseMove, pos, Qt::NoButton, gehalten);
}

}  // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT

private slots:
    void dokumentNachArgument_data();
    void dokumentNachArgument();
    void zeigtDokument();
    void fehlendesDokument();
    void ziehen();
    void hervorhebungen();
    void knoepfe();
    void tastenBlaettern();
    void titelJeSprache();
};

// Only a single argument that is exactly "t" chooses the tutorial. Another case, a trailing blank
// or a second argument falls back to the help.
void TestHelpWindow::dokumentNachArgument_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("dokument");
    QTest::newRow("t") << QStringList{"t"} << "tutorial.rtf";
    QTest::newRow("T") << QStringList{"T"} << "hilfe.rtf";
    QTest::newRow("x") << QStringList{"x"} << "hilfe.rtf";
    QTest::newRow("none") << QStringList{} << "hilfe.rtf";
    QTest::newRow("t and more") << QStringList{"t", "x"} << "hilfe.rtf";
    QTest::newRow("t with blank") << QStringList{"t "} << "hilfe.rtf";
}

void TestHelpWindow::dokumentNachArgument() {
    QFETCH(QStringList, argumente);
    QFETCH(QString, dokument);
    QCOMPARE(dokumentName(argumente), dokument);
}

void TestHelpWindow::zeigtDokument() {
    HelpWindow w(kFixture);
    QVERIFY(w.text()->toPlainText().startsWith(u"Einkaufsliste für Köche"_qs));
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(w.windowTitle(), QStringLiteral("Hilfe zu Gastrolux"));
}

// A path that cannot be read must still give a usable window, with the notice standing in the text
// area.
void TestHelpWindow::fehlendesDokument() {
    HelpWindow w(QStringLiteral("/nicht/da/tutorial.rtf"));
    const QString t = w.text()->toPlainText();
    QVERIFY2(t.contains(u"„tutorial.rtf“ konnte nicht gelesen werden"_qs), qPrintable(t));
}

void TestHelpWindow::ziehen() {
    HelpWindow w(kFixture);
    w.move(200, 150);
    w.show();
    DragStrip* leiste = w.zieher();
    // The press fixes the grip at (100, 10), against which the moves below are measured.
    maus(leiste, QEvent::MouseButtonPress, {100, 10}, Qt::LeftButton, Qt::LeftButton);
    bewege(leiste, {130, 25}, Qt::LeftButton);
    // The pointer went from (100, 10) to (130, 25), so the window moves by (30, 15) from (200,
    // 150).
    QCOMPARE(w.pos(), QPoint(230, 165));
    // The strip moved with the window: the same pointer spot now means no movement.
    bewege(leiste, {100, 10}, Qt::LeftButton);
    QCOMPARE(w.pos(), QPoint(230, 165));
    // Measured from the grip again: (90, 12) less (100, 10) is (-10, 2), which takes the window
    // from (230, 165) to (220, 167).
    bewege(leiste, {90, 12}, Qt::LeftButton);
    QCOMPARE(w.pos(), QPoint(220, 167));
    maus(leiste, QEvent::MouseButtonRelease, {90, 12}, Qt::LeftButton, Qt::NoButton);
    // With the button released, a move must leave the window where it is.
    bewege(leiste, {150, 20});
    QCOMPARE(w.pos(), QPoint(220, 167));
}

// At most one spot is lit at a time: a move over one spot, the title bar or the free surface has
// to put out the other.
void TestHelpWindow::hervorhebungen() {
    HelpWindow w(kFixture);
    w.show();
    HoverSpot* min = w.minimieren();
    HoverSpot* zu = w.schliessen();
    QVERIFY(!min->isLit() && !zu->isLit());
    bewege(min, {5, 5});
    QVERIFY(min->isLit() && !zu->isLit());
    bewege(zu, {5, 5});
    QVERIFY(!min->isLit() && zu->isLit());
    bewege(&w, {320, 450});  // the free surface
    QVERIFY(!min->isLit() && !zu->isLit());
    bewege(min, {5, 5});
    bewege(w.zieher(), {500, 10});  // the title bar is free surface too
    QVERIFY(!min->isLit() && !zu->isLit());
    // Lit, the spot shows the pink-red highlight; unlit, the backdrop's grey symbol.
    bewege(zu, {5, 5});
    // Grabbing the window's area rather than the spot itself brings the backdrop behind it into
    // the picture.
    const QImage an = w.grab(zu->geometry()).toImage();
    bewege(&w, {320, 450});
    const QImage aus = w.grab(zu->geometry()).toImage();
    // Counts the pixels whose red exceeds their blue by more than 40: (200, 90, 120) counts, as
    // 200 > 160, while a grey with equal channels never does.
    auto roetlich = [](const QImage& bild) {
        int n = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                n += qRed(bild.pixel(x, y)) > qBlue(bild.pixel(x, y)) + 40 ? 1 : 0;
            }
        }
        return n;
    };
    QVERIFY(roetlich(an) > 20);
    QCOMPARE(roetlich(aus), 0);
}

void TestHelpWindow::knoepfe() {
    HelpWindow w(kFixture);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The press alone must trigger the action; no release is sent.
    maus(w.minimieren(), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(w.windowState() & Qt::WindowMinimized);
    w.showNormal();
    maus(w.schliessen(), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!w.isVisible());
}

// The focus sink holds the keyboard, yet the keys that scroll move the text.
void TestHelpWindow::tastenBlaettern() {
    HelpWindow w(QStringLiteral(GASTROLUX_SOURCE_DIR "/data/hilfe/hilfe.rtf"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QScrollBar* leiste = w.text()->verticalScrollBar();
    // The text must be longer than the steps below reach, or the end of the range would cut them
    // short and the expected positions would not hold.
    QVERIFY(leiste->maximum() > 2 * leiste->pageStep());
    QList<int> stellen{leiste->value()};
    for (Qt::Key k : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home}) {
        QTest::keyClick(w.fokus(), k);
        stellen << leiste->value();
    }
    // With a page of 400 and a line of 20, the positions would be 0, 400, 420, 400, the maximum
    // and 0 again.
    QCOMPARE(stellen, (QList<int>{0, leiste->pageStep(), leiste->pageStep() + leiste->singleStep(),
                                  leiste->pageStep(), leiste->maximum(), 0}));
    QCOMPARE(w.focusWidget(), w.fokus());
}

void TestHelpWindow::titelJeSprache() {
    // The window's title names it on the desktop's task bar.
    QCOMPARE(HelpWindow(kFixture).windowTitle(), QStringLiteral("Hilfe zu Gastrolux"));
    // The game's translation lies beside the programs of the build.
    QVERIFY(gastrolux::installiereSprache(gastrolux::Sprache::Englisch,
                                          QCoreApplication::applicationDirPath()));
    // The title is kept as a string and German restored before the comparison, because a failing
    // QCOMPARE leaves the function at once and would otherwise leave English installed.
    const QString englisch = HelpWindow(kFixture).windowTitle();
    gastrolux::installiereSprache(gastrolux::Sprache::Deutsch, {});
    QCOMPARE(englisch, QStringLiteral("Gastrolux help"));
    QCOMPARE(HelpWindow(kFixture).windowTitle(), QStringLiteral("Hilfe zu Gastrolux"));
}

QTEST_MAIN(TestHelpWindow)
#include "test_helpwindow.moc"
