#include "gastrolux/screens/common/dialogkeys.h"

#include "glanzknopf/pmbutton.h"

#include <QKeyEvent>

namespace gastrolux {

bool dialogTaste(QKeyEvent* e, Glanzknopf::pmbutton* standard, Glanzknopf::pmbutton* abbruch) {
    Glanzknopf::pmbutton* knopf = nullptr;
    // Enter with a modifier means something else (Alt+Enter: the display).
    const Qt::KeyboardModifiers mod = e->modifiers() & ~Qt::KeypadModifier;
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (mod != Qt::NoModifier) {
                return false;
            }
            knopf = standard;
            break;
        case Qt::Key_Escape:
            knopf = abbruch;
            break;
        default:
            return false;
    }
    e->accept();
    // A held key would press again and again, also on the next dialog.
    if (!e->isAutoRepeat() && knopf && knopf->isVisible() && knopf->isEnabled()) {
        emit knopf->Click();
    }
    return true;
}

}  // namespace gastrolux
