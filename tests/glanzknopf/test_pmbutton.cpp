// The image button on its own: hover, clicks, pictures, caption, size and
// properties, driven by synthetic mouse events.
#include "glanzknopf/pmbutton.h"
#include "glanzknopf/pmhelp.h"

#include <QApplication>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

using Glanzknopf::pmbutton;
using Look = pmbutton::Look;

namespace {

constexpr QSize ButtonSize{243, 39};

// sendEvent() delivers at once, so the button has reacted when this returns. The real pointer does
// not move; a test that depends on its position must set the cursor too.
void enter(pmbutton& b, QPointF at = {10, 10}) {
    QEnterEvent e(at, at, b.mapToGlobal(at));
    QApplication::sendEvent(&b, &e);
}

void leave(pmbutton& b) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(&b, &e);
}

// Follows Qt's convention: `button` is the one that caused the event, `held` the buttons down
// after it. For a right press while left is held, press() passes left and right; for the matching
// release, release() passes left alone.
void mouse(pmbutton& b, QEvent::Type type, QPointF at, Qt::MouseButton button,
           Qt::MouseButtons held) {
    QMouseEvent e(type, at, b.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&b, &e);
}

void press(pmbutton& b, QPointF at, Qt::MouseButton button = Qt::LeftButton,
           Qt::MouseButtons alsoHeld = {}) {
    mouse(b, QEvent::MouseButtonPress, at, button, alsoHeld | button);
}

void release(pmbutton& b, QPointF at, Qt::MouseButton button = Qt::LeftButton,
             Qt::MouseButtons stillHeld = {}) {
    mouse(b, QEvent::MouseButtonRelease, at, button, stillHeld);
}

// A move has no causing button. The point may lie outside the button, as Qt keeps sending moves to
// the widget on which a mouse button was pressed. Pass Qt::NoButton as `held` for plain hovering.
void dragTo(pmbutton& b, QPointF at, Qt::MouseButtons held = Qt::LeftButton) {
    mouse(b, QEvent::MouseMove, at, Qt::NoButton, held);
}

// Paints the button in its current state. The fixed format without alpha makes images comparable
// and lets single pixels be compared with qRgb().
QImage shown(pmbutton& b) {
    return b.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels the caption changes: what differs between the button with a
// caption and the same button without one, in the same state.
QRect captionPixels(pmbutton& b) {
    // The caption is taken away for the second picture and put back afterwards. Both steps notify
    // through CaptionChanged, so a spy on that signal would count them.
    const QString caption = b.Caption();
    const QImage with = shown(b);
    b.setCaption(QString());
    const QImage without = shown(b);
    b.setCaption(caption);

    // Starts as a null rectangle and grows by each differing pixel: differences at (100, 8) and
    // (140, 20) alone would give QRect(100, 8, 41, 13). It stays empty if the pictures are equal.
    QRect box;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

class TestPmButton : public QObject {
    Q_OBJECT

private slots:
    void hoverRaisesOneOverAndOneOut();
    void edgesCountAsInside();
    void pressAndReleaseInsideClicksOnce();
    void dragOutAndReleaseOutsideStillClicks();
    void dragOutAndBackShowsHoverNotPressed();
    void everyMouseButtonClicks_data();
    void everyMouseButtonClicks();
    void releaseWithoutPressIsNoClick();
    void eachOfTwoHeldButtonsClicks();
    void clickHandlerMayDeleteTheButton();
    void hiddenWhilePressedComesBackAtRest();
    void shownAgainLooksAtThePointer_data();
    void shownAgainLooksAtThePointer();
    void sizeIsFixedWhateverTheHostAsks_data();
    void sizeIsFixedWhateverTheHostAsks();
    void picturesDifferBetweenStates();
    void captionRestsAt6AndMovesWhilePressed();
    void defaultsAndChangeNotification();
    void fontSizeChangesTheLettering();
    void hilfeChangesOnlyAtDesignTime();
    void eventsAreDeclaredInOrder();
    void helpPageShowsLineAndFramedAddress();
};

void TestPmButton::hoverRaisesOneOverAndOneOut() {
    pmbutton b;
    QSignalSpy over(&b, &pmbutton::pmOver);
    QSignalSpy out(&b, &pmbutton::pmOut);

    // Entering raises pmOver; the moves that follow stay inside and must not raise it again.
    enter(b);
    dragTo(b, {50, 20}, Qt::NoButton);
    dragTo(b, {200, 30}, Qt::NoButton);
    QCOMPARE(over.count(), 1);
    QCOMPARE(out.count(), 0);
    QCOMPARE(b.look(), Look::Hover);

    // The second leave finds the button already left and must not raise another pmOut.
    leave(b);
    leave(b);
    QCOMPARE(over.count(), 1);
    QCOMPARE(out.count(), 1);
    QCOMPARE(b.look(), Look::Normal);

    enter(b);
    QCOMPARE(over.count(), 2);
}

// The pixels run only to (242, 38), but a pointer at x = 243 or y = 39 still counts as inside: the
// area includes both its borders. A button that had been left even once would no longer look
// pressed.
void TestPmButton::edgesCountAsInside() {
    pmbutton b;
    QSignalSpy out(&b, &pmbutton::pmOut);
    enter(b);
    press(b, {10, 10});
    for (const QPointF edge : {QPointF(0, 0), QPointF(243, 39), QPointF(243, 0), QPointF(0, 39)})
        dragTo(b, edge);
    QCOMPARE(out.count(), 0);
    QCOMPARE(b.look(), Look::Pressed);

    // Half a pixel beyond the border is outside. Cutting the position down to whole pixels would
    // turn 243.5 into 243 and miss this.
    dragTo(b, {243.5, 20});
    QCOMPARE(out.count(), 1);
}

void TestPmButton::pressAndReleaseInsideClicksOnce() {
    pmbutton b;
    QSignalSpy click(&b, &pmbutton::Click);
    enter(b);

    // The press changes only the look; Click comes with the release. The pointer is still on the
    // button then, so the look falls back to Hover, not Normal.
    press(b, {100, 20});
    QCOMPARE(b.look(), Look::Pressed);
    QCOMPARE(click.count(), 0);

    release(b, {100, 20});
    QCOMPARE(click.count(), 1);
    QCOMPARE(b.look(), Look::Hover);
}

void TestPmButton::dragOutAndReleaseOutsideStillClicks() {
    pmbutton b;
    QSignalSpy click(&b, &pmbutton::Click);
    QSignalSpy out(&b, &pmbutton::pmOut);
    enter(b);
    press(b, {100, 20});

    // Leaving is noticed from the position of the move, without waiting for a leave event.
    dragTo(b, {300, 80});
    QCOMPARE(out.count(), 1);
    QCOMPARE(b.look(), Look::Normal);

    // Unlike an ordinary push button, this one clicks wherever the held button is released.
    release(b, {300, 80});
    QCOMPARE(click.count(), 1);
    QCOMPARE(b.look(), Look::Normal);

    // Qt delivers the held-back leave after the release; it is no second pmOut.
    leave(b);
    QCOMPARE(out.count(), 1);
}

void TestPmButton::dragOutAndBackShowsHoverNotPressed() {
    pmbutton b;
    QSignalSpy over(&b, &pmbutton::pmOver);
    enter(b);
    press(b, {100, 20});
    // Crossing the border ends the pressed look for good: coming back raises pmOver a second time,
    // after the one from enter(), but shows Hover although the mouse button is still down.
    dragTo(b, {-5, 20});
    dragTo(b, {120, 20});

    QCOMPARE(over.count(), 2);
    QCOMPARE(b.look(), Look::Hover);
    release(b, {120, 20});
    QCOMPARE(b.look(), Look::Hover);
}

void TestPmButton::everyMouseButtonClicks_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestPmButton::everyMouseButtonClicks() {
    QFETCH(Qt::MouseButton, button);
    pmbutton b;
    QSignalSpy click(&b, &pmbutton::Click);
    enter(b);
    press(b, {30, 30}, button);
    QCOMPARE(b.look(), Look::Pressed);
    release(b, {30, 30}, button);
    QCOMPARE(click.count(), 1);
}

// Two cases share one count: a release with nothing pressed, and a right release while only left
// is down. The button must therefore remember which mouse buttons were pressed on it, not just
// that one was.
void TestPmButton::releaseWithoutPressIsNoClick() {
    pmbutton b;
    QSignalSpy click(&b, &pmbutton::Click);
    enter(b);
    release(b, {30, 30}, Qt::LeftButton);
    press(b, {30, 30}, Qt::LeftButton);
    release(b, {30, 30}, Qt::RightButton, Qt::LeftButton);
    QCOMPARE(click.count(), 0);
}

void TestPmButton::eachOfTwoHeldButtonsClicks() {
    pmbutton b;
    QSignalSpy click(&b, &pmbutton::Click);
    enter(b);
    press(b, {30, 30}, Qt::LeftButton);
    press(b, {30, 30}, Qt::RightButton, Qt::LeftButton);

    // Each release of a pressed button is a click of its own, but the look stays Pressed until the
    // last held button is up.
    release(b, {30, 30}, Qt::RightButton, Qt::LeftButton);
    QCOMPARE(click.count(), 1);
    QCOMPARE(b.look(), Look::Pressed);

    release(b, {30, 30}, Qt::LeftButton);
    QCOMPARE(click.count(), 2);
    QCOMPARE(b.look(), Look::Hover);
}

void TestPmButton::clickHandlerMayDeleteTheButton() {
    auto* b = new pmbutton;
    QPointer<pmbutton> alive(b);
    // The handler deletes the button directly, in the middle of its own signal. The code that
    // emits Click must therefore not touch the object afterwards. The QPointer turns null once the
    // button is destroyed.
    connect(b, &pmbutton::Click, b, [b] { delete b; });
    enter(*b);
    press(*b, {30, 30});
    release(*b, {30, 30});
    QVERIFY(alive.isNull());
}

void TestPmButton::hiddenWhilePressedComesBackAtRest() {
    // A screen may be hidden under a held button; the release then goes nowhere.
    QWidget host;
    auto* b = new pmbutton(&host);
    host.show();
    enter(*b);
    press(*b, {30, 30});
    b->hide();
    b->show();
    // Whether the look is now Normal or Hover depends on where the real pointer happens to be, so
    // only Pressed is ruled out. The caption must be back at its resting place, not at the pressed
    // (2, 8).
    QVERIFY(b->look() != Look::Pressed);
    QCOMPARE(b->captionRect().topLeft(), QPoint(0, 6));
}

void TestPmButton::shownAgainLooksAtThePointer_data() {
    QTest::addColumn<QPoint>("pointer");  // where the pointer rests at the new showing
    QTest::addColumn<Look>("look");
    // Positions are in the window's coordinates. The button sits at the window's origin, so they
    // are also positions on the button: (400, 300) lies outside its 243 x 39, and (243, 39) on the
    // border that still counts as inside.
    QTest::newRow("pointer elsewhere") << QPoint(400, 300) << Look::Normal;
    QTest::newRow("pointer still on it") << QPoint(30, 20) << Look::Hover;
    QTest::newRow("pointer on its edge") << QPoint(243, 39) << Look::Hover;
}

void TestPmButton::shownAgainLooksAtThePointer() {
    // The button closes its own window, as "OK" closes a message box; the
    // window opens again later, with the pointer somewhere.
    QFETCH(QPoint, pointer);
    QFETCH(Look, look);
    QWidget fenster;
    fenster.setGeometry(100, 100, 500, 400);
    auto* b = new pmbutton(&fenster);
    // The window is hidden from within the release, while the button is still handling it. The
    // button must then be at rest and have raised pmOut, although no leave event was sent by hand.
    connect(b, &pmbutton::Click, &fenster, &QWidget::hide);
    QSignalSpy over(b, &pmbutton::pmOver);
    QSignalSpy out(b, &pmbutton::pmOut);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    // The real cursor is placed to match the synthetic events, since the showing and hiding of the
    // window is judged by the real pointer.
    QCursor::setPos(b->mapToGlobal(QPoint(30, 20)));
    enter(*b, {30, 20});
    press(*b, {30, 20});
    release(*b, {30, 20});
    QVERIFY(fenster.isHidden());
    QCOMPARE(b->look(), Look::Normal);
    QCOMPARE(out.count(), 1);

    // The pointer moves while the window is hidden, so the button can learn of its new place only
    // when it is shown again.
    QCursor::setPos(fenster.mapToGlobal(pointer));
    fenster.show();
    QCOMPARE(b->look(), look);
    QCOMPARE(b->isOver(), look == Look::Hover);
    // enter() accounts for the first pmOver; a second comes only if the pointer is on the button
    // when it reappears.
    QCOMPARE(over.count(), look == Look::Hover ? 2 : 1);
    const QPoint probe(5, 20);  // left of the caption
    // Compares the painted result too, so that a correct state with a stale picture would be
    // caught.
    QCOMPARE(shown(*b).pixel(probe),
             pmbutton::picture(look).convertToFormat(QImage::Format_RGB32).pixel(probe));
}

void TestPmButton::sizeIsFixedWhateverTheHostAsks_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("resize") << "resize";
    QTest::newRow("setGeometry") << "setGeometry";
    QTest::newRow("stretching layout") << "layout";
}

void TestPmButton::sizeIsFixedWhateverTheHostAsks() {
    QFETCH(QString, how);
    QWidget host;
    auto* b = new pmbutton(&host);
    if (how == "resize") {
        b->resize(100, 100);
    } else if (how == "setGeometry") {
        // The host may choose the position but not the size: (7, 9) is kept, 100 x 100 is not.
        b->setGeometry(7, 9, 100, 100);
        QCOMPARE(b->pos(), QPoint(7, 9));
    } else {
        auto* layout = new QHBoxLayout(&host);
        layout->addWidget(b);
        // The window is far larger than the button, so the layout has room to stretch it in both
        // directions. It is shown so that the layout really takes effect before the size is read.
        host.resize(600, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
    }
    QCOMPARE(b->size(), ButtonSize);
}

void TestPmButton::picturesDifferBetweenStates() {
    pmbutton b;
    // Without a caption, any difference between the images comes from the pictures, not from
    // lettering that moves on a press.
    b.setCaption(QString());
    const QImage normal = shown(b);
    enter(b);
    const QImage hover = shown(b);
    press(b, {50, 20});
    const QImage pressed = shown(b);

    QCOMPARE(normal.size(), ButtonSize);
    QVERIFY(normal != hover);
    QVERIFY(hover != pressed);
    QVERIFY(normal != pressed);

    // The middle of the bar: blue at rest, orange under the mouse.
    const QColor rest = normal.pixelColor(121, 28);
    const QColor lit = hover.pixelColor(121, 28);
    // The margins ask for a clear tint rather than an exact colour, so small differences in
    // shading do not matter.
    QVERIFY2(rest.blue() > rest.red() + 60, qPrintable(rest.name()));
    QVERIFY2(lit.red() > lit.blue() + 100 && lit.green() > lit.blue(), qPrintable(lit.name()));

    // Shading runs from darker on the left to lighter on the right.
    for (const QImage& picture : {normal, hover})
        QVERIFY(picture.pixelColor(20, 28).lightness() < picture.pixelColor(222, 28).lightness());

    // Raised bars catch the light along the top edge; the pressed one is
    // sunken, dark along its top.
    QVERIFY(hover.pixelColor(120, 1).lightness() > hover.pixelColor(120, 10).lightness());
    QVERIFY(pressed.pixelColor(120, 1).lightness() < pressed.pixelColor(120, 10).lightness());
}

void TestPmButton::captionRestsAt6AndMovesWhilePressed() {
    pmbutton b;
    b.setCaption(QStringLiteral("Bestellen"));
    enter(b);
    const QRect rest = captionPixels(b);
    QVERIFY(!rest.isEmpty());
    // The caption's rectangle starts at 6, but the ink starts lower, by an amount that depends on
    // the font; hence a range up to 12.
    QVERIFY2(rest.top() >= 6 && rest.top() <= 12, qPrintable(QString::number(rest.top())));
    const int leftMargin = rest.left();
    // right() is the last column inside the rectangle, so the width is reduced by 1: ink from 90
    // to 152 leaves 90 on the left and 242 - 152 = 90 on the right. Up to 2 pixels of difference
    // are allowed, as glyphs rarely fill their space evenly.
    const int rightMargin = ButtonSize.width() - 1 - rest.right();
    QVERIFY2(qAbs(leftMargin - rightMargin) <= 2,
             qPrintable(QStringLiteral("%1 / %2").arg(leftMargin).arg(rightMargin)));

    press(b, {50, 20});
    QCOMPARE(captionPixels(b), rest.translated(2, 2));
    // At rest the rectangle ends at 6 + 33 = 39, the button's height. Pressed, it keeps its size
    // and only moves, so it reaches 2 pixels past the right and bottom edges.
    QCOMPARE(b.captionRect(), QRect(2, 8, 243, 33));

    release(b, {50, 20});
    QCOMPARE(captionPixels(b), rest);
    QCOMPARE(b.captionRect(), QRect(0, 6, 243, 33));

    // The lettering itself is white.
    const QImage image = shown(b);
    // The edges of the letters are blended with the picture, so one pure white pixel is enough,
    // and the search stops there.
    bool white = false;
    for (int y = rest.top(); y <= rest.bottom() && !white; ++y)
        for (int x = rest.left(); x <= rest.right() && !white; ++x)
            white = image.pixel(x, y) == qRgb(255, 255, 255);
    QVERIFY(white);
}

void TestPmButton::defaultsAndChangeNotification() {
    pmbutton b;
    QCOMPARE(b.Caption(), QStringLiteral("Aussehen"));
    QCOMPARE(b.FontSize(), 12.0);
    QCOMPARE(b.Hilfe(), QStringLiteral("Hilfe"));
    QVERIFY(!b.isDesignMode());

    QSignalSpy caption(&b, &pmbutton::CaptionChanged);
    QSignalSpy fontSize(&b, &pmbutton::FontSizeChanged);
    // First written by property name, then again through the setters with the same values. Only
    // the first write is a change, so each signal must have been raised once.
    QVERIFY(b.setProperty("Caption", QStringLiteral("Kündigen")));
    QVERIFY(b.setProperty("FontSize", 9.75));
    b.setCaption(QStringLiteral("Kündigen"));
    b.setFontSize(9.75);
    QCOMPARE(caption.count(), 1);
    QCOMPARE(caption.at(0).at(0).toString(), QStringLiteral("Kündigen"));
    QCOMPARE(fontSize.count(), 1);
    QCOMPARE(b.FontSize(), 9.75);

    // Zero is stored as it is, not replaced by a default, and counts as a change.
    b.setFontSize(0);
    QCOMPARE(b.FontSize(), 0.0);
    QCOMPARE(fontSize.count(), 2);
}

void TestPmButton::fontSizeChangesTheLettering() {
    pmbutton b;
    b.setCaption(QStringLiteral("Werbung"));
    b.setFontSize(8.25);
    const QRect small = captionPixels(b);
    b.setFontSize(15.75);
    const QRect large = captionPixels(b);
    // The 20 pixels ask for a difference that rounding of glyph widths could not explain.
    QVERIFY2(large.width() > small.width() + 20,
             qPrintable(QStringLiteral("%1 vs %2").arg(large.width()).arg(small.width())));
    QVERIFY(large.height() > small.height());

    // A stored 0 is legal; it must not hand QFont an invalid size.
    QTest::failOnWarning(QRegularExpression("QFont"));
    // The font matters only when the button paints, so shown() is called to force that; any
    // warning that mentions QFont then fails the test.
    b.setFontSize(0);
    shown(b);
}

void TestPmButton::hilfeChangesOnlyAtDesignTime() {
    pmbutton b;
    QSignalSpy changed(&b, &pmbutton::HilfeChanged);

    // Each ignoreMessage() covers one message, so it is repeated for the second attempt below,
    // which takes the path through the property system.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Hilfe can only be set at design time"));
    QVERIFY(!b.setHilfe(QStringLiteral("Etwas anderes")));
    QCOMPARE(b.Hilfe(), QStringLiteral("Hilfe"));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Hilfe can only be set at design time"));
    b.setProperty("Hilfe", QStringLiteral("Über die Property"));
    QCOMPARE(b.Hilfe(), QStringLiteral("Hilfe"));

    // Writing the value it already has is no change: accepted, no warning.
    QVERIFY(b.setHilfe(QStringLiteral("Hilfe")));
    QCOMPARE(changed.count(), 0);

    // Design mode is the only thing that changes here; the same setter now accepts a new value and
    // notifies once.
    b.setDesignMode(true);
    QVERIFY(b.setHilfe(QStringLiteral("Im Entwurf")));
    QCOMPARE(b.Hilfe(), QStringLiteral("Im Entwurf"));
    QCOMPARE(changed.count(), 1);
}

void TestPmButton::eventsAreDeclaredInOrder() {
    const QMetaObject& meta = pmbutton::staticMetaObject;
    // Signal indices follow the order of declaration. A missing signal gives -1, so checking Click
    // against 0 and the others against their predecessor also proves that all three exist.
    const int click = meta.indexOfSignal("Click()");
    const int over = meta.indexOfSignal("pmOver()");
    const int out = meta.indexOfSignal("pmOut()");
    QVERIFY(click >= 0);
    QVERIFY(click < over);
    QVERIFY(over < out);
    QCOMPARE(QByteArray(meta.className()), QByteArray("Glanzknopf::pmbutton"));
}

void TestPmButton::helpPageShowsLineAndFramedAddress() {
    Glanzknopf::pmHelp page;
    QStringList texts;
    QLabel* framed = nullptr;
    // The search covers nested children as well. The framed label is recognised by its box frame,
    // not by its text.
    for (QLabel* label : page.findChildren<QLabel*>()) {
        texts << label->text();
        if (label->frameShape() == QFrame::Box)
            framed = label;
    }
    QVERIFY(texts.contains(QStringLiteral("Diese Komponente ist ein Teil vom Gastrolux")));
    QVERIFY(framed);
    QVERIFY(framed->text().startsWith(QStringLiteral("https://")));
    QVERIFY(!page.windowTitle().isEmpty());
    // font() reports the family that was asked for, not the one drawn with, so this holds even
    // where the font is not installed.
    QCOMPARE(page.font().family(), QStringLiteral("Comic Sans MS"));
    QCOMPARE(page.font().pointSizeF(), 15.75);

    const QImage image = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.pixel(2, 2), qRgb(0, 0, 0));
    const QRect frame = framed->geometry();
    // Samples the frame's left line at half its height. The label's geometry is relative to its
    // parent, so using it on the page's picture relies on the label being placed straight on the
    // page.
    QCOMPARE(image.pixel(frame.left(), frame.center().y()), qRgb(0, 255, 0));
}

QTEST_MAIN(TestPmButton)
#include "test_pmbutton.moc"
