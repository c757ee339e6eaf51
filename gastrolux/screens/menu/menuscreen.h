// The menu screen: the current branch's dishes with purchase cost and sale
// price, the 1 $ price steps, deleting the selected dish and the recipe chooser.
#pragma once

#include "gastrolux/model/rules_menu.h"
#include "gastrolux/screens/common/viewscreen.h"

#include <QImage>

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace Ui {
class MenuScreen;
}

namespace gastrolux {

class RecipeChooser;

class MenuScreen : public ContentScreen {
    Q_OBJECT

public:
    MenuScreen(ScreenContext& k, QWidget* parent);
    ~MenuScreen() override;

    Ansicht ansicht() const override { return Ansicht::Speisekarte; }
    void aktualisieren() override;

    RecipeChooser* rezeptWahl() const { return wahl_; }
    /// The selected row, if any (shown in bold).
    std::optional<int> auswahl() const { return auswahl_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Zeile {
        QLabel* name;
        QLabel* einkauf;
        QLabel* verkauf;
        QPushButton* minus;  ///< "<"
        QPushButton* plus;   ///< ">"
    };

    void markiere(int zeile);
    int zeileVon(QObject* o) const;

    std::unique_ptr<Ui::MenuScreen> ui_;
    std::array<Zeile, kSpeisekartenZeilen> zeilen_{};
    std::array<bool, kSpeisekartenZeilen> belegt_{};
    RecipeChooser* wahl_;
    QImage hintergrund_;
    std::optional<int> auswahl_;
    int markiert_ = -1;
};

}  // namespace gastrolux
