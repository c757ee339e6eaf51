// The right-hand panel's search panel: the first hint and "Suchen". Without a
// button it is the plain backdrop of views that name no panel of their own.
#pragma once

#include <QImage>
#include <QWidget>

class QLabel;

namespace Glanzknopf {
class pmbutton;
}

namespace gastrolux {

class SearchPanel : public QWidget {
    Q_OBJECT

public:
    explicit SearchPanel(const QString& ordner, QWidget* parent = nullptr);

    Glanzknopf::pmbutton* suchenKnopf() const { return suchen_; }
    QLabel* hinweis() const { return hinweis_; }
    /// After the first search the hint is gone for good.
    void hinweisWeg();

signals:
    void suchen();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage hintergrund_;
    QLabel* hinweis_;
    Glanzknopf::pmbutton* suchen_;
};

/// Where a pmbutton (243 pixels wide) sits so that its middle is the middle of
/// the 180 pixels of the panel that the screen shows.
inline constexpr int kPanelKnopfX = (180 - 243) / 2;

}  // namespace gastrolux
