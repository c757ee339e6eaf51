// Form2, the furniture list of the current branch: every chair and table with
// its condition and quality, seats and chairs, the repair cost and
// "Reparieren", and the strip of rows scrolled by the two arrows.
#pragma once

#include "gastrolux/model/rules_furniture.h"
#include "gastrolux/screens/common/viewscreen.h"

#include "ui_furniturelist.h"

#include <QImage>

#include <array>
#include <memory>

class QLabel;

namespace gastrolux {

class PictureArea;

class FurnitureListScreen : public ContentScreen {
    Q_OBJECT

public:
    /// Rows 0 to 60: room for the at most 60 pieces of a branch.
    static constexpr int kZeilen = 61;

    FurnitureListScreen(ScreenContext& k, QWidget* parent);

    Ansicht ansicht() const override { return Ansicht::Einrichtung; }
    void aktualisieren() override;

    /// "Reparieren".
    void reparieren();
    /// One step of a held arrow.
    void scrollen(bool runter);

    Ui::Form2& ui() { return *ui_; }
    QLabel* beschreibung(int zeile) const { return beschreibung_[zeile]; }
    QLabel* zustand(int zeile) const { return zustand_[zeile]; }
    PictureArea* sterne(int zeile) const { return sterne_[zeile]; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui::Form2> ui_;
    QImage hintergrund_;
    MoebelListe liste_;
    int zeilen_ = 0;  ///< rows filled by the last refresh
    std::array<QLabel*, kZeilen> beschreibung_{};
    std::array<QLabel*, kZeilen> zustand_{};
    std::array<PictureArea*, kZeilen> sterne_{};
};

}  // namespace gastrolux
