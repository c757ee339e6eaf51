// The chain's history in charts: the last months for the chain and, one after
// the other, for each branch. Opened from the monthly report.
#pragma once

#include "gastrolux/model/gamestate.h"
#include "gastrolux/screens/common/framedialog.h"

#include "ui_verlaufdialog.h"

#include <memory>

namespace gastrolux {

class VerlaufDialog : public FrameDialog {
    Q_OBJECT

public:
    static constexpr QSize kGroesse{780, 560};

    explicit VerlaufDialog(const GameState& s, QWidget* parent = nullptr);

    /// Shows the chain (0) or branch `auswahl - 1`.
    void zeige(int auswahl);
    int auswahl() const { return auswahl_; }

    std::unique_ptr<Ui::VerlaufDialog> ui_;
public slots:
    /// Closing the window counts as "Schließen".
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void blaettern(int schritt);

    const GameState& s_;
    int auswahl_ = 0;
};

}  // namespace gastrolux
