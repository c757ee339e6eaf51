// The player's settings that outlast a game: sound and its volume, full screen
// or window, sharp pixels and the autosave. They are kept where the desktop
// keeps a program's settings (~/.config/Gastrolux/Gastrolux.conf on Linux),
// read at the start and written the moment they change.
#pragma once

#include <QObject>
#include <QSettings>
#include <QString>

#include <memory>

namespace gastrolux {

struct Einstellungen {
    bool ton = true;            ///< the game's sounds play
    int lautstaerke = 100;      ///< their volume in percent, 0..100
    bool vollbild = true;       ///< full screen; else an 800 x 600 window
    bool scharfePixel = false;  ///< whole scale factors only (from the next start on)
    bool autosave = true;       ///< the game saves itself after each month end
    QString sprache;            ///< "de", "en", or empty: as the desktop (from the next start on)

    bool operator==(const Einstellungen&) const = default;
};

class Settings : public QObject {
    Q_OBJECT

public:
    /// The settings kept by `speicher`, read at once; without one they live in
    /// memory only (a game built by a test).
    explicit Settings(std::unique_ptr<QSettings> speicher = {}, QObject* parent = nullptr);
    ~Settings() override;

    /// The player's settings at the desktop's usual place. Needs no
    /// application object, so the display can be chosen before there is one.
    static std::unique_ptr<QSettings> desktopSpeicher();
    /// What `speicher` holds; a missing or unreadable value is the default.
    static Einstellungen lies(QSettings& speicher);

    /// What applies now: what is kept, unless this run said otherwise.
    const Einstellungen& werte() const { return wirksam_; }

    /// Takes `neu`, keeps what changed against werte() at once and tells
    /// whoever applies it. What stays as it was keeps what was kept before,
    /// so a choice made for one run only is not written by the way.
    void setzen(const Einstellungen& neu);
    /// A choice for this run only (a command-line switch): applies, is not kept.
    void fuerDiesenLauf(const Einstellungen& e) { wirksam_ = e; }

signals:
    void geaendert(const Einstellungen& neu);

private:
    void schreibe();

    std::unique_ptr<QSettings> speicher_;
    Einstellungen gespeichert_;
    Einstellungen wirksam_;
};

}  // namespace gastrolux
