// An invisible spot on a viewer's backdrop that shows a highlight picture while
// it is lit, and reports the pointer moving over it and clicks on it.
#pragma once

#include <QImage>
#include <QWidget>

namespace hilfe {

class HoverSpot : public QWidget {
    Q_OBJECT

public:
    explicit HoverSpot(QWidget* parent = nullptr);

    void setBild(const QImage& bild);
    void setLit(bool lit);
    bool isLit() const { return lit_; }

signals:
    void beruehrt();
    void geklickt();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage bild_;
    bool lit_ = false;
};

}  // namespace hilfe
