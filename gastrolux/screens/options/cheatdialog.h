// The cheat entry: a text box that keeps its text between uses,
// "Cheat ausführen" and "Abbrechen".
#pragma once

#include "gastrolux/screens/common/framedialog.h"
#include "ui_cheatdialog.h"

#include <memory>

namespace gastrolux {

struct ScreenContext;

class CheatDialog : public FrameDialog {
    Q_OBJECT

public:
    CheatDialog(ScreenContext& k, QWidget* parent);

private:
    std::unique_ptr<Ui::CheatDialog> ui_;
    void ausfuehren();

    ScreenContext& k_;
};

}  // namespace gastrolux
