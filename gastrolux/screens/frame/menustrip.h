// The menu strip on the left of the main screen: twelve symbols with invisible
// click areas, a glow drawn through its mask behind the entry under the pointer.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

namespace gastrolux {

class MenuStrip : public QWidget {
    Q_OBJECT

public:
    static constexpr int kEintraege = 12;

    explicit MenuStrip(const QString& ordner, QWidget* parent = nullptr);

    /// The click area of entry e (0..11), 42 x 44 pixels over its symbol.
    static QRect klickFlaeche(int e);
    /// The entry whose click area holds `p`, or -1.
    static int eintragBei(QPoint p);
    /// Where the glow of entry e is drawn.
    static int glowY(int e) { return 5 + 48 * e; }
    /// The status text of entry e.
    static QString statusText(int e);

    /// The pointer is over entry e: highlights it unless it is the one already
    /// highlighted (and not forgotten since). Returns whether the strip was redrawn.
    bool ueberEintrag(int e);
    /// The pointer left the strip: the clean strip is painted once and the
    /// highlighted entry is forgotten at the next hover.
    void verlassen();

    int hervorgehoben() const { return zuletzt_; }
    const QImage& bild() const { return bild_; }
    int neuZeichnungen() const { return neuZeichnungen_; }

signals:
    void eintragGeklickt(int e);
    void status(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void zeichneGlow(int e);

    QImage sauber_;  ///< the strip without a glow (the hidden backup picture)
    QImage bild_;    ///< what is shown
    QImage glow_;
    QImage glowMaske_;
    int zuletzt_ = -1;  ///< entry highlighted last, -1 = none
    bool vergessen_ = false;
    int neuZeichnungen_ = 0;
};

}  // namespace gastrolux
