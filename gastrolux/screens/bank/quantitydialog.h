// The quantity dialog of a share purchase: the number of shares, the cost of
// that many at today's price, "Aktien kaufen" and "Abbrechen".
#pragma once

#include "gastrolux/screens/common/framedialog.h"

#include <memory>

namespace Ui {
class QuantityDialog;
}

namespace gastrolux {

struct ScreenContext;

class QuantityDialog : public FrameDialog {
    Q_OBJECT

public:
    QuantityDialog(ScreenContext& k, QWidget* parent);
    ~QuantityDialog() override;

    /// Runs the dialog modally on `mengeText` for company `firma` and leaves
    /// the box's text in it ("-1" after "Abbrechen").
    void oeffne(QString& mengeText, int firma);

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void zeigeKosten();
    void kaufen();

    ScreenContext& k_;
    std::unique_ptr<Ui::QuantityDialog> ui_;
    int firma_ = -1;
};

}  // namespace gastrolux
