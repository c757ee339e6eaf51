#include "gastrolux/screens/session/autosave.h"

#include "gastrolux/model/oserror.h"
#include "gastrolux/model/savegamefile.h"
#include "gastrolux/model/verlaufdatei.h"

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
    return tr("Autosave fehlgeschlagen: %1").arg(grund);
}

void Autosave::speichere(const GameState& s, const QString& ordner) {
    // The state is read here, on the game's thread, before play goes on.
    QString grund;
    const std::optional<QByteArray> bytes = savegame::kodiere(s, grund);
    if (!bytes) {
        emit fehlgeschlagen(fehlerZeile(grund));
        return;
    }
    // The chain's history goes beside it, as beside every savegame.
    const QByteArray verlauf = verlauf::kodiere(s.verlauf);
    schreiber_.start([this, bytes = *bytes, verlauf, ordner] {
        QString warum;
        bool ok = savegame::speichereAutosave(bytes, ordner, warum);
        if (ok) {
            const QString name = verlauf::neben(savegame::autosaveName() + QStringLiteral(".sav"));
            const QString vorher =
                verlauf::neben(savegame::autosaveVorherName() + QStringLiteral(".sav"));
            if (const auto f = savegame::schreibeSicher(ordner, name, verlauf, vorher)) {
                ok = false;
                warum = systemFehlerText(f->nummer);
            }
        }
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
