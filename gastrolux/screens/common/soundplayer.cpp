#include "gastrolux/screens/common/soundplayer.h"

#include "gastrolux/screens/common/paths.h"

#include <QAudio>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>

namespace gastrolux {

namespace {

int index(Sound s) {
    switch (s) {
        case Sound::Klick:
            return 0;
        case Sound::Buget:
            return 1;
        case Sound::Klong:
            return 2;
    }
    return 0;
}

}  // namespace

SoundPlayer::SoundPlayer(const QString& ordner, QObject* parent) : QObject(parent) {
    // Headless runs (tests, screenshots) ask for silence: no audio device is
    // opened at all.
    if (qEnvironmentVariableIntValue("GASTROLUX_STUMM") != 0) {
        return;
    }
    const char* namen[3] = {"sound/click1.wav", "sound/buget.wav", "sound/klong.wav"};
    for (int i = 0; i < 3; ++i) {
        const QString pfad = datei(ordner, QString::fromLatin1(namen[i]));
        // No effect object for a missing file: QSoundEffect would otherwise
        // report a load error on every play.
        if (!QFileInfo::exists(pfad)) {
            continue;
        }
        effekte_[i] = new QSoundEffect(this);
        effekte_[i]->setSource(QUrl::fromLocalFile(pfad));
    }
}

void SoundPlayer::spiele(Sound sound) {
    if (beiSound) {
        beiSound(sound);
    }
    QSoundEffect* e = effekte_[index(sound)];
    if (ton_ && e && e->status() != QSoundEffect::Error) {
        // A new click cuts the one still playing, as the menu expects.
        e->stop();
        e->play();
    }
}

void SoundPlayer::setTon(bool an) {
    ton_ = an;
    if (!an) {
        for (QSoundEffect* e : effekte_) {
            if (e) {
                e->stop();
            }
        }
    }
}

void SoundPlayer::setLautstaerke(int prozent) {
    lautstaerke_ = std::clamp(prozent, 0, 100);
    const float linear = static_cast<float>(QAudio::convertVolume(
        lautstaerke_ / 100.0, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale));
    for (QSoundEffect* e : effekte_) {
        if (e) {
            e->setVolume(linear);
        }
    }
}

bool SoundPlayer::geladen(Sound sound) const {
    return effekte_[index(sound)] != nullptr;
}

}  // namespace gastrolux
