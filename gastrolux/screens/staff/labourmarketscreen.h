// The labour market: pages through the shared applicant pool one applicant at
// a time and hires the one shown into the current branch.
#pragma once

#include "gastrolux/screens/common/viewscreen.h"

#include "ui_labourmarket.h"

#include <QImage>
#include <memory>

namespace gastrolux {

class LabourMarketScreen : public ContentScreen {
    Q_OBJECT

public:
    LabourMarketScreen(ScreenContext& k, QWidget* parent);

    Ansicht ansicht() const override { return Ansicht::Arbeitsmarkt; }
    void aktualisieren() override;

    /// "<" / ">".
    void blaettern(bool vorwaerts);
    /// "Anstellen".
    void anstellen();

    int position() const { return pos_; }
    Ui::Arbeitsmarkt& ui() { return *ui_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui::Arbeitsmarkt> ui_;
    QImage hintergrund_;
    int pos_ = 0;  ///< the applicant shown, an index into the pool
};

}  // namespace gastrolux
