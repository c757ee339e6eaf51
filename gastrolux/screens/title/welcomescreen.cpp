#include "gastrolux/screens/title/welcomescreen.h"

#include "gastrolux/screens/common/pictures.h"
#include "glanzknopf/pmbutton.h"

#include <QLabel>

namespace gastrolux {

QString WelcomeScreen::willkommensText() {
    return QStringLiteral(
               "In diesem Spiel geht es darum möglichst viele Filialen zu besitzen und so ein "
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
           QStringLiteral("\r\n") + QStringLiteral(" Viel Spass mit dem Gastrolux!");
}

WelcomeScreen::WelcomeScreen(const QString& ordner, QWidget* parent)
    : FrameDialog(parent, {530, 420}) {
    setObjectName(QStringLiteral("Form2"));
    // The picture is drawn for a smaller box; two buttons side by side need the room.
    setHintergrund(ladeBild(ordner, QStringLiteral("welcome.png"), size(), QColor(90, 24, 30)),
                   false);
    QLabel* titel = text(QStringLiteral("Willkommen beim Gastrolux!"), {20, 16, 490, 40}, 18, true);
    titel->setAlignment(Qt::AlignCenter);
    text_ = text(willkommensText(), {28, 64, 474, 290}, 10);
    schliessen_ = knopf(QStringLiteral("Schließen"), {16, 366});
    tutorial_ = knopf(QStringLiteral("Tutorial starten"), {271, 366});
    connect(schliessen_, &Glanzknopf::pmbutton::Click, this, &QDialog::accept);
    connect(tutorial_, &Glanzknopf::pmbutton::Click, this, &WelcomeScreen::tutorialGewuenscht);
}

}  // namespace gastrolux
