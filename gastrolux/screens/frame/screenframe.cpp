#include "gastrolux/screens/frame/screenframe.h"

#include "gastrolux/screens/common/settings.h"

#include <QPalette>
#include <QScreen>
#include <QShortcut>

namespace gastrolux {

ScreenFrame::ScreenFrame(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Gastrolux"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setMinimumSize(800, 600);
    // Only while the game's own window is active: a modal dialog keeps the
    // keys to itself.
    for (const QKeySequence& taste :
         {QKeySequence(Qt::Key_F11), QKeySequence(Qt::ALT | Qt::Key_Return),
          QKeySequence(Qt::ALT | Qt::Key_Enter)}) {
        connect(new QShortcut(taste, this), &QShortcut::activated, this, &ScreenFrame::umschalten);
    }
}

void ScreenFrame::setzeSeite(QWidget* seite) {
    seite->setParent(this);
    seite->setFixedSize(800, 600);
    zentriere(seite);
    seite->raise();
}

void ScreenFrame::vollbildZeigen(bool vollbild) {
    if (vollbild) {
        // The window's fixed size would hold the full screen to 800 x 600.
        setMinimumSize(800, 600);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Without a window manager (a bare X server) full screen is only a
        // wish; covering the screen by hand keeps the game in its middle.
        if (QScreen* s = screen()) {
            setGeometry(s->geometry());
        }
        showFullScreen();
    } else {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        setFixedSize(800, 600);
        showNormal();
    }
}

void ScreenFrame::folge(Settings& einstellungen) {
    einstellungen_ = &einstellungen;
    connect(&einstellungen, &Settings::geaendert, this, [this](const Einstellungen& e) {
        if (e.vollbild != isFullScreen()) {
            vollbildZeigen(e.vollbild);
        }
    });
}

void ScreenFrame::umschalten() {
    const bool vollbild = !isFullScreen();
    if (!einstellungen_) {
        vollbildZeigen(vollbild);
        return;
    }
    // The settings apply it (folge), and the next start keeps it.
    Einstellungen e = einstellungen_->werte();
    e.vollbild = vollbild;
    einstellungen_->setzen(e);
    if (vollbild != isFullScreen()) {
        vollbildZeigen(vollbild);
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
