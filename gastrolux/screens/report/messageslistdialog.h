// The messages list (Form13): the settlement's notices, one per line, reached
// from the monthly report and leading back to it.
#pragma once

#include "gastrolux/screens/common/framedialog.h"
#include "gastrolux/sim/monthlyreport.h"

#include "ui_messageslistdialog.h"

#include <memory>

namespace gastrolux {

class MessagesListDialog : public FrameDialog {
    Q_OBJECT

public:
    static constexpr QSize kGroesse{484, 361};

    explicit MessagesListDialog(const Monatsbericht& bericht, QWidget* parent = nullptr);

    /// Takes the lines from the report data (done on every showing).
    void fuelle();
    QStringList zeilen() const;
    Glanzknopf::pmbutton* okKnopf() const { return ui_->OK; }

public slots:
    /// Closing the window counts as "OK"; Enter and Esc press it.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::MessagesListDialog> ui_;
    const Monatsbericht& bericht_;
};

}  // namespace gastrolux
