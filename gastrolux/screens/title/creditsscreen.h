// The credits: who made the game, each text in yellow over a black shadow.
#pragma once

#include "gastrolux/screens/common/framedialog.h"

namespace gastrolux {

class CreditsScreen : public FrameDialog {
    Q_OBJECT

public:
    CreditsScreen(const QString& ordner, QWidget* parent = nullptr);

    /// The lines of the list, top to bottom.
    static QStringList zeilen();
};

/// A text drawn twice: black, then yellow two pixels up and left of it.
class ShadowText : public QWidget {
    Q_OBJECT

public:
    ShadowText(const QString& text, const QFont& font, QWidget* parent);
    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

}  // namespace gastrolux
