// The advertising screen: the eight kinds of advertising with their pictures,
// all branches or one chosen branch, and "Werbekampagne starten".
#pragma once

#include "gastrolux/model/rules_advertising.h"
#include "gastrolux/screens/common/viewscreen.h"

#include <QImage>

#include <array>
#include <memory>

class QLabel;

namespace Ui {
class AdvertisingScreen;
}

namespace gastrolux {

class AdvertisingScreen : public ContentScreen {
    Q_OBJECT

public:
    AdvertisingScreen(ScreenContext& k, QWidget* parent);
    ~AdvertisingScreen() override;

    Ansicht ansicht() const override { return Ansicht::Werbung; }
    /// Shown from the menu: the branch list is filled again without a selection.
    void zeigen() override;
    void aktualisieren() override;

    const WerbeAuswahl& auswahl() const { return auswahl_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    /// Active again (a message box over the game closed, opened by this screen
    /// or by the clock): the branch list is filled again without a selection.
    void wiederAktiv();
    /// The captions of the target options: `hell` in white, the other black.
    void faerbeZiele(int hell);
    int zielVon(QObject* o) const;

    std::unique_ptr<Ui::AdvertisingScreen> ui_;
    std::array<QLabel*, kWerbeartenAnzahl> arten_{};
    std::array<QImage, kWerbeartenAnzahl> bilder_;
    QImage hintergrund_;
    QImage markerAn_;
    QImage markerAus_;
    WerbeAuswahl auswahl_;
};

}  // namespace gastrolux
