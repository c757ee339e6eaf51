/*
 * Runs three bank pages in one stacked widget and draws them from display structures that the rule
 * functions build. Deposit and loan settings live in k_.bank, the stock selection in aktien_;
 * handlers change these first and then redraw the page concerned. aktualisieren rebuilds
 * everything including the panel's lists, while zeigeAktien redraws only the stock page and so
 * keeps the list highlights. The panel sends page numbers and list rows back as signals.
 */
#include "gastrolux/screens/bank/bankscreen.h"

#include "gastrolux/screens/bank/bankpanel.h"
#include "gastrolux/screens/bank/pricechart.h"
#include "gastrolux/screens/bank/quantitydialog.h"
#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/screencontext.h"
#include "glanzknopf/pmbutton.h"

#include "ui_bankscreen.h"

#include <algorithm>

namespace gastrolux {

namespace {

void zeigeFestgeld(Ui::BankScreen& ui, const FestgeldSeite& d) {
    ui.Label1->setText(d.betrag);
    ui.Label2->setText(d.laufzeit);
    ui.Label3->setText(d.zins);
    ui.Label4->setText(d.status);
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui.Command1, ui.Command2, ui.Command3, ui.Command4,
                                         ui.Command5, ui.Command6, ui.Command7}) {
        // One flag governs all seven buttons, so amount, term and the button for placing the
        // deposit appear and vanish together.
        w->setVisible(d.knoepfe);
    }
}

void zeigeKredit(Ui::BankScreen& ui, const KreditSeite& d) {
    ui.Label5->setText(d.betrag);
    ui.Label6->setText(d.zins);
    ui.Label7->setText(d.status);
    // The two amount buttons and the one for taking the loan share a flag; repayment has its own,
    // so the display data can show either group independently.
    ui.Command8->setVisible(d.aufnehmen);
    ui.Command9->setVisible(d.aufnehmen);
    ui.Command10->setVisible(d.aufnehmen);
    ui.Command11->setVisible(d.zurueckzahlen);
}

void zeigeAktienSeite(Ui::BankScreen& ui, const GameState& s, const AktienAnzeige& d) {
    // A negative number means there is no company to chart. The empty value removes the curve,
    // while the chart's background stays.
    if (d.chartFirma >= 0) {
        ui.Picture1->setPunkte(kursPunkte(s, d.chartFirma));
    } else {
        ui.Picture1->setPunkte(std::nullopt);
    }
    ui.Label9->setText(d.titel);
    ui.Label10->setText(d.besitz);
    ui.Label11->setText(d.kurs);
    ui.Label12->setText(d.einkauf);
    ui.Command12->setVisible(d.kaufen);
    ui.Command13->setVisible(d.verkaufen);
}

}  // namespace

BankScreen::BankScreen(ScreenContext& k, QWidget* parent, QWidget* panelFlaeche)
    : ContentScreen(k, {Bereich::Bank}, parent), ui_(std::make_unique<Ui::BankScreen>()) {
    ui_->setupUi(this);
    // The panel belongs to panelFlaeche and the dialog to this screen; their Qt parents delete
    // them, so the plain pointers need no clean-up here.
    panel_ = new BankPanel(k.ordner, panelFlaeche);
    menge_ = new QuantityDialog(k, this);
    // The order must match the Seite enum, because paintEvent uses the page number as index: 0
    // deposit, 1 loan, 2 shares.
    hintergruende_ = {ladeBild(k.ordner, QStringLiteral("festgeld_bg.png"), size()),
                      ladeBild(k.ordner, QStringLiteral("kredit_bg.png"), size()),
                      ladeBild(k.ordner, QStringLiteral("aktien_bg.png"), size())};
    ui_->Picture1->setHintergrund(ladeBild(k.ordner, QStringLiteral("kurs_bg.png"),
                                           ui_->Picture1->size(), QColor(250, 244, 228)));

    // The price step comes only while this view is current; it redraws the
    // stock page and leaves the lists and their highlights alone.
    connect(&k_.aktualisierung, &Aktualisierung::geaendert, this, [this](Bereich b) {
        if (b == Bereich::Kurs && isVisible()) {
            zeigeAktien();
        }
    });
    connect(panel_, &BankPanel::seiteGewaehlt, this, &BankScreen::zeigeSeite);

    // Deposit page.
    const std::array<std::pair<QPushButton*, FestgeldSchritt>, 4> betrag{{
        {ui_->Command1, FestgeldSchritt::MinusGross},
        {ui_->Command2, FestgeldSchritt::Minus},
        {ui_->Command3, FestgeldSchritt::Plus},
        {ui_->Command4, FestgeldSchritt::PlusGross},
    }};
    for (const auto& [knopf, schritt] : betrag) {
        // A plain copy is captured because lambdas cannot portably capture a structured binding
        // before C++20. The loops below do the same with the direction.
        const FestgeldSchritt sch = schritt;
        connect(knopf, &QPushButton::clicked, this, [this, sch] {
            festgeldBetragAendern(k_.s, k_.bank, sch);
            zeigeFestgeld(*ui_, festgeldSeite(k_.s, k_.bank));
        });
    }
    for (auto [knopf, richtung] : {std::pair{ui_->Command5, -1}, std::pair{ui_->Command6, 1}}) {
        const int r = richtung;
        connect(knopf, &QPushButton::clicked, this, [this, r] {
            festgeldLaufzeitAendern(k_.s, k_.bank, r);
            zeigeFestgeld(*ui_, festgeldSeite(k_.s, k_.bank));
        });
    }
    connect(ui_->Command7, &Glanzknopf::pmbutton::Click, this,
            [this] { festgeldAnlegen(k_.s, k_.bank, k_.host); });

    // Loan page.
    for (auto [knopf, richtung] : {std::pair{ui_->Command8, -1}, std::pair{ui_->Command9, 1}}) {
        const int r = richtung;
        connect(knopf, &QPushButton::clicked, this, [this, r] {
            kreditBetragAendern(k_.s, k_.bank, r);
            zeigeKredit(*ui_, kreditSeite(k_.s, k_.bank));
        });
    }
    connect(ui_->Command10, &Glanzknopf::pmbutton::Click, this,
            [this] { kreditAufnehmen(k_.s, k_.bank, k_.host); });
    connect(ui_->Command11, &Glanzknopf::pmbutton::Click, this,
            [this] { kreditZurueckzahlen(k_.s, k_.bank, k_.host); });

    // Stock page and lists.
    connect(panel_, &BankPanel::firmaGeklickt, this, [this](int firma) {
        firmaGewaehlt(aktien_, firma);
        zeigeAktien();
    });
    connect(panel_, &BankPanel::postenGeklickt, this, [this](int posten) {
        postenGewaehlt(aktien_, posten);
        zeigeAktien();
    });
    // The rule function decides whether and when to ask for a quantity by calling this callback.
    // The dialog is modal, so the callback returns only after it has closed, with the entered or
    // cancelled text already in menge.
    connect(ui_->Command12, &Glanzknopf::pmbutton::Click, this, [this] {
        aktienKaufen(k_.s, aktien_, k_.host,
                     [this](QString& menge) { menge_->oeffne(menge, aktien_.firma); });
    });
    connect(ui_->Command13, &Glanzknopf::pmbutton::Click, this,
            [this] { aktienVerkaufen(k_.s, aktien_, k_.host); });
}

BankScreen::~BankScreen() = default;

void BankScreen::zeigen() {
    // Selecting the page before the base class shows the screen avoids a view of the page left
    // open last time.
    zeigeSeite(SeiteFestgeld);
    ContentScreen::zeigen();
}

void BankScreen::zeigeSeite(int seite) {
    ui_->Seiten->setCurrentIndex(seite);
    panel_->zeigeListen(seite == SeiteAktien);
    // Turning the stack's page does not by itself repaint this widget, yet its background depends
    // on the page.
    update();
}

int BankScreen::seite() const {
    return ui_->Seiten->currentIndex();
}

void BankScreen::aktualisieren() {
    // All parts come from one snapshot, so lists, totals and pages agree with each other.
    const BankAnzeige d = bankAnzeige(k_.s, k_.bank, aktien_);
    panel_->fuelleListen(d.posten, d.firmen);
    panel_->zeigeSummen(d.summen);
    zeigeFestgeld(*ui_, d.festgeld);
    zeigeKredit(*ui_, d.kredit);
    zeigeAktienSeite(*ui_, k_.s, d.aktien);
}

void BankScreen::zeigeAktien() {
    zeigeAktienSeite(*ui_, k_.s, aktienAnzeige(k_.s, aktien_));
}

void BankScreen::paintEvent(QPaintEvent*) {
    // An empty stack reports -1; the clamp turns that into 0 and keeps the index inside the three
    // pictures, while 0 to 2 pass unchanged.
    maleHintergrund(this, hintergruende_[static_cast<size_t>(std::clamp(seite(), 0, 2))]);
}

}  // namespace gastrolux
