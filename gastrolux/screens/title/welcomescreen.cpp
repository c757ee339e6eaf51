/*
 * Greets the player in a dialog whose text is put together in code, while the rest of the layout
 * comes from the form. The constructor fills Label2 from willkommensText() and connects the two
 * buttons. Closing is handled by the dialog itself, whereas the tutorial request is only passed on
 * as a signal for the owner to act on.
 */
#include "gastrolux/screens/title/welcomescreen.h"

#include "gastrolux/screens/common/pictures.h"
#include "glanzknopf/pmbutton.h"

namespace gastrolux {

// Static, so the text can be had without creating the dialog. The adjacent literals form a single
// source string for tr(), and changing any piece of it detaches existing translations of the whole
// paragraph. The line break stays outside tr(), between two separately translated parts.
QString WelcomeScreen::willkommensText() {
    return tr("In diesem Spiel geht es darum möglichst viele Filialen zu besitzen und so ein "
              "großes Restaurantimperium zu schaffen um viel Geld zu verdienen. Um dies zu "
              "erreichen müssen Sie ihre Filialen mit Möbeln einrichten, Personal anstellen, "
              "Speisekarten erstellen, die Preise bestimmen, sich mit unzufriedenen Gästen "
              "ärgern und viel mehr. Am Anfang sollten Sie erst ein Restaurant mieten und dann, "
              "um an Gäste zu kommen, Rezepte aufstellen, Personal anstellen und Möbel kaufen. "
              "Damit die Gästezahl steigt, sollten Sie eine hohe Zufriedenheit erreichen. Je "
              "zufriedener die Gäste desto mehr steigt die Zahl der Gäste pro Monat. Falls die "
              "Zufriedenheit gar unter 30% fällt sinkt die Zahl auch. Achten Sie auch auf den "
              "Button ‚Meldungen‘ im Abrechnungsmenü. Wenn Sie bei einem Menüpunkt nicht "
              "weiterkommen klicken Sie auf das ?-Symbol in der oberen Leiste und die "
              "Onlinehilfe wird aufgerufen. ") +
           QStringLiteral("\r\n") + tr(" Viel Spass mit dem Gastrolux!");
}

WelcomeScreen::WelcomeScreen(const QString& ordner, QWidget* parent)
    : FrameDialog(parent, {530, 420}) {
    ui_ = std::make_unique<Ui::WelcomeScreen>();
    ui_->setupUi(this);
    genaueSchriften(this);
    // The text ends its paragraph with "\r\n", which a form cannot hold.
    ui_->Label2->setText(willkommensText());
    // The picture is drawn for a smaller box; two buttons side by side need the room.
    setHintergrund(ladeBild(ordner, QStringLiteral("welcome.png"), size(), QColor(90, 24, 30)),
                   false);
    connect(ui_->Schliessen, &Glanzknopf::pmbutton::Click, this, &QDialog::accept);
    // Connects signal to signal: the click is forwarded and the dialog neither closes nor sets a
    // result.
    connect(ui_->Tutorial, &Glanzknopf::pmbutton::Click, this, &WelcomeScreen::tutorialGewuenscht);
    setTasten(ui_->Schliessen, ui_->Schliessen);
}

}  // namespace gastrolux
