// The fixed notice of the furnishing shop (Form29): "Sie haben zuwenig Geld!".
// No sound, no darkened backdrop, and the clock keeps running.
#pragma once

#include "gastrolux/screens/common/framedialog.h"

namespace Glanzknopf {
class pmbutton;
}

namespace gastrolux {

class NoticeBox : public FrameDialog {
    Q_OBJECT

public:
    static constexpr QSize kGroesse{373, 256};

    explicit NoticeBox(QWidget* parent = nullptr);

    /// Shows the notice modally until "OK".
    void zeige();
    Glanzknopf::pmbutton* okKnopf() const { return ok_; }

public slots:
    /// Closing the window counts as "OK"; Esc does nothing.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Glanzknopf::pmbutton* ok_;
};

}  // namespace gastrolux
