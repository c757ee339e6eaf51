// The end-of-game screen "Firmenerfolg": the company's figures, the points,
// and "Beenden", the only way out.
#pragma once

#include "gastrolux/screens/common/framedialog.h"
#include "ui_endscreen.h"

#include <memory>

namespace gastrolux {

struct ScreenContext;

class EndScreen : public FrameDialog {
    Q_OBJECT

public:
    EndScreen(ScreenContext& k, QWidget* parent);

    /// The labels from the state, as every time the screen becomes active.
    void aktualisieren();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::EndScreen> ui_;
    ScreenContext& k_;
};

}  // namespace gastrolux
