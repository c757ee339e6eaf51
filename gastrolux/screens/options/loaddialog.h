// The load dialog ("Spielstand laden"): the savegames, beside them what the
// chosen one holds, "Laden" and "Abbrechen". Modeless over the options screen,
// or modal over the title screen, where it shows its frame and carries the
// mark "startload".
#pragma once

#include "gastrolux/model/gamestate.h"

#include "ui_loaddialog.h"

#include <QDialog>
#include <QImage>
#include <memory>

#include <memory>

namespace gastrolux {

class LoadDialog : public QDialog {
    Q_OBJECT

public:
    /// `fenster`: a modal window of its own (title screen); otherwise a child
    /// widget placed over its parent (options screen).
    LoadDialog(const QString& programmOrdner, QWidget* parent, bool fenster);

    void setOrdner(const QString& ordner) { ordner_ = ordner; }
    const QString& ordner() const { return ordner_; }

    /// Fills the list anew and shows the dialog (over the title screen: with
    /// its frame, centred, the mark "startload").
    void zeigen();

    /// "startload" while a load from the title screen is under way, else empty.
    const QString& markierung() const { return markierung_; }

    /// After a load: the mark empty, the frame and the dialog hidden.
    void fertig();

signals:
    /// "Laden" or a double click on the savegame `name`.
    void ladenGewuenscht(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::LoadDialog> ui_;
    void laden();
    /// Date, money, branches and time of writing of the chosen savegame, or
    /// "beschädigt" and why; nothing with none chosen.
    void zeigeDetails();

    QString ordner_;
    std::unique_ptr<GameState> arbeit_;  ///< scratch game for judging a savegame
    QString markierung_;
    QImage hintergrund_;
};

}  // namespace gastrolux
