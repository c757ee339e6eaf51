// Form16, the branch overview: rent or purchase, the staff by job, the
// warehouse, the guests' satisfaction with its bars, guests and revenue of the
// last month, and "Nachträglich Kaufen".
#pragma once

#include "gastrolux/screens/common/viewscreen.h"

#include "ui_overview.h"

#include <QImage>

namespace gastrolux {

class OverviewScreen : public ContentScreen {
    Q_OBJECT

public:
    OverviewScreen(ScreenContext& k, QWidget* parent);

    Ansicht ansicht() const override { return Ansicht::Filialenuebersicht; }
    /// Activation first recomputes the satisfaction, then the data are shown.
    void zeigen() override;
    /// ShowDaten.
    void aktualisieren() override;

    /// "Nachträglich Kaufen".
    void kaufen();

    Ui::Form16& ui() { return ui_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Ui::Form16 ui_;
    QImage hintergrund_;
};

}  // namespace gastrolux
