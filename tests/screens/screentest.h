// Helpers for the screen tests: a pilot that answers modal screens as a player
// would, and a running game on the real data folder with a seeded random source.
#pragma once

#include "gastrolux/city/cityview.h"
#include "gastrolux/screens/common/soundplayer.h"
#include "gastrolux/screens/frame/mainwindow.h"
#include "gastrolux/screens/frame/screenhost.h"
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

/// A game after "Neues Spiel" on the real city, without the welcome screen.
struct LaufendesSpiel {
    std::unique_ptr<GameState> s = makeGameState();
    SeededRandom rnd{20240601};
    std::unique_ptr<MainWindow> w;
    std::vector<Sound> sounds;
    int beendet = 0;

    LaufendesSpiel() {
        qputenv("GASTROLUX_STUMM", "1");
        w = std::make_unique<MainWindow>(*s, rnd, datenOrdner());
        w->setBeendenAktion([this] { ++beendet; });
        w->sounds()->beiSound = [this](Sound x) { sounds.push_back(x); };
        QString fehler;
        const bool ok = w->neuesSpiel({}, fehler);
        if (!ok) {
            qFatal("new game failed: %s", qPrintable(fehler));
        }
        w->show();
        w->stadt()->zeigen();
    }
    std::function<bool()> uhr() {
        return [this] { return w->uhrLaeuft(); };
    }
    const QStringList& meldungen() const { return w->host().gezeigteMeldungen(); }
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
