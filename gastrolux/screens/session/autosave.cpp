#include "gastrolux/screens/session/autosave.h"

#include "gastrolux/model/savegame.h"

#include <QCoreApplication>

namespace gastrolux {

Autosave::Autosave(QObject* parent) : QObject(parent) {
    // One writer: a second month end never overtakes the first on the disk.
    schreiber_.setMaxThreadCount(1);
}

Autosave::~Autosave() {
    schreiber_.waitForDone();
}

QString Autosave::fehlerZeile(const QString& grund) {
    return QStringLiteral("Autosave fehlgeschlagen: ") + grund;
}

void Autosave::speichere(const GameState& s, const QString& ordner) {
    // The state is read here, on the game's thread, before play goes on.
    QString grund;
    const std::optional<QByteArray> bytes = savegame::kodiere(s, grund);
    if (!bytes) {
        emit fehlgeschlagen(fehlerZeile(grund));
        return;
    }
    schreiber_.start([this, bytes = *bytes, ordner] {
        QString warum;
        const bool ok = savegame::speichereAutosave(bytes, ordner, warum);
        // The outcome is announced on the game's thread.
        QMetaObject::invokeMethod(
            this,
            [this, ok, warum] {
                if (ok) {
                    emit geschrieben();
                } else {
                    emit fehlgeschlagen(fehlerZeile(warum));
                }
            },
            Qt::QueuedConnection);
    });
}

void Autosave::abwarten() {
    schreiber_.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

}  // namespace gastrolux
