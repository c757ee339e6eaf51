/*
 * Turns key presses on one widget into scrolling of another. An event filter on the focus widget
 * hands each press to blaettere, which maps the key to a slider action and triggers it on the
 * text's vertical scroll bar. Its result decides whether the press ends there or goes on to the
 * focus widget.
 */
#include "hilfe/rtf/scrollkeys.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

namespace rtf {

namespace {

class Umleitung : public QObject {
public:
    Umleitung(QWidget& fokus, QAbstractScrollArea& text) : QObject(&fokus), text_(&text) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::KeyPress && text_ &&
               blaettere(*text_, *static_cast<QKeyEvent*>(e));
    }

private:
    // Becomes null when the text area is destroyed, so a filter that outlives it lets the keys
    // through.
    QPointer<QAbstractScrollArea> text_;
};

}  // namespace

bool blaettere(QAbstractScrollArea& text, const QKeyEvent& e) {
    QAbstractSlider::SliderAction schritt = QAbstractSlider::SliderNoAction;
    switch (e.key()) {
        case Qt::Key_Up:
            schritt = QAbstractSlider::SliderSingleStepSub;
            break;
        case Qt::Key_Down:
            schritt = QAbstractSlider::SliderSingleStepAdd;
            break;
        case Qt::Key_PageUp:
            schritt = QAbstractSlider::SliderPageStepSub;
            break;
        case Qt::Key_PageDown:
            schritt = QAbstractSlider::SliderPageStepAdd;
            break;
        case Qt::Key_Home:
            schritt = QAbstractSlider::SliderToMinimum;
            break;
        case Qt::Key_End:
            schritt = QAbstractSlider::SliderToMaximum;
            break;
        default:
            return false;
    }
    text.verticalScrollBar()->triggerAction(schritt);
    return true;
}

void leiteBlaetterTastenUm(QWidget& fokus, QAbstractScrollArea& text) {
    // The filter is a child of fokus and is deleted with it, so no pointer to it is kept.
    fokus.installEventFilter(new Umleitung(fokus, text));
}

}  // namespace rtf
