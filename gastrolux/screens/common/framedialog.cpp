/*
 * Gives dialogs a fixed size, a painted background and keys tied to their buttons. Each show
 * centres the dialog afresh, since the parent window may have moved. A key goes to dialogTaste
 * first, and QDialog gets only what that declines.
 */
#include "gastrolux/screens/common/framedialog.h"

#include "gastrolux/screens/common/dialogkeys.h"
#include "gastrolux/screens/common/pictures.h"

#include "glanzknopf/pmbutton.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

namespace gastrolux {

FrameDialog::FrameDialog(QWidget* parent, QSize groesse)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setFixedSize(groesse);
    setModal(true);
}

void FrameDialog::zentriere() {
    QWidget* p = parentWidget();
    if (!p) {
        return;
    }
    QWidget* fenster = p->window();
    const QPoint mitte = fenster->mapToGlobal(fenster->rect().center());
    move(mitte - QPoint(width() / 2, height() / 2));
}

void FrameDialog::setHintergrund(const QImage& bild, bool rahmen) {
    // A null picture stays null through the scaling, so paintEvent falls back to the gradient.
    hintergrund_ = bild.size() == size()
                       ? bild
                       : bild.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    rahmen_ = rahmen;
    update();
}

void FrameDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    bilderGlaetten(p);
    if (hintergrund_.isNull()) {
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, kDunkelblau.lighter(130));
        g.setColorAt(1, kDunkelblau.darker(140));
        p.fillRect(rect(), g);
    } else {
        p.drawImage(0, 0, hintergrund_);
    }
    if (!rahmen_) {
        return;
    }
    p.setPen(QPen(kGelb, 2));
    p.setBrush(Qt::NoBrush);
    // The pen straddles its path, so with an inset of 1 its width of 2 covers pixels 0 and 1 from
    // each edge.
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void FrameDialog::showEvent(QShowEvent* event) {
    zentriere();
    QDialog::showEvent(event);
}

void FrameDialog::setTasten(Glanzknopf::pmbutton* standard, Glanzknopf::pmbutton* abbruch) {
    standard_ = standard;
    abbruch_ = abbruch;
}

void FrameDialog::keyPressEvent(QKeyEvent* event) {
    // Enter and Esc count as handled even when their button is null, which keeps QDialog's own Esc
    // from rejecting the dialog.
    if (!dialogTaste(event, standard_, abbruch_)) {
        QDialog::keyPressEvent(event);
    }
}

}  // namespace gastrolux
