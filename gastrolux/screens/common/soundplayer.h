// The game's three sounds, loaded once and played without waiting. A missing
// file, or a machine without sound, plays nothing and never holds the game up.
#pragma once

#include "gastrolux/model/host.h"

#include <QObject>
#include <QString>

#include <functional>

class QSoundEffect;

namespace gastrolux {

class SoundPlayer : public QObject {
    Q_OBJECT

public:
    /// Loads sound/click1.wav, buget.wav and klong.wav below `ordner` (those that exist).
    explicit SoundPlayer(const QString& ordner, QObject* parent = nullptr);

    void spiele(Sound sound);
    /// Whether the sound has a file to play.
    bool geladen(Sound sound) const;

    /// Told of every request, played or not (tests listen here).
    std::function<void(Sound)> beiSound;

private:
    QSoundEffect* effekte_[3] = {nullptr, nullptr, nullptr};
};

}  // namespace gastrolux
