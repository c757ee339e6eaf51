/*
 * Measures the time from a given start to a widget's first paint with an event filter that works
 * once. meldeErstesBild() creates the watcher only if the environment variable is not empty. The
 * first paint event detaches the filter and queues melden(), which prints the time and then either
 * ends the process or deletes the watcher.
 */
#include "gastrolux/screens/title/firstpaint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace gastrolux {

namespace {

class ErstesBild : public QObject {
public:
    ErstesBild(QWidget* titel, std::chrono::steady_clock::time_point start, bool beenden)
        : QObject(titel), start_(start), beenden_(beenden) {
        titel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            // Detached before the timer is set, so a second paint in the meantime cannot queue a
            // second report.
            o->removeEventFilter(this);
            // The filter sees the paint before the screen does; the time is
            // taken once this paint, and the hand-over to the screen, are done.
            QTimer::singleShot(0, this, [this] { melden(); });
        }
        return false;
    }

private:
    void melden() {
        // Counting microseconds and dividing by 1000.0 keeps the fraction: 12345 microseconds
        // print as 12.3 ms.
        const auto ms = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - start_)
                            .count() /
                        1000.0;
        std::fprintf(stderr, "first paint: %.1f ms\n", ms);
        std::fflush(stderr);
        if (beenden_) {
            // Ends the process without running destructors or exit handlers.
            std::_Exit(0);
        }
        deleteLater();
    }

    std::chrono::steady_clock::time_point start_;
    bool beenden_;
};

}  // namespace

void meldeErstesBild(QWidget* titel, std::chrono::steady_clock::time_point start) {
    const QByteArray wert = qgetenv("GASTROLUX_FIRST_PAINT");
    if (wert.isEmpty() || !titel) {
        return;
    }
    // Owned by titel as its QObject parent, so the watcher goes away with the widget even if no
    // paint ever comes.
    new ErstesBild(titel, start, wert == "exit");
}

}  // namespace gastrolux
