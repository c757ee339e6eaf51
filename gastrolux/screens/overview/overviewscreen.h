// Form16, the branch overview: rent or purchase, the staff by job, the
// warehouse, the guests' satisfaction with its bars, guests and revenue of the
// last month, and "Nachträglich Kaufen".
#pragma once

#include "gastrolux/screens/common/viewscreen.h"

#include "ui_overview.h"

#include <QImage>
#include <memory>

namespace gastrolux {

class OverviewScreen : public ContentScreen {
    Q_OBJECT

public:
    OverviewScreen(ScreenContext& k, QWidget* parent);

    Ansicht ansicht() const override { return Ansicht::Filialenuebersicht; }
    /// The menu's showing: an activation, then the data are shown.
    void zeigen() override;
    /// ShowDaten.
    void aktualisieren() override;

    /// "Nachträglich Kaufen".
    void kaufen();

    Ui::Form16& ui() { return *ui_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    /// The screen becomes the active one: the satisfaction of every branch is
    /// recomputed; what is shown stays until the data are shown again.
    void aktivieren();

    std::unique_ptr<Ui::Form16> ui_;
    QImage hintergrund_;
    /// Whether the player works in this screen: the menu showed it or the last
    /// press in the main window fell on it.
    bool aktiv_ = false;
};

}  // namespace gastrolux
