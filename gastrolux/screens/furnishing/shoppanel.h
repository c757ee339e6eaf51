// The furnishing shop on the right-hand panel: the three tiers with their
// stars, "Tische" and "Stühle", the list of the chosen catalogue and "Kaufen"
// for the current branch.
#pragma once

#include "gastrolux/model/rules_furniture.h"

#include "ui_shoppanel.h"

#include <QImage>
#include <QWidget>
#include <memory>

namespace gastrolux {

struct ScreenContext;

class ShopPanel : public QWidget {
    Q_OBJECT

public:
    ShopPanel(ScreenContext& k, QWidget* parent);

    /// Option "1 Sterne".."3 Sterne" (stufe 0..2).
    void waehleStufe(int stufe);
    /// "Stühle" (kMoebelWahlStuehle) or "Tische" (kMoebelWahlTische).
    void waehleArt(int moebelWahl);
    /// "Kaufen".
    void kaufen();

    Ui::Laden& ui() { return *ui_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    /// The saved tier ticked and the list filled again when a load changed it.
    void abgleichen();
    void zeigeListe();

    ScreenContext& k_;
    std::unique_ptr<Ui::Laden> ui_;
    QImage hintergrund_;
    Einkauf einkauf_;
};

}  // namespace gastrolux
