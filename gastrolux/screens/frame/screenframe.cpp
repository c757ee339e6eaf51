#include "gastrolux/screens/frame/screenframe.h"

#include <QPalette>
#include <QScreen>

namespace gastrolux {

ScreenFrame::ScreenFrame(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Gastrolux"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setMinimumSize(800, 600);
}

void ScreenFrame::setzeSeite(QWidget* seite) {
    seite->setParent(this);
    seite->setFixedSize(800, 600);
    zentriere(seite);
    seite->raise();
}

void ScreenFrame::vollbildZeigen(bool vollbild) {
    if (vollbild) {
        // Without a window manager (a bare X server) full screen is only a
        // wish; covering the screen by hand keeps the game in its middle.
        if (QScreen* s = screen()) {
            setGeometry(s->geometry());
        }
        showFullScreen();
    } else {
        setFixedSize(800, 600);
        show();
    }
}

void ScreenFrame::resizeEvent(QResizeEvent*) {
    for (QObject* o : children()) {
        if (auto* w = qobject_cast<QWidget*>(o); w && w->width() == 800 && w->height() == 600) {
            zentriere(w);
        }
    }
}

void ScreenFrame::zentriere(QWidget* seite) {
    seite->move((width() - 800) / 2, (height() - 600) / 2);
}

}  // namespace gastrolux
