// The name dialog of a new restaurant (Form3: "OK" and "Abbrechen") or a new
// warehouse (Form11: only "OK", a warehouse once chosen is always taken).
#pragma once

#include "gastrolux/screens/common/framedialog.h"

#include "ui_namedialog.h"

#include <memory>

namespace gastrolux {

class NameDialog : public FrameDialog {
    Q_OBJECT

public:
    enum class Art { Restaurant, Lager };

    explicit NameDialog(Art art, QWidget* parent = nullptr);

    /// Puts the proposed name into the field, fully selected.
    void vorschlagen(const QString& vorschlag);
    QString name() const;
    QLineEdit* feld() const { return ui_->Text1; }
    Art art() const { return art_; }

public slots:
    /// Closing the window from outside cancels the restaurant's dialog; the
    /// warehouse's cannot be cancelled.
    void reject() override;

private:
    std::unique_ptr<Ui::NameDialog> ui_;
    Art art_;
};

}  // namespace gastrolux
