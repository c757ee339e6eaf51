// The credits (Form5): who made the game, each text in yellow over a black shadow.
#pragma once

#include "gastrolux/screens/common/framedialog.h"

#include "ui_creditsscreen.h"

#include <memory>

namespace gastrolux {

class CreditsScreen : public FrameDialog {
    Q_OBJECT

public:
    CreditsScreen(const QString& ordner, QWidget* parent = nullptr);

    /// The title and the lines of the list, top to bottom.
    QList<QLabel*> texte() const;
    /// The lines of the list, top to bottom.
    QStringList zeilen() const;

protected:
    /// Draws each text twice: black, then yellow two pixels up and left of it.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::unique_ptr<Ui::CreditsScreen> ui_;
};

}  // namespace gastrolux
