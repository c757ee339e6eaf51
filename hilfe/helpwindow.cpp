/*
 * Assembles the frameless help window from its form, loads one document into the text area and
 * routes pointer and keys. The spots and the drag strip report pointer moves, which the window
 * turns into at most one lit spot; moves over the bare backdrop reach the window itself and put
 * both out. The keyboard focus rests on a widget behind the text, from which the scrolling keys
 * are passed on.
 */
#include "hilfe/helpwindow.h"

#include "gastrolux/lang/sprache.h"
#include "hilfe/dragstrip.h"
#include "hilfe/hoverspot.h"
#include "hilfe/rtf/documentfile.h"
#include "hilfe/rtf/scrollkeys.h"
#include "ui_helpwindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>

// The backdrop and highlight pictures are built into the library.
static void ladeBilder() {
    // The macro declares a function, so it must be used outside any namespace; hence this global
    // helper.
    Q_INIT_RESOURCE(hilfe);
}

namespace hilfe {

QString dokumentName(const QStringList& argumente) {
    return argumente == QStringList{QStringLiteral("t")} ? QStringLiteral("tutorial.rtf")
                                                         : QStringLiteral("hilfe.rtf");
}

// The comma expression that initialises hintergrund_ registers the resources before the image is
// read from them; without that step the image could be null.
HelpWindow::HelpWindow(const QString& pfad, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      ui_(std::make_unique<Ui::HelpWindow>()),
      hintergrund_((ladeBilder(), QImage(QStringLiteral(":/hilfe/") +
                                         gastrolux::sprachDatei(QStringLiteral("hilfe_bg.png"))))) {
    ui_->setupUi(this);
    setFixedSize(640, 480);
    setMouseTracking(true);
    ui_->Minimieren->setBild(QImage(QStringLiteral(":/hilfe/hilfe_min_hi.png")));
    ui_->Schliessen->setBild(QImage(QStringLiteral(":/hilfe/hilfe_close_hi.png")));
    // The focus sink lies behind the text area and takes the keyboard focus, so
    // that no caret blinks in the text.
    ui_->Fokus->lower();
    ui_->Text->setFocusPolicy(Qt::NoFocus);
    // The text scrolls by the keys all the same.
    rtf::leiteBlaetterTastenUm(*ui_->Fokus, *ui_->Text);
    auto doc = rtf::loadFile(pfad);
    // Set before the document is handed over, since `doc` must not be used after the move.
    doc->setDocumentMargin(8);
    rtf::zeige(*ui_->Text, std::move(doc));
    ui_->Text->moveCursor(QTextCursor::Start);

    connect(ui_->Minimieren, &HoverSpot::beruehrt, this, [this] { beleuchte(ui_->Minimieren); });
    connect(ui_->Schliessen, &HoverSpot::beruehrt, this, [this] { beleuchte(ui_->Schliessen); });
    connect(ui_->Zieher, &DragStrip::beruehrt, this, [this] { beleuchte(nullptr); });
    connect(ui_->Minimieren, &HoverSpot::geklickt, this, &QWidget::showMinimized);
    connect(ui_->Schliessen, &HoverSpot::geklickt, this, &QWidget::close);

    // Without a screen the window system places the window. On a free area of 1920 x 1040 at 0/0
    // the centre is 959/519; less the window's own centre 319/239, the window goes to 640/280.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        move(s->availableGeometry().center() - rect().center());
    }
}

// Defined here because the unique_ptr needs the complete Ui::HelpWindow to delete it, and the
// header only declares that type.
HelpWindow::~HelpWindow() = default;

QTextBrowser* HelpWindow::text() const {
    return ui_->Text;
}
DragStrip* HelpWindow::zieher() const {
    return ui_->Zieher;
}
HoverSpot* HelpWindow::minimieren() const {
    return ui_->Minimieren;
}
HoverSpot* HelpWindow::schliessen() const {
    return ui_->Schliessen;
}
QWidget* HelpWindow::fokus() const {
    return ui_->Fokus;
}

// Null matches neither spot, so it puts both out.
void HelpWindow::beleuchte(HoverSpot* spot) {
    ui_->Minimieren->setLit(spot == ui_->Minimieren);
    ui_->Schliessen->setLit(spot == ui_->Schliessen);
}

void HelpWindow::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, hintergrund_);
}

void HelpWindow::mouseMoveEvent(QMouseEvent*) {
    beleuchte(nullptr);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    // Brings the focus back to the sink, so that the following keys arrive there.
    ui_->Fokus->setFocus();
    QWidget::keyPressEvent(event);
}

}  // namespace hilfe
