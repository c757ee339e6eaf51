#include "glanzknopf/pmbutton.h"

#include "glanzknopf/button_pictures.h"
#include "glanzknopf/caption_font.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace Glanzknopf {
namespace {

constexpr QPoint CaptionRest{0, 6};
constexpr QPoint CaptionPressedOffset{2, 2};

}  // namespace

pmbutton::pmbutton(QWidget* parent)
    : QWidget(parent),
      m_caption(QStringLiteral("Aussehen")),
      m_fontSize(12.0),
      m_hilfe(QStringLiteral("Hilfe")),
      m_captionFont(comicFont(m_fontSize)) {
    setFixedSize(PictureSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The pictures cover every pixel, so nothing behind needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void pmbutton::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
    emit CaptionChanged(m_caption);
}

void pmbutton::setFontSize(double points) {
    if (!std::isfinite(points)) {
        qWarning("pmbutton %s: FontSize %f is not a size; it stays %g", qPrintable(objectName()),
                 points, m_fontSize);
        return;
    }
    if (points == m_fontSize)
        return;
    m_fontSize = points;
    m_captionFont = comicFont(m_fontSize);
    update();
    emit FontSizeChanged(m_fontSize);
}

bool pmbutton::setHilfe(const QString& text) {
    if (text == m_hilfe)
        return true;
    if (!m_designMode) {
        qWarning("pmbutton %s: Hilfe can only be set at design time; it stays \"%s\"",
                 qPrintable(objectName()), qPrintable(m_hilfe));
        return false;
    }
    m_hilfe = text;
    emit HilfeChanged(m_hilfe);
    return true;
}

void pmbutton::setDesignMode(bool designing) {
    m_designMode = designing;
}

pmbutton::Look pmbutton::look() const {
    if (m_showPressed)
        return Look::Pressed;
    return m_over ? Look::Hover : Look::Normal;
}

QImage pmbutton::picture(Look look) {
    static constexpr Picture pictureFor[] = {Picture::Normal, Picture::Hover, Picture::Pressed};
    return buttonPicture(pictureFor[static_cast<int>(look)]);
}

QRect pmbutton::captionRect() const {
    const QPoint topLeft = m_held ? CaptionRest + CaptionPressedOffset : CaptionRest;
    return QRect(topLeft, QSize(width(), height() - CaptionRest.y()));
}

QSize pmbutton::sizeHint() const {
    return PictureSize;
}

QSize pmbutton::minimumSizeHint() const {
    return PictureSize;
}

void pmbutton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Smooth on a screen scaled by a fractional factor, sharp squares on whole ones.
    const double ratio = devicePixelRatioF();
    p.setRenderHint(QPainter::SmoothPixmapTransform, ratio != std::floor(ratio));
    p.drawImage(0, 0, picture(look()));
    p.setFont(m_captionFont);
    // A faint shadow keeps the white lettering readable on the light end of
    // the orange bars; it is no fill, the picture shows around the letters.
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(captionRect().translated(1, 1), Qt::AlignHCenter | Qt::AlignTop, m_caption);
    p.setPen(Qt::white);
    p.drawText(captionRect(), Qt::AlignHCenter | Qt::AlignTop, m_caption);
}

void pmbutton::mousePressEvent(QMouseEvent* event) {
    // A press on the control means the pointer is over it, even if no enter
    // event came first.
    setOver(true);
    m_held |= event->button();
    m_showPressed = true;
    update();
    event->accept();
}

void pmbutton::mouseReleaseEvent(QMouseEvent* event) {
    if (!(m_held & event->button())) {
        event->ignore();
        return;
    }
    m_held &= ~event->button();
    if (!m_held)
        m_showPressed = false;
    update();
    // Last, because a host's Click handler may hide or even delete the button.
    emit Click();
}

void pmbutton::mouseMoveEvent(QMouseEvent* event) {
    // While a button is held the control keeps getting moves from anywhere on
    // the screen, and Qt holds back the leave event until release; the
    // position tells whether the pointer is still over it.
    setOver(containsWithEdges(event->position()));
}

void pmbutton::enterEvent(QEnterEvent*) {
    setOver(true);
}

void pmbutton::leaveEvent(QEvent*) {
    setOver(false);
}

void pmbutton::hideEvent(QHideEvent*) {
    // A hidden control gets no release; it must not come back pressed. Nor
    // does it get a leave event, so it goes out here.
    m_held = Qt::NoButton;
    m_showPressed = false;
    setOver(false);
}

void pmbutton::showEvent(QShowEvent*) {
    // Qt sends no enter event to a control that appears under a resting
    // pointer; the pointer position decides.
    setOver(containsWithEdges(mapFromGlobal(QCursor::pos())));
}

bool pmbutton::containsWithEdges(const QPointF& local) const {
    return local.x() >= 0 && local.x() <= width() && local.y() >= 0 && local.y() <= height();
}

void pmbutton::setOver(bool over) {
    if (over == m_over)
        return;
    m_over = over;
    // Whatever the pointer does, the pressed picture does not come back
    // before the next press.
    m_showPressed = false;
    update();
    if (over)
        emit pmOver();
    else
        emit pmOut();
}

}  // namespace Glanzknopf
