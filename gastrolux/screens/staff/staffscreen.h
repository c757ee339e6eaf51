// The staff of the current branch: pages through the employees one at a time
// and dismisses the one shown; a cover panel while there is nobody.
#pragma once

#include "gastrolux/screens/common/viewscreen.h"

#include "ui_staff.h"

#include <QImage>
#include <memory>

namespace gastrolux {

class StaffScreen : public ContentScreen {
    Q_OBJECT

public:
    StaffScreen(ScreenContext& k, QWidget* parent);

    Ansicht ansicht() const override { return Ansicht::Angestellte; }
    void aktualisieren() override;

    /// "<" / ">".
    void blaettern(bool vorwaerts);
    /// "Entlassen".
    void entlassen();

    int position() const { return pos_; }
    Ui::Personal& ui() { return *ui_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui::Personal> ui_;
    QImage hintergrund_;
    int pos_ = 0;  ///< the employee shown, an index into the branch's staff
};

}  // namespace gastrolux
