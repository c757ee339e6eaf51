// The image button of every game screen: one of three pictures with a caption
// on top, reporting clicks and the mouse entering and leaving it.
#pragma once

#include "glanzknopf/glanzknopf_export.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

namespace Glanzknopf {

/// The component "Glanzknopf.pmbutton". It is always 243 x 39 pixels, whatever
/// size its host asks for.
///
/// Hover follows Qt's enter and leave events and, while a mouse button is
/// held, the pointer position (edges count as inside); no timer ever runs.
/// A hidden control is out; when it is shown again it looks at the pointer, so
/// a button that closed its own dialog does not come back lit.
/// Click comes on every release of a button that was pressed on the control,
/// wherever the pointer is by then.
///
/// `Hilfe` belongs to form design: it can be changed only while the control is
/// in design mode (which the Designer plugin switches on). At run time a new
/// value is refused: setHilfe() leaves the text as it is, logs a warning and
/// returns false. Writing the value it already has is always accepted quietly,
/// so forms that keep the default load without a warning.
class GLANZKNOPF_EXPORT pmbutton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption NOTIFY CaptionChanged)
    Q_PROPERTY(double FontSize READ FontSize WRITE setFontSize NOTIFY FontSizeChanged)
    Q_PROPERTY(QString Hilfe READ Hilfe WRITE setHilfe NOTIFY HilfeChanged)

public:
    /// Which of the three pictures is shown.
    enum class Look { Normal, Hover, Pressed };
    Q_ENUM(Look)

    explicit pmbutton(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);

    /// The caption's size in points. 0 is kept as set (and drawn as small as
    /// a font goes); the form designer does not store it.
    double FontSize() const { return m_fontSize; }
    void setFontSize(double points);

    QString Hilfe() const { return m_hilfe; }
    /// Returns false when the change was refused because the control runs.
    bool setHilfe(const QString& text);

    bool isDesignMode() const { return m_designMode; }
    void setDesignMode(bool designing);

    Look look() const;
    /// The 243 x 39 picture shown in a state, without the caption.
    static QImage picture(Look look);
    /// True while the pointer is over the control (edges included).
    bool isOver() const { return m_over; }
    /// Where the caption is drawn: 0/6 at rest, 2 pixels right and down while
    /// a mouse button is held; always as wide as the control.
    QRect captionRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void Click();
    void pmOver();
    void pmOut();

    void CaptionChanged(const QString& caption);
    void FontSizeChanged(double points);
    void HilfeChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool containsWithEdges(const QPointF& local) const;
    void setOver(bool over);

    QString m_caption;
    double m_fontSize;
    QString m_hilfe;
    QFont m_captionFont;
    bool m_designMode = false;

    bool m_over = false;
    /// Buttons pressed on the control and not yet released.
    Qt::MouseButtons m_held;
    /// The pressed picture lasts until release, or until the pointer leaves.
    bool m_showPressed = false;
};

}  // namespace Glanzknopf
