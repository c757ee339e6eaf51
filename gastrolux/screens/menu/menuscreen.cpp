/*
 * Shows the branch's dishes in fixed rows of labels and price buttons and passes clicks on to the
 * menu rules. The constructor finds the row widgets by name, and aktualisieren fills them from the
 * rules' data. Two marks are kept apart: auswahl_ is the clicked row, shown in bold and used for
 * deleting, while markiert_ is the row lit under the pointer, or -1. Pointer events of the labels
 * arrive in eventFilter, which uses belegt_ from the last refresh to light only rows with a dish.
 */
#include "gastrolux/screens/menu/menuscreen.h"

#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/screencontext.h"
#include "gastrolux/screens/menu/recipechooser.h"
#include "glanzknopf/pmbutton.h"

#include "ui_menuscreen.h"

#include <QMouseEvent>

namespace gastrolux {

namespace {

const QString kMarkiert = QStringLiteral("background: rgb(110, 44, 52);");

}  // namespace

MenuScreen::MenuScreen(ScreenContext& k, QWidget* parent)
    : ContentScreen(k, {Bereich::Speisekarte}, parent), ui_(std::make_unique<Ui::MenuScreen>()) {
    ui_->setupUi(this);
    // Without tracking, moves arrive only while a button is held, and mouseMoveEvent could not
    // clear the highlight on a plain move.
    setMouseTracking(true);
    hintergrund_ = ladeBild(k.ordner, QStringLiteral("speisekarte_bg.png"), size());
    for (int i = 0; i < kSpeisekartenZeilen; ++i) {
        Zeile& z = zeilen_[i];
        // The form must number its widgets from 0, as in Name0 or Plus0. The pointers are used
        // right below, so a missing or renamed widget would crash here.
        z.name = findChild<QLabel*>(QStringLiteral("Name%1").arg(i));
        z.einkauf = findChild<QLabel*>(QStringLiteral("Einkauf%1").arg(i));
        z.verkauf = findChild<QLabel*>(QStringLiteral("Verkauf%1").arg(i));
        z.minus = findChild<QPushButton*>(QStringLiteral("Minus%1").arg(i));
        z.plus = findChild<QPushButton*>(QStringLiteral("Plus%1").arg(i));
        for (QLabel* l : {z.name, z.einkauf, z.verkauf}) {
            l->setAutoFillBackground(false);
            l->installEventFilter(this);
        }
        connect(z.minus, &QPushButton::clicked, this, [this, i] { preisSenken(k_.s, i, k_.host); });
        connect(z.plus, &QPushButton::clicked, this,
                [this, i] { preisErhoehen(k_.s, i, k_.host); });
    }
    // The rules announce their changes of the menu; the screen refreshes on them.
    wahl_ = new RecipeChooser(k, this);
    connect(ui_->Command1, &Glanzknopf::pmbutton::Click, this,
            [this] { rezeptLoeschen(k_.s, auswahl_, k_.host); });
    // The rule gets the chooser as a function, so opening it is left to the rule.
    connect(ui_->Command2, &Glanzknopf::pmbutton::Click, this,
            [this] { speisekarteBearbeiten(k_.s, k_.host, [this] { return wahl_->waehlen(); }); });
}

// Defined here because the header only declares Ui::MenuScreen, and unique_ptr needs the full type
// to delete it.
MenuScreen::~MenuScreen() = default;

void MenuScreen::aktualisieren() {
    const auto zeilen = speisekartenZeilen(k_.s);
    for (int i = 0; i < kSpeisekartenZeilen; ++i) {
        const SpeisekartenZeile& d = zeilen[i];
        Zeile& z = zeilen_[i];
        z.name->setText(d.name);
        z.einkauf->setText(d.einkauf);
        z.verkauf->setText(d.verkauf);
        z.minus->setVisible(d.belegt);
        z.plus->setVisible(d.belegt);
        belegt_[i] = d.belegt;
        // The mark belongs to the row: it stays bold even when the row is blank.
        QFont f = z.name->font();
        // An empty auswahl_ equals no row number, so then no row is bold.
        f.setBold(auswahl_ == i);
        z.name->setFont(f);
    }
    // A dish can vanish while the pointer rests on its row; no Leave event comes then, so the
    // highlight is taken off here.
    if (markiert_ >= 0 && !belegt_[markiert_]) {
        markiere(-1);
    }
}

void MenuScreen::paintEvent(QPaintEvent*) {
    maleHintergrund(this, hintergrund_);
}

int MenuScreen::zeileVon(QObject* o) const {
    for (int i = 0; i < kSpeisekartenZeilen; ++i) {
        const Zeile& z = zeilen_[i];
        if (o == z.name || o == z.einkauf || o == z.verkauf) {
            return i;
        }
    }
    return -1;
}

void MenuScreen::markiere(int zeile) {
    if (zeile == markiert_) {
        return;
    }
    // Touches just the old and the new row: from 2 to 5, row 2 loses its style and row 5 gets it.
    // A -1 on either side is skipped. markiert_ changes only after the loop, which still needs the
    // old value.
    for (int i : {markiert_, zeile}) {
        if (i < 0) {
            continue;
        }
        const QString stil = i == zeile ? kMarkiert : QString();
        for (QLabel* l : {zeilen_[i].name, zeilen_[i].einkauf, zeilen_[i].verkauf}) {
            l->setStyleSheet(stil);
        }
    }
    markiert_ = zeile;
}

bool MenuScreen::eventFilter(QObject* o, QEvent* e) {
    const int zeile = zeileVon(o);
    if (zeile >= 0) {
        if (e->type() == QEvent::Enter) {
            // Only a row holding a dish lights up.
            markiere(belegt_[zeile] ? zeile : -1);
        } else if (e->type() == QEvent::Leave) {
            markiere(-1);
        } else if (e->type() == QEvent::MouseButtonPress && o == zeilen_[zeile].name &&
                   static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            waehleGericht(k_.s, auswahl_, zeile);
            // Refreshes at once so that the bold type follows the click.
            aktualisieren();
            return true;
        }
    }
    return ContentScreen::eventFilter(o, e);
}

void MenuScreen::mouseMoveEvent(QMouseEvent* event) {
    // Anywhere off the rows' texts the highlight goes.
    markiere(-1);
    ContentScreen::mouseMoveEvent(event);
}

}  // namespace gastrolux
