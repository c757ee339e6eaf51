// The welcome screen a new game opens with: a greeting, what the game is about,
// "Schließen" and "Tutorial starten".
#pragma once

#include "gastrolux/screens/common/framedialog.h"

namespace gastrolux {

class WelcomeScreen : public FrameDialog {
    Q_OBJECT

public:
    WelcomeScreen(const QString& ordner, QWidget* parent = nullptr);

    /// The text as it is set when the screen is created.
    static QString willkommensText();

    QLabel* textFeld() const { return text_; }
    Glanzknopf::pmbutton* schliessenKnopf() const { return schliessen_; }
    Glanzknopf::pmbutton* tutorialKnopf() const { return tutorial_; }

signals:
    /// "Tutorial starten": the screen stays open behind what it opens.
    void tutorialGewuenscht();

private:
    QLabel* text_;
    Glanzknopf::pmbutton* schliessen_;
    Glanzknopf::pmbutton* tutorial_;
};

}  // namespace gastrolux
