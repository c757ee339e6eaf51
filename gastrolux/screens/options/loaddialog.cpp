#include "gastrolux/screens/options/loaddialog.h"

#include "gastrolux/model/savegame.h"
#include "gastrolux/model/savegamepeek.h"
#include "gastrolux/model/savegameplace.h"
#include "gastrolux/screens/business/look.h"
#include "gastrolux/screens/common/dialogkeys.h"
#include "gastrolux/screens/common/pictures.h"

#include <QKeyEvent>

#include <utility>

namespace gastrolux {

LoadDialog::LoadDialog(const QString& programmOrdner, QWidget* parent, bool fenster)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    if (!fenster) {
        // QDialog makes itself a window unless told otherwise afterwards.
        setWindowFlags(Qt::Widget);
    }
    ui_ = std::make_unique<Ui::LoadDialog>();
    ui_->setupUi(this);
    setFixedSize(size());
    setModal(fenster);
    hintergrund_ = geschaeftsHintergrund(programmOrdner);
    ordner_ = savegame::spielstandOrdner(programmOrdner);
    ui_->Shape1->hide();
    ui_->Details->hide();
    connect(ui_->List1, &QListWidget::itemDoubleClicked, this, &LoadDialog::laden);
    connect(ui_->List1, &QListWidget::itemSelectionChanged, this, &LoadDialog::zeigeDetails);
    connect(ui_->Command1, &Glanzknopf::pmbutton::Click, this, &LoadDialog::laden);
    connect(ui_->Command2, &Glanzknopf::pmbutton::Click, this, [this] {
        fertig();
        reject();
    });
    hide();
}

void LoadDialog::zeigen() {
    ui_->List1->clear();
    ui_->List1->addItems(savegame::sortiereNamen(savegame::spielstaendeIn(ordner_)));
    if (isWindow()) {
        markierung_ = QStringLiteral("startload");
        ui_->Shape1->show();
        // Centred on the screen of its parent, the title screen.
        if (QWidget* p = parentWidget()) {
            move(p->mapToGlobal(p->rect().center()) - QPoint(width() / 2, height() / 2));
        }
        return;  // the caller runs it modally
    }
    show();
    raise();
    ui_->List1->setFocus();
}

void LoadDialog::zeigeDetails() {
    // Only the chosen file is looked into: a list of hundreds opens at once.
    const QList<QListWidgetItem*> gewaehlt = ui_->List1->selectedItems();
    ui_->Details->setVisible(!gewaehlt.isEmpty());
    if (gewaehlt.isEmpty()) {
        return;
    }
    if (!arbeit_) {
        arbeit_ = makeGameState();
    }
    const QString name = gewaehlt.first()->text();
    const savegame::BlickTexte t = savegame::blickTexte(savegame::blick(ordner_, name, *arbeit_));
    ui_->DetailName->setText(name);
    const std::pair<QLabel*, QString> zeilen[] = {
        {ui_->DetailDatum, t.datum},       {ui_->DetailGeld, t.geld},
        {ui_->DetailFilialen, t.filialen}, {ui_->DetailGespeichert, t.geschrieben},
        {ui_->DetailZustand, t.zustand},   {ui_->DetailGrund, t.grund}};
    for (const auto& [label, text] : zeilen) {
        label->setText(text);
        label->setVisible(!text.isEmpty());
    }
    // Wrapped lines take their height now, not at the next round of events.
    ui_->Details->layout()->activate();
}

void LoadDialog::fertig() {
    markierung_.clear();
    ui_->Shape1->hide();
    hide();
}

void LoadDialog::laden() {
    // With nothing chosen there is nothing to load. The list takes a current
    // row of its own when it gets the focus; only a chosen entry counts.
    const QList<QListWidgetItem*> gewaehlt = ui_->List1->selectedItems();
    if (!gewaehlt.isEmpty()) {
        emit ladenGewuenscht(gewaehlt.first()->text());
    }
}

void LoadDialog::paintEvent(QPaintEvent*) {
    maleHintergrund(this, hintergrund_);
}

void LoadDialog::keyPressEvent(QKeyEvent* event) {
    // Like every dialog of the game it closes through its buttons only, which
    // Enter and Esc press.
    if (!dialogTaste(event, ui_->Command1, ui_->Command2)) {
        QDialog::keyPressEvent(event);
    }
}

void LoadDialog::showEvent(QShowEvent* event) {
    // QDialog centres itself on its parent whenever it shows; over the
    // options screen the dialog keeps the place its form gives it.
    if (isWindow()) {
        QDialog::showEvent(event);
    } else {
        // Past QDialog on purpose: its show would centre the dialog.
        QWidget::showEvent(event);  // NOLINT(bugprone-parent-virtual-call)
    }
}

}  // namespace gastrolux
