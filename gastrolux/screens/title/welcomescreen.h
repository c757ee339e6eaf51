// The welcome screen a new game opens with: a greeting, what the game is about,
// "Schließen" and "Tutorial starten".
#pragma once

#include "gastrolux/screens/common/framedialog.h"

#include "ui_welcomescreen.h"

#include <memory>

namespace gastrolux {

class WelcomeScreen : public FrameDialog {
    Q_OBJECT

public:
    WelcomeScreen(const QString& ordner, QWidget* parent = nullptr);

    /// The text as it is set when the screen is created.
    static QString willkommensText();

    QLabel* textFeld() const { return ui_->Label2; }
    Glanzknopf::pmbutton* schliessenKnopf() const { return ui_->Schliessen; }
    Glanzknopf::pmbutton* tutorialKnopf() const { return ui_->Tutorial; }

signals:
    /// "Tutorial starten": the screen stays open behind what it opens.
    void tutorialGewuenscht();

private:
    std::unique_ptr<Ui::WelcomeScreen> ui_;
};

}  // namespace gastrolux
