// Form10, the warehouse assignment: the player's warehouses, each with the
// branch it supplies chosen from a list, and the notice while there is none.
#pragma once

#include "gastrolux/model/rules_warehouse.h"
#include "gastrolux/screens/common/viewscreen.h"

#include "ui_warehouses.h"

#include <QImage>

#include <array>
#include <memory>

class QComboBox;
class QLabel;

namespace gastrolux {

class WarehouseScreen : public ContentScreen {
    Q_OBJECT

public:
    WarehouseScreen(ScreenContext& k, QWidget* parent);

    Ansicht ansicht() const override { return Ansicht::Lagerzuteilung; }
    void aktualisieren() override;

    /// The player chose an entry in one of the lists.
    void gewaehlt();

    Ui::Form10& ui() { return *ui_; }
    QLabel* name(int zeile) const { return namen_[zeile]; }
    QComboBox* liste(int zeile) const { return listen_[zeile]; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui::Form10> ui_;
    QImage hintergrund_;
    std::array<QLabel*, kLagerZeilen> namen_{};
    std::array<QComboBox*, kLagerZeilen> listen_{};
    int gelistet_ = 0;  ///< rows filled by the last refresh
};

}  // namespace gastrolux
