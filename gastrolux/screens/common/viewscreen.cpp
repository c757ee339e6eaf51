/*
 * Keeps a content screen in step with the game state: refresh signals are filtered by area and
 * visibility, and showing the screen always refills it first.
 */
#include "gastrolux/screens/common/viewscreen.h"

#include "gastrolux/screens/common/screencontext.h"

#include <algorithm>

namespace gastrolux {

ContentScreen::ContentScreen(ScreenContext& k, std::initializer_list<Bereich> bereiche,
                             QWidget* parent)
    : QWidget(parent), k_(k), bereiche_(bereiche) {
    setGeometry(kFlaeche);
    hide();
    connect(&k_.aktualisierung, &Aktualisierung::geaendert, this, [this](Bereich b) {
        // A hidden screen is filled when it is shown again.
        if (isVisible() && std::find(bereiche_.begin(), bereiche_.end(), b) != bereiche_.end()) {
            aktualisieren();
        }
    });
}

void ContentScreen::zeigen() {
    aktualisieren();
    show();
    // Content screens share one rectangle, so the shown one must go on top.
    raise();
}

// Refills even while hidden, whatever the flag says.
void ContentScreen::filialeGewechselt(bool) {
    aktualisieren();
}

}  // namespace gastrolux
