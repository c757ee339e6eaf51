/*
 * Displays bank totals and two stock lists and reports clicks as signals, without changing any
 * game data itself. Its owner supplies the finished texts and decides what a page, lot or company
 * number leads to. The list group is switched separately from the filling, so the lists can be
 * refilled while they are hidden.
 */
#include "gastrolux/screens/bank/bankpanel.h"

#include "gastrolux/model/rules_bank.h"
#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/style.h"
#include "glanzknopf/pmbutton.h"

#include "ui_bankpanel.h"

namespace gastrolux {

BankPanel::BankPanel(const QString& ordner, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::BankPanel>()) {
    ui_->setupUi(this);
    setObjectName(QStringLiteral("BankPanel"));
    hintergrund_ = panelHintergrund(ordner, size());
    // The lists start hidden and appear only once zeigeListen(true) is called.
    ui_->Aktienlisten->hide();
    hide();
    connect(ui_->Command1, &Glanzknopf::pmbutton::Click, this, [this] { emit seiteGewaehlt(0); });
    connect(ui_->Command2, &Glanzknopf::pmbutton::Click, this, [this] { emit seiteGewaehlt(1); });
    connect(ui_->Command3, &Glanzknopf::pmbutton::Click, this, [this] { emit seiteGewaehlt(2); });
    // itemClicked also fires for the line that is already current, so clicking it again is
    // reported. Refilling the lists does not trigger it, which is why fuelleListen needs no signal
    // blocker. The row counts from 0 and matches the order of the texts passed to fuelleListen.
    connect(ui_->List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { emit postenGeklickt(ui_->List1->row(i)); });
    connect(ui_->List2, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { emit firmaGeklickt(ui_->List2->row(i)); });
}

BankPanel::~BankPanel() = default;

void BankPanel::zeigeSummen(const BankSummen& summen) {
    ui_->Label1->setText(ohneUmbruchVorEinheit(summen.kreditSumme));
    ui_->Label2->setText(ohneUmbruchVorEinheit(summen.kreditVerlust));
    ui_->Label3->setText(ohneUmbruchVorEinheit(summen.festgeldSumme));
}

void BankPanel::fuelleListen(const QStringList& posten, const QStringList& firmen) {
    ui_->List1->clear();
    ui_->List1->addItems(posten);
    ui_->List2->clear();
    ui_->List2->addItems(firmen);
}

void BankPanel::zeigeListen(bool sichtbar) {
    ui_->Aktienlisten->setVisible(sichtbar);
}

QListWidget* BankPanel::postenListe() const {
    return ui_->List1;
}

QListWidget* BankPanel::firmenListe() const {
    return ui_->List2;
}

void BankPanel::paintEvent(QPaintEvent*) {
    maleHintergrund(this, hintergrund_);
}

}  // namespace gastrolux
