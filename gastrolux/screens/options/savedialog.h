// The save dialog ("Spielstand speichern"): a name, the savegames already
// there, "Speichern" and "Abbrechen". Modeless, over the options screen.
#pragma once

#include "ui_savedialog.h"

#include <QImage>
#include <QWidget>
#include <memory>

namespace gastrolux {

struct ScreenContext;

class SaveDialog : public QWidget {
    Q_OBJECT

public:
    SaveDialog(ScreenContext& k, QWidget* parent);

    /// The folder the savegames are written to and listed from.
    void setOrdner(const QString& ordner) { ordner_ = ordner; }
    const QString& ordner() const { return ordner_; }

    /// Shows the dialog: the list filled anew, the focus in the name box,
    /// which keeps the name of its last use.
    void zeigen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::SaveDialog> ui_;
    void speichern();

    ScreenContext& k_;
    QString ordner_;
    QImage hintergrund_;
};

}  // namespace gastrolux
