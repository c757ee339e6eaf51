// The trends screen: the four recipes that are "In" and the four that are
// "Out" this month, filled again at every month change while it is shown.
#pragma once

#include "gastrolux/screens/common/viewscreen.h"

#include <QImage>

#include <memory>

namespace Ui {
class TrendsScreen;
}

namespace gastrolux {

class TrendsScreen : public ContentScreen {
    Q_OBJECT

public:
    TrendsScreen(ScreenContext& k, QWidget* parent);
    ~TrendsScreen() override;

    Ansicht ansicht() const override { return Ansicht::Trends; }
    void aktualisieren() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui::TrendsScreen> ui_;
    QImage hintergrund_;
};

}  // namespace gastrolux
