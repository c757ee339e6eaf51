#include "gastrolux/screens/common/modal.h"

#include "gastrolux/city/cityview.h"
#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/host.h"

#include <QCoreApplication>
#include <QDialog>

namespace gastrolux {

int ModalRunner::ausfuehren(QDialog& dialog, ModalArt art) {
    int ergebnis = 0;
    halten([&] { ergebnis = dialog.exec(); }, art);
    return ergebnis;
}

void ModalRunner::halten(const std::function<void()>& ablauf, ModalArt art) {
    if (art.stadtVerstecken && stadt_ && stadt_->isVisible()) {
        stadt_->verstecken();
    }
    const bool lief = host_.uhrLaeuft();
    host_.uhrStopp();
    ++offen_;
    ablauf();
    --offen_;
    if (art.uhr == UhrDanach::Starten || lief) {
        host_.uhrStart();
    }
    // Also when someone else hid the map first (the settlement does).
    if (art.stadtVerstecken && stadt_ && s_.Ansicht == Ansicht::Stadt) {
        // Let the closed screen leave the display before the map is drawn again.
        QCoreApplication::processEvents();
        stadt_->zeigen();
    }
    for (const auto& f : nachSchliessen_) {
        f();
    }
}

}  // namespace gastrolux
