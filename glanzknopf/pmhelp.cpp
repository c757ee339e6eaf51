/*
 * Builds the information page as a fixed-size widget with two labels centred between stretches.
 * Colours and font are set on the page and reach the labels by inheritance, so neither label sets
 * its own. The title is shared with the button's task menu, which uses it for the menu entry and
 * the dialog.
 */
#include "glanzknopf/pmhelp.h"

#include "glanzknopf/caption_font.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Glanzknopf {

const QString pmHelp::Title = QStringLiteral("Über Glanzknopf");
const QString pmHelp::Address = QStringLiteral("https://gastrolux.example");

pmHelp::pmHelp(QWidget* parent) : QWidget(parent) {
    setWindowTitle(Title);
    setObjectName(QStringLiteral("pmHelp"));

    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::black);
    page.setColor(QPalette::WindowText, Qt::green);
    page.setColor(QPalette::Text, Qt::green);
    setPalette(page);
    // As a child of a dialog the page would not paint its own background by default, and the black
    // would be missing.
    setAutoFillBackground(true);
    setFont(comicFont(15.75));

    auto* line = new QLabel(QStringLiteral("Diese Komponente ist ein Teil vom Gastrolux"), this);
    line->setObjectName(QStringLiteral("Label1"));
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);

    // A plain box frame is drawn in the text colour, so the address and its
    // frame share the page's green.
    auto* address = new QLabel(Address, this);
    address->setObjectName(QStringLiteral("Label2"));
    address->setAlignment(Qt::AlignCenter);
    address->setFrameStyle(QFrame::Box | QFrame::Plain);
    address->setLineWidth(2);
    address->setMargin(8);
    address->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(18);
    layout->addStretch();
    layout->addWidget(line);
    // The alignment keeps the label at its preferred width, so the frame hugs the address instead
    // of spanning the page.
    layout->addWidget(address, 0, Qt::AlignHCenter);
    layout->addStretch();

    setFixedSize(480, 220);
}

}  // namespace Glanzknopf
