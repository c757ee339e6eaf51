// Form3: asks for the name of a new restaurant, with "OK" and "Abbrechen".
#pragma once

#include "gastrolux/screens/common/framedialog.h"

class QLineEdit;

namespace gastrolux {

class RestaurantNameDialog : public FrameDialog {
    Q_OBJECT

public:
    explicit RestaurantNameDialog(QWidget* parent = nullptr);

    /// Puts the proposed name into the field, fully selected.
    void vorschlagen(const QString& vorschlag);
    QString name() const;
    QLineEdit* feld() const { return feld_; }

private:
    QLineEdit* feld_;
};

}  // namespace gastrolux
