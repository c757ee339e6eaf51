/*
 * Lets the player tick recipes in a scrolling list and hands the ticks back once they are
 * accepted. Showing or activating the dialog copies the game's ticks into haken_, clicks change
 * that copy, and the rows are redrawn from it. A confirmed choice is kept apart in bestaetigt_,
 * which waehlen() returns after the modal run. Mouse events of the rows and the viewport arrive
 * through one event filter, while a timer repeats the scroll step of a held arrow.
 */
#include "gastrolux/screens/menu/recipechooser.h"

#include "gastrolux/screens/common/modal.h"
#include "gastrolux/screens/common/screencontext.h"
#include "glanzknopf/pmbutton.h"

#include "ui_recipechooser.h"

#include <QMouseEvent>

namespace gastrolux {

namespace {

// Both pieces end in a semicolon because zeigeZeile() joins them: a ticked row under the pointer
// gets the white text followed by this background.
const QString kMarkiert = QStringLiteral("background: rgb(60, 74, 130);");
const QString kGehakt = QStringLiteral("color: white;");

}  // namespace

RecipeChooser::RecipeChooser(ScreenContext& k, QWidget* parent)
    : FrameDialog(parent, QSize(440, 400)), k_(k), ui_(std::make_unique<Ui::RecipeChooser>()) {
    ui_->setupUi(this);
    setObjectName(QStringLiteral("Rezeptwahl"));
    ui_->Sicht->installEventFilter(this);
    // Rows are looked up as Rezept0, Rezept1 and so on until a name is missing, so a gap in the
    // numbering would cut off all later rows. The position in zeilen_ is also the index into
    // haken_.
    for (int r = 0;; ++r) {
        auto* zeile = ui_->Liste->findChild<QLabel*>(QStringLiteral("Rezept%1").arg(r));
        if (!zeile) {
            break;
        }
        zeile->installEventFilter(this);
        zeilen_.push_back(zeile);
    }
    connect(ui_->Command1, &Glanzknopf::pmbutton::Click, this, &RecipeChooser::ok);
    connect(ui_->Command2, &Glanzknopf::pmbutton::Click, this, &RecipeChooser::reject);
    setTasten(ui_->Command1, ui_->Command2);
    // The arrows move the list while the mouse button is held on them.
    scroll_.setInterval(kTakt);
    connect(&scroll_, &QTimer::timeout, this, &RecipeChooser::schritt);
    for (auto [knopf, r] : {std::pair{ui_->Hoch, -1}, std::pair{ui_->Runter, 1}}) {
        const int richtung = r;
        connect(knopf, &QPushButton::pressed, this, [this, richtung] {
            richtung_ = richtung;
            // The first step comes at once, so even a short click moves the list; the timer then
            // repeats it. richtung_ must be set before, as schritt() reads it.
            schritt();
            scroll_.start();
        });
        connect(knopf, &QPushButton::released, this, [this] {
            scroll_.stop();
            richtung_ = 0;
        });
    }
}

RecipeChooser::~RecipeChooser() = default;

std::optional<RezeptHaken> RecipeChooser::waehlen() {
    if (k_.modal.ausfuehren(*this) != QDialog::Accepted) {
        return std::nullopt;
    }
    return bestaetigt_;
}

int RecipeChooser::listenOben() const {
    return ui_->Liste->y();
}

void RecipeChooser::reject() {
    // Closing with an arrow still held must not leave the timer moving the list.
    scroll_.stop();
    FrameDialog::reject();
}

void RecipeChooser::showEvent(QShowEvent* event) {
    // The catalogue is filled by the new game, after the screens were made.
    const QStringList namen = rezeptNamen(k_.s);
    ui_->Liste->resize(ui_->Liste->width(), kRezeptZeilenAbstand * static_cast<int>(namen.size()));
    // Rows beyond the catalogue get an empty text from value() and are hidden: with 10 names, row
    // 10 and later disappear.
    for (size_t r = 0; r < zeilen_.size(); ++r) {
        zeilen_[r]->setText(namen.value(static_cast<qsizetype>(r)));
        zeilen_[r]->setVisible(static_cast<qsizetype>(r) < namen.size());
    }
    FrameDialog::showEvent(event);
    setzeHakenZurueck();
}

bool RecipeChooser::event(QEvent* event) {
    // Each time the chooser becomes active again (after a message box, too)
    // the ticks show the current menu.
    if (event->type() == QEvent::WindowActivate) {
        // This overwrites haken_, so ticks not yet confirmed are lost here.
        setzeHakenZurueck();
    }
    return FrameDialog::event(event);
}

void RecipeChooser::setzeHakenZurueck() {
    haken_ = rezeptHaken(k_.s);
    zeigeHaken();
}

void RecipeChooser::zeigeHaken() {
    for (size_t r = 0; r < zeilen_.size(); ++r) {
        QFont f = zeilen_[r]->font();
        // A row without an entry in haken_ counts as not ticked, which also covers the time before
        // the first fill.
        f.setBold(r < haken_.size() && haken_[r]);
        zeilen_[r]->setFont(f);
        zeigeZeile(static_cast<int>(r));
    }
}

void RecipeChooser::zeigeZeile(int zeile) {
    // Ticked rows are bold and, to stand out on the dark list, white.
    const bool gehakt = zeile < static_cast<int>(haken_.size()) && haken_[zeile];
    zeilen_[zeile]->setStyleSheet((gehakt ? kGehakt : QString()) +
                                  (zeile == markiert_ ? kMarkiert : QString()));
}

void RecipeChooser::ok() {
    if (rezeptWahlOk(k_.s, haken_, k_.host)) {
        scroll_.stop();
        // Stored before accept(), because waehlen() reads it as soon as the modal run ends.
        bestaetigt_ = haken_;
        accept();
        return;
    }
    zeigeHaken();
}

void RecipeChooser::schritt() {
    const int oben = ui_->Liste->y();
    const int neu = richtung_ > 0 ? rezeptListeRunter(oben, static_cast<int>(haken_.size()),
                                                      ui_->Sicht->height())
                                  : rezeptListeHoch(oben);
    ui_->Liste->move(0, neu);
}

void RecipeChooser::markiere(int zeile) {
    if (zeile == markiert_) {
        return;
    }
    const int alt = markiert_;
    markiert_ = zeile;
    // markiert_ is already changed, since zeigeZeile() compares against it: going from row 2 to
    // row 5 clears 2 and colours 5. The -1 for no row is skipped.
    for (int r : {alt, zeile}) {
        if (r >= 0) {
            zeigeZeile(r);
        }
    }
}

bool RecipeChooser::eventFilter(QObject* o, QEvent* e) {
    const auto it = std::find(zeilen_.begin(), zeilen_.end(), o);
    const int zeile = it == zeilen_.end() ? -1 : static_cast<int>(it - zeilen_.begin());
    switch (e->type()) {
        case QEvent::Enter:
            // Entering the viewport itself gives -1 and so clears the mark.
            markiere(zeile);
            break;
        case QEvent::Leave:
            // Only the row still marked may clear the mark, so a Leave arriving after another
            // row's Enter does no harm.
            if (zeile >= 0 && zeile == markiert_) {
                markiere(-1);
            }
            break;
        case QEvent::MouseButtonPress:
            if (zeile >= 0 && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                rezeptUmschalten(haken_, zeile);
                zeigeHaken();
                return true;
            }
            break;
        default:
            break;
    }
    return FrameDialog::eventFilter(o, e);
}

}  // namespace gastrolux
