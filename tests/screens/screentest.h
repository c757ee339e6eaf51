// Helpers for the screen tests: a pilot that answers modal screens as a player
// would, and a running game on the real data folder with a seeded random source.
#pragma once

#include "gastrolux/city/cityview.h"
#include "gastrolux/screens/city/housepanel.h"
#include "gastrolux/screens/city/searchpanel.h"
#include "gastrolux/screens/common/picturearea.h"
#include "gastrolux/screens/common/soundplayer.h"
#include "gastrolux/screens/common/viewscreen.h"
#include "gastrolux/screens/frame/mainwindow.h"
#include "gastrolux/screens/frame/menustrip.h"
#include "gastrolux/screens/frame/topbar.h"
#include "gastrolux/screens/session/screenhost.h"
#include "gastrolux/screens/session/session.h"
#include "gastrolux/screens/title/welcomescreen.h"
#include "gastrolux/sim/clock.h"
#include "glanzknopf/pmbutton.h"
#include "support/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>
#include <memory>

namespace gastrolux::test {

inline QString datenOrdner() {
    return QStringLiteral(GASTROLUX_SOURCE_DIR "/data");
}

/// The pmbutton with this caption inside w, or nullptr.
inline Glanzknopf::pmbutton* knopfMit(QWidget* w, const QString& caption) {
    for (auto* b : w->findChildren<Glanzknopf::pmbutton*>()) {
        if (b->Caption() == caption) {
            return b;
        }
    }
    return nullptr;
}

/// Sends a mouse event of type `typ` at `pos` to w, as the window system would.
inline void maus(QWidget* w, QEvent::Type typ, QPoint pos = {5, 5},
                 Qt::MouseButton knopf = Qt::LeftButton) {
    const Qt::MouseButtons gehalten =
        typ == QEvent::MouseButtonRelease || typ == QEvent::MouseMove ? Qt::NoButton : knopf;
    QMouseEvent e(typ, QPointF(pos), QPointF(w->mapToGlobal(pos)),
                  typ == QEvent::MouseMove ? Qt::NoButton : knopf, gehalten, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

/// Answers each modal screen as it appears with the next scripted action, and
/// notes for every one whether the game clock was running while it was open.
class ModalPilot : public QObject {
public:
    using Aktion = std::function<void(QWidget*)>;

    explicit ModalPilot(std::function<bool()> uhrLaeuft = {}) : uhrLaeuft_(std::move(uhrLaeuft)) {
        qApp->installEventFilter(this);
    }
    ~ModalPilot() override { qApp->removeEventFilter(this); }

    ModalPilot& dann(Aktion a) {
        aktionen_.push_back(std::move(a));
        return *this;
    }
    /// Presses the pmbutton `caption` (or the OK of a system box).
    ModalPilot& druecke(const QString& caption) {
        return dann([caption](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                box->button(QMessageBox::Ok)->click();
                return;
            }
            auto* b = knopfMit(w, caption);
            QVERIFY2(b,
                     qPrintable(QStringLiteral("no button ") + caption + " on " + w->objectName()));
            emit b->Click();
        });
    }
    ModalPilot& ok() { return druecke(QStringLiteral("OK")); }
    /// Reads the text field of a name dialog, types `name` and presses `caption`.
    ModalPilot& benenne(const QString& name, const QString& caption = QStringLiteral("OK"),
                        QString* vorschlag = nullptr, bool* ganzMarkiert = nullptr) {
        return dann([=](QWidget* w) {
            auto* feld = w->findChild<QLineEdit*>();
            QVERIFY(feld);
            if (vorschlag) {
                *vorschlag = feld->text();
            }
            if (ganzMarkiert) {
                *ganzMarkiert = feld->selectedText() == feld->text();
            }
            feld->setText(name);
            emit knopfMit(w, caption)->Click();
        });
    }

    /// Object names of the modal screens seen, in order.
    QStringList gesehen;
    /// How many modal screens were open while the clock ran.
    int mitLaufenderUhr = 0;
    int offen() const { return static_cast<int>(aktionen_.size()); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show) {
            return false;
        }
        auto* w = qobject_cast<QWidget*>(o);
        if (qEnvironmentVariableIsSet("PILOT_DEBUG") && w && w->isWindow()) {
            qDebug() << "show" << w << w->isModal() << w->windowModality();
        }
        if (!w || !w->isWindow() || !w->isModal()) {
            return false;
        }
        gesehen << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                              : w->objectName());
        if (uhrLaeuft_ && uhrLaeuft_()) {
            ++mitLaufenderUhr;
        }
        QPointer<QWidget> ziel(w);
        QTimer::singleShot(0, this, [this, ziel] {
            if (!ziel) {
                return;
            }
            if (aktionen_.empty()) {
                QFAIL(qPrintable(QStringLiteral("unexpected modal screen ") + gesehen.last()));
                return;
            }
            Aktion a = std::move(aktionen_.front());
            aktionen_.pop_front();
            a(ziel);
        });
        return false;
    }

private:
    std::function<bool()> uhrLaeuft_;
    std::deque<Aktion> aktionen_;
};

/// The child of `in` of type T named `name` (any name when empty); the test
/// stops when there is none.
template <class T>
T* teil(const QObject& in, const QString& name = {}) {
    T* t = in.findChild<T*>(name);
    if (!t) {
        qFatal("no %s named '%s' in %s", T::staticMetaObject.className(), qPrintable(name),
               qPrintable(in.objectName()));
    }
    return t;
}

// The main window's regions, found by their object names as a player's
// description would name them.
inline TopBar* topBar(QWidget& w) {
    return teil<TopBar>(w, QStringLiteral("TopBar"));
}
inline MenuStrip* menuStrip(QWidget& w) {
    return teil<MenuStrip>(w, QStringLiteral("MenuStrip"));
}
inline SearchPanel* suchPanel(QWidget& w) {
    return teil<SearchPanel>(w, QStringLiteral("SuchPanel"));
}
inline HousePanel* hausPanel(QWidget& w) {
    return teil<HousePanel>(w, QStringLiteral("HausPanel"));
}
inline CityView* stadt(QWidget& w) {
    return teil<CityView>(w);
}
inline QWidget* leereAnsicht(QWidget& w) {
    return teil<QWidget>(w, QStringLiteral("LeereAnsicht"));
}
inline QLabel* status(QWidget& w) {
    return teil<QLabel>(w, QStringLiteral("Status"));
}
inline PictureArea* mittelHintergrund(QWidget& w) {
    return teil<PictureArea>(w, QStringLiteral("Picture1"));
}
inline WelcomeScreen* willkommen(QWidget& w) {
    return teil<WelcomeScreen>(w);
}
/// The content screen of view `a` that the menu opens (the last one registered).
inline ViewScreen* ansichtSeite(QWidget& w, Ansicht a) {
    ViewScreen* gefunden = nullptr;
    for (ContentScreen* c : w.findChildren<ContentScreen*>()) {
        if (c->ansicht() == a) {
            gefunden = c;
        }
    }
    return gefunden;
}
inline QTimer& timer2(Session& sitzung) {
    return *teil<QTimer>(sitzung, QStringLiteral("Timer2"));
}

/// What the player does on the top bar.
inline void filialeWechseln(QWidget& w, bool rechts) {
    emit topBar(w)->pfeilGedrueckt(rechts);
}
inline void onlineHilfe(QWidget& w) {
    emit topBar(w)->hilfeGedrueckt();
}
inline void monatBeenden(QWidget& w) {
    emit topBar(w)->monatBeenden();
}
/// The pointer moving to `p` (main-window coordinates) over the window.
inline void zeigerBei(QWidget& w, QPoint p) {
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w.mapToGlobal(p)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

/// A game after "Neues Spiel" on the real city, without the welcome screen.
struct LaufendesSpiel {
    /// The game's savegame folder: the autosave of a month end lands here,
    /// never beside the data of the source tree.
    QTemporaryDir spielstaende;
    std::unique_ptr<GameState> s = makeGameState();
    SeededRandom rnd{20240601};
    std::unique_ptr<Session> sitzung;
    std::unique_ptr<MainWindow> w;  ///< goes before its session
    std::vector<Sound> sounds;
    int beendet = 0;

    /// `einstellungen`: the player's settings (kept by the caller); without
    /// them the game's defaults, in memory only.
    explicit LaufendesSpiel(Settings* einstellungen = nullptr) {
        qputenv("GASTROLUX_STUMM", "1");
        sitzung = std::make_unique<Session>(*s, rnd, datenOrdner(), einstellungen);
        sitzung->setSpielstandOrdner(spielstaende.path());
        sitzung->setBeendenAktion([this] { ++beendet; });
        sitzung->sounds().beiSound = [this](Sound x) { sounds.push_back(x); };
        w = std::make_unique<MainWindow>(*sitzung);
        QString fehler;
        const bool ok = w->neuesSpiel({}, fehler);
        if (!ok) {
            qFatal("new game failed: %s", qPrintable(fehler));
        }
        w->show();
        stadt(*w)->zeigen();
    }
    std::function<bool()> uhr() {
        return [this] { return sitzung->uhrLaeuft(); };
    }
    const QStringList& meldungen() const { return sitzung->host().gezeigteMeldungen(); }
};

/// With GASTROLUX_SCREENSHOTS set to a folder, saves what the player sees: the
/// main window with every open dialog over it.
inline void foto(QWidget* fenster, const QString& name) {
    const QString ordner = qEnvironmentVariable("GASTROLUX_SCREENSHOTS");
    if (ordner.isEmpty()) {
        return;
    }
    QImage bild = fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter p(&bild);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != fenster && w->isVisible() && qobject_cast<QDialog*>(w)) {
            p.drawPixmap(w->mapToGlobal(QPoint()) - fenster->mapToGlobal(QPoint()), w->grab());
        }
    }
    p.end();
    QDir().mkpath(ordner);
    bild.save(ordner + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace gastrolux::test
