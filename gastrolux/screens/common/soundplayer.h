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

    /// Sounds on or off; a sound already playing stops when they go off.
    void setTon(bool an);
    bool ton() const { return ton_; }
    /// The volume in percent (0..100), as the player hears it: the steps are
    /// even to the ear, not to the signal.
    void setLautstaerke(int prozent);
    int lautstaerke() const { return lautstaerke_; }

private:
    QSoundEffect* effekte_[3] = {nullptr, nullptr, nullptr};
    bool ton_ = true;
    int lautstaerke_ = 100;
};

}  // namespace gastrolux
