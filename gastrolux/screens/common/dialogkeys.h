// The two keys every game dialog answers: Enter presses its default button and
// Esc its cancel button, exactly as a click on them would.
#pragma once

class QKeyEvent;

namespace Glanzknopf {
class pmbutton;
}

namespace gastrolux {

/// Enter (either key) presses `standard`, Esc presses `abbruch`; a button that
/// is null, hidden or disabled leaves its key without effect. A held key does
/// not press again. True (the event accepted) when `e` was one of the two.
bool dialogTaste(QKeyEvent* e, Glanzknopf::pmbutton* standard, Glanzknopf::pmbutton* abbruch);

}  // namespace gastrolux
