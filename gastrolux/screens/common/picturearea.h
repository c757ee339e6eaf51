// A picture control of the screens ("Image" in the game's names): shows a
// picture, or nothing when transparent, and reports presses and pointer moves.
#pragma once

#include <QImage>
#include <QWidget>

namespace gastrolux {

class PictureArea : public QWidget {
    Q_OBJECT

public:
    explicit PictureArea(QWidget* parent = nullptr, const QString& name = {});

    /// The picture to show; a null picture leaves the area transparent.
    void setBild(const QImage& bild);
    const QImage& bild() const { return bild_; }
    /// Shows only the left `breite` pixels of the picture (bars).
    void setBreite(int breite);

signals:
    /// A left press. The second click of a double click arrives as a
    /// double-click event instead, reported by `doppelklick`.
    void gedrueckt(QPoint pos);
    /// The second click of a left double click; areas where a double click
    /// acts as a second press connect it as they connect `gedrueckt`.
    void doppelklick(QPoint pos);
    void bewegt(QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage bild_;
};

}  // namespace gastrolux
