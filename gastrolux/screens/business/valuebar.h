// A value bar of the business screens: the bar picture shown cut to a width
// inside a dark-blue frame two pixels wide, optionally with its value written
// in the middle.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace gastrolux {

class ValueBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRahmen = 2;

    explicit ValueBar(QWidget* parent = nullptr);

    void setBild(const QImage& bild);
    /// Shows `breite` pixels of the picture (never more than the picture has)
    /// and `text` in the middle; an empty text writes nothing.
    void setWert(int breite, const QString& text = {});

    /// The width of the picture shown.
    int breite() const { return breite_; }
    const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage bild_;
    int breite_ = 0;
    QString text_;
};

}  // namespace gastrolux
