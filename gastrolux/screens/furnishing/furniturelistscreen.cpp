/*
 * Shows the branch's furniture in a fixed set of row widgets on a movable strip. The constructor
 * creates the rows once; aktualisieren gets the current figures and rows from fillUp and writes
 * them into those widgets. The row count it stores is what scrollen needs for a step down. liste_
 * goes to the rules on refresh and repair and also holds the strip's position.
 */
#include "gastrolux/screens/furnishing/furniturelistscreen.h"

#include "gastrolux/screens/business/look.h"
#include "gastrolux/screens/common/paths.h"
#include "gastrolux/screens/common/picturearea.h"
#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/screencontext.h"
#include "gastrolux/screens/common/style.h"

#include "glanzknopf/pmbutton.h"

#include <QFileInfo>
#include <QLabel>
#include <QToolButton>

namespace gastrolux {

namespace {

// Where the parts of a row sit on the strip.
constexpr int kZeilenHoehe = 25;
// Also the width of the description, which starts at 0; the condition gets the 100 pixels from 270
// to 370.
constexpr int kZustandX = 270;
constexpr int kSterneX = 370;

}  // namespace

FurnitureListScreen::FurnitureListScreen(ScreenContext& k, QWidget* parent)
    : ContentScreen(k, {Bereich::Moebel, Bereich::Filialen}, parent) {
    ui_ = std::make_unique<Ui::Form2>();
    ui_->setupUi(this);
    setGeometry(kFlaeche);
    hintergrund_ = geschaeftsHintergrund(k_.ordner);
    ui_->Banner->setBild(bannerBild(k_.ordner));
    ui_->ListeRahmen->setBild(ladeBild(k_.ordner, QStringLiteral("listwindow.png"), {}));
    // The arrows' pictures, lit while held.
    const auto pfeil = [this](QToolButton* knopf, const QString& name) {
        // The path stops before the extension so that both pictures can be formed from it, such as
        // scrollup.png and scrollup_hi.png. If the plain one is missing, the button keeps its look
        // from the form.
        const QString bild = datei(k_.ordner, QStringLiteral("res/") + name);
        if (QFileInfo::exists(bild + QStringLiteral(".png"))) {
            knopf->setStyleSheet(QStringLiteral("QToolButton { border: none; image: url(%1.png); }"
                                                " QToolButton:pressed { image: url(%1_hi.png); }")
                                     .arg(bild));
        }
    };
    pfeil(ui_->PfeilHoch, QStringLiteral("scrollup"));
    pfeil(ui_->PfeilRunter, QStringLiteral("scrolldown"));
    const QImage sterne = sterneBild(k_.ordner);
    // The 61 rows are laid out once, empty and with their stars hidden.
    const QFont schrift = comicFont(12);
    for (int i = 0; i < kZeilen; ++i) {
        const int y = kMoebelZeilenAbstand * i;
        beschreibung_[i] = new QLabel(ui_->Streifen);
        beschreibung_[i]->setGeometry(0, y, kZustandX, kZeilenHoehe);
        zustand_[i] = new QLabel(ui_->Streifen);
        zustand_[i]->setGeometry(kZustandX, y, kSterneX - kZustandX, kZeilenHoehe);
        for (QLabel* l : {beschreibung_[i], zustand_[i]}) {
            l->setFont(schrift);
            l->setTextFormat(Qt::PlainText);  // furniture names come from savegames
        }
        sterne_[i] = new PictureArea(ui_->Streifen);
        sterne_[i]->setGeometry(kSterneX, y, sterne.width(), kZeilenHoehe);
        sterne_[i]->setBild(sterne);
        sterne_[i]->hide();
    }
    connect(ui_->Reparieren, &Glanzknopf::pmbutton::Click, this, &FurnitureListScreen::reparieren);
    // clicked sends a checked flag of its own; the lambda drops it and passes the direction.
    connect(ui_->PfeilHoch, &QAbstractButton::clicked, this, [this] { scrollen(false); });
    connect(ui_->PfeilRunter, &QAbstractButton::clicked, this, [this] { scrollen(true); });
}

void FurnitureListScreen::aktualisieren() {
    const MoebelUebersicht u = fillUp(k_.s, liste_);
    ui_->Plaetze->setText(u.plaetzeText);
    ui_->Stuehle->setText(u.stuehleText);
    ui_->Kosten->setText(u.kostenText);
    ui_->Reparieren->setVisible(u.reparierenSichtbar);
    zeilen_ = static_cast<int>(u.zeilen.size());
    // Runs over all 61 rows, not just the filled ones, so that a shorter list leaves nothing
    // behind: going from 15 pieces to 12 blanks rows 12 to 14 and hides their stars.
    for (int i = 0; i < kZeilen; ++i) {
        const MoebelZeile* z = i < zeilen_ ? &u.zeilen[i] : nullptr;
        beschreibung_[i]->setText(z ? z->name : QString());
        zustand_[i]->setText(z ? z->zustandText : QString());
        sterne_[i]->setVisible(z != nullptr);
        if (z) {
            sterne_[i]->setBreite(z->sterne);
        }
    }
}

void FurnitureListScreen::reparieren() {
    // The namespace is needed: a plain reparieren would find this method, not the rule of the same
    // name.
    gastrolux::reparieren(k_.s, liste_, k_.host);
}

void FurnitureListScreen::scrollen(bool runter) {
    // Only the step down takes the row count, as the last refresh left it.
    liste_.stripTop =
        runter ? scrolleRunter(liste_.stripTop, zeilen_) : scrolleHoch(liste_.stripTop);
    ui_->Streifen->move(0, liste_.stripTop);
}

void FurnitureListScreen::paintEvent(QPaintEvent*) {
    maleHintergrund(this, hintergrund_);
}

}  // namespace gastrolux
