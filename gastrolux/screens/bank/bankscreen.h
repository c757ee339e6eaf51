// The bank screen: the deposit page, the loan page and the stock page with its
// price chart, driven by the bank panel's page buttons and stock lists.
#pragma once

#include "gastrolux/model/rules_stocks.h"
#include "gastrolux/screens/common/viewscreen.h"

#include <QImage>

#include <array>
#include <memory>

namespace Ui {
class BankScreen;
}

namespace gastrolux {

class BankPanel;
class QuantityDialog;

class BankScreen : public ContentScreen {
    Q_OBJECT

public:
    enum Seite { SeiteFestgeld = 0, SeiteKredit = 1, SeiteAktien = 2 };

    /// The bank panel is made here too, on `panelFlaeche` (the right-hand panel).
    BankScreen(ScreenContext& k, QWidget* parent, QWidget* panelFlaeche);
    ~BankScreen() override;

    Ansicht ansicht() const override { return Ansicht::BankAktien; }
    /// Shown from the menu: always on the deposit page, without the stock lists.
    void zeigen() override;
    /// The bank's refresh: stock lists, totals, both bank pages and the stock page.
    void aktualisieren() override;

    void zeigeSeite(int seite);
    int seite() const;
    BankPanel* panel() const { return panel_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// The stock page for the current selection (also at each price step).
    void zeigeAktien();

    std::unique_ptr<Ui::BankScreen> ui_;
    BankPanel* panel_;
    QuantityDialog* menge_;
    std::array<QImage, 3> hintergruende_;
    AktienSeite aktien_;
};

}  // namespace gastrolux
