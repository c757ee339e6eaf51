// Test doubles shared by the rule and screen tests: a host that records every
// message in order and a random source that plays a scripted sequence.
#pragma once

#include "gastrolux/model/host.h"
#include "gastrolux/model/random.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

namespace gastrolux {
class GameState;
}

namespace gastrolux::test {

/// Records what the rules ask of the screens. Messages land in `meldungen`
/// (system messages too, prefixed "System: "); every call in `log`.
class RecordingHost : public GameHost {
public:
    void meldung(const QString& text) override;
    void systemMeldung(const QString& text) override;
    void sound(Sound s) override;
    /// Counts the shop's notice box in `zuwenigGeldBoxen`, logged as "zuwenigGeld".
    void zuwenigGeld() override;
    void uhrStopp() override;
    void uhrStart() override;
    bool uhrLaeuft() const override { return laeuft; }
    void zeigeMonatsbericht() override;
    void beenden() override;
    void stadtVerstecken() override { log << QStringLiteral("stadtVerstecken"); }
    /// Logs the area as "geaendert:<area>", e.g. "geaendert:Moebel".
    void geaendert(Bereich bereich) override;

    QStringList meldungen;
    QStringList log;
    std::vector<Sound> sounds;
    bool laeuft = true;
    bool beendet = false;
    int berichte = 0;
    int zuwenigGeldBoxen = 0;
    /// Called inside meldung(), e.g. to look at the state while the box is open.
    std::function<void(const QString&)> beiMeldung;
};

/// Plays a fixed sequence of numbers; once it runs out it reports that and
/// returns 0 (tests check `erschoepft()` to catch draws they did not expect).
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<float> values) : values_(values) {}
    void push(float v) { values_.push_back(v); }
    void push(std::initializer_list<float> vs) { values_.insert(values_.end(), vs); }
    /// The value that makes Int(Rnd * n) come out as k.
    static float fuer(int k, int n) {
        return (static_cast<float>(k) + 0.5f) / static_cast<float>(n);
    }
    void pushInt(int k, int n) { push(fuer(k, n)); }

    float Rnd() override;
    int gezogen() const { return static_cast<int>(pos_); }
    int uebrig() const { return static_cast<int>(values_.size() - pos_); }
    bool erschoepft() const { return exhausted_; }

private:
    std::vector<float> values_;
    size_t pos_ = 0;
    bool exhausted_ = false;
};

/// The savegame's bytes for `s`; the test stops when it cannot be encoded.
QByteArray kodiert(const GameState& s);

/// Everything in `ordner`, sorted, hidden entries and broken links included.
QStringList alles(const QString& ordner);

/// The area's name as the recording host logs it.
QString bereichName(Bereich b);

/// The whole content of the file at `pfad`; empty when it cannot be read.

QByteArray lies(const QString& pfad);

/// A fixed deterministic source for tests that need many numbers but no exact values.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed) : state_(seed) {}
    float Rnd() override;

private:
    uint64_t state_;
};

}  // namespace gastrolux::test
