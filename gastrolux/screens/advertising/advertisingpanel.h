// The advertising history beside the advertising screen: how many campaigns
// ran so far and what they cost.
#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

namespace Ui {
class AdvertisingPanel;
}

namespace gastrolux {

struct ScreenContext;

class AdvertisingPanel : public QWidget {
    Q_OBJECT

public:
    AdvertisingPanel(ScreenContext& k, QWidget* parent);
    ~AdvertisingPanel() override;

    void aktualisieren();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ScreenContext& k_;
    std::unique_ptr<Ui::AdvertisingPanel> ui_;
    QImage hintergrund_;
};

}  // namespace gastrolux
