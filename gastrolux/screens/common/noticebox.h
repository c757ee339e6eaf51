// The fixed notice of the furnishing shop (Form29): "Sie haben zuwenig Geld!".
// No sound, no darkened backdrop, and the clock keeps running.
#pragma once

#include "gastrolux/screens/common/framedialog.h"

#include "ui_noticebox.h"

#include <memory>

namespace gastrolux {

class NoticeBox : public FrameDialog {
    Q_OBJECT

public:
    static constexpr QSize kGroesse{373, 256};

    explicit NoticeBox(QWidget* parent = nullptr);

    /// Shows the notice modally until "OK".
    void zeige();
    Glanzknopf::pmbutton* okKnopf() const { return ui_->OK; }
    /// The notice as the box shows it.
    QString text() const { return ui_->Label2->text(); }

public slots:
    /// Closing the window counts as "OK"; Enter and Esc press it.
    void reject() override;

private:
    std::unique_ptr<Ui::NoticeBox> ui_;
};

}  // namespace gastrolux
