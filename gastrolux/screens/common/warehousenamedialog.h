// Form11: asks for the name of a new warehouse. It has only "OK": a warehouse
// once chosen is always taken.
#pragma once

#include "gastrolux/screens/common/framedialog.h"

class QLineEdit;

namespace gastrolux {

class WarehouseNameDialog : public FrameDialog {
    Q_OBJECT

public:
    explicit WarehouseNameDialog(QWidget* parent = nullptr);

    /// Puts the proposed name into the field, fully selected.
    void vorschlagen(const QString& vorschlag);
    QString name() const;
    QLineEdit* feld() const { return feld_; }

protected:
    /// Closing the window from outside must not cancel it either.
    void reject() override {}

private:
    QLineEdit* feld_;
};

}  // namespace gastrolux
