// The recipe chooser: every catalogue recipe with its tick, scrolled by two
// arrow buttons held down, and the menu-size checks of its "OK".
#pragma once

#include "gastrolux/model/rules_menu.h"
#include "gastrolux/screens/common/framedialog.h"

#include <QTimer>

#include <memory>
#include <optional>

class QLabel;

namespace Ui {
class RecipeChooser;
}

namespace gastrolux {

struct ScreenContext;

class RecipeChooser : public FrameDialog {
    Q_OBJECT

public:
    RecipeChooser(ScreenContext& k, QWidget* parent);
    ~RecipeChooser() override;

    /// Runs the chooser modally: the ticks on "OK", nothing on "Abbrechen".
    std::optional<RezeptHaken> waehlen();

    /// The ticks as the rows show them.
    const RezeptHaken& haken() const { return haken_; }
    /// The list's top inside the viewport (0 = at the start).
    int listenOben() const;
    /// Milliseconds between two steps of a held arrow: about 330 pixels a
    /// second, slow enough to stop at the row the player wants.
    static constexpr int kTakt = 15;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void setzeHakenZurueck();
    void zeigeHaken();
    void zeigeZeile(int zeile);
    void ok();
    void schritt();
    void markiere(int zeile);

    ScreenContext& k_;
    std::unique_ptr<Ui::RecipeChooser> ui_;
    std::vector<QLabel*> zeilen_;
    RezeptHaken haken_;
    /// The ticks confirmed by "OK": an activation after the chooser closed
    /// shows the old menu again, but must not undo the choice.
    RezeptHaken bestaetigt_;
    QTimer scroll_;
    int richtung_ = 0;  ///< -1 up, +1 down while an arrow is held
    int markiert_ = -1;
};

}  // namespace gastrolux
