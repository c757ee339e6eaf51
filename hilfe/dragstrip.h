// The invisible strip over a viewer's title bar: dragging it with the left
// button moves the window by exactly the pointer's movement.
#pragma once

#include <QPoint>
#include <QWidget>

namespace hilfe {

class DragStrip : public QWidget {
    Q_OBJECT

public:
    explicit DragStrip(QWidget* parent = nullptr);

signals:
    /// The pointer moved over the strip without dragging it.
    void beruehrt();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool zieht_ = false;
    QPoint start_;  ///< where in the strip the drag began
};

}  // namespace hilfe
