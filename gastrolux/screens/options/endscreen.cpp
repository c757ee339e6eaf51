#include "gastrolux/screens/options/endscreen.h"

#include "gastrolux/model/rules_score.h"
#include "gastrolux/screens/business/look.h"
#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/screencontext.h"

#include <QCloseEvent>

namespace gastrolux {

EndScreen::EndScreen(ScreenContext& k, QWidget* parent) : FrameDialog(parent, {520, 400}), k_(k) {
    setObjectName(QStringLiteral("Firmenerfolg"));
    ui_ = std::make_unique<Ui::EndScreen>();
    ui_->setupUi(this);
    setHintergrund(geschaeftsHintergrund(k_.ordner), true);
    connect(ui_->Command1, &Glanzknopf::pmbutton::Click, this, [this] {
        k_.host.beenden();
        // Only reached where ending is not final (tests).
        accept();
    });
    // Its one button is the default; there is nothing to cancel.
    setTasten(ui_->Command1, nullptr);
}

void EndScreen::aktualisieren() {
    const FirmenerfolgTexte t = firmenerfolgTexte(berechneFirmenerfolg(k_.s));
    ui_->Label1->setText(t.filialen);
    ui_->Label2->setText(t.angestellte);
    ui_->Label3->setText(t.moebel);
    ui_->Label4->setText(t.kunden);
    ui_->Label5->setText(t.spielzeit);
    ui_->Label6->setText(t.punkte);
}

void EndScreen::showEvent(QShowEvent* event) {
    aktualisieren();
    FrameDialog::showEvent(event);
}

void EndScreen::closeEvent(QCloseEvent* event) {
    // Resigning always ends the game: the window cannot be closed otherwise.
    if (result() != QDialog::Accepted) {
        event->ignore();
    }
}

}  // namespace gastrolux
