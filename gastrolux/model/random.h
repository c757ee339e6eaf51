// The game's one source of uniform random numbers in [0, 1), single precision.
#pragma once

#include <cstdint>
#include <span>

namespace gastrolux {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    /// A uniform number in [0, 1); never 1.0.
    virtual float Rnd() = 0;
    /// Int(Rnd() * n) for as many draws as `ziel` holds, exactly as that many
    /// calls of Rnd() in a row give them: for rules that draw for a whole list
    /// at once. n is at most 127.
    virtual void fillInt(std::span<int> ziel, int n) {
        for (int& z : ziel) {
            // Truncation is Int() here: the draw is never negative.
            z = static_cast<int>(static_cast<double>(Rnd()) * n);
        }
    }
    /// Seeds again from the clock (the price histories do this before each draw).
    virtual void reseed() {}
};

/// 24 random bits scaled to [0, 1): exact in single precision and below 1.
inline float uniformFromBits(uint32_t bits24) {
    return static_cast<float>(bits24 & 0xFFFFFFu) / 16777216.0f;
}

/// The generator used in play: seeded from the clock. Re-seeding mixes the
/// clock into the running state, so two re-seeds within the same clock tick
/// never make the following draws repeat. Final and inline, so that a loop
/// of many draws which knows it has this generator calls no virtual function.
class ClockRandom final : public RandomSource {
public:
    ClockRandom();
    /// A fixed start instead of the clock: the same numbers in every run, for
    /// benchmarks that must take the same path each time.
    explicit ClockRandom(uint64_t startwert) : state_(startwert) {}
    float Rnd() override { return uniformFromBits(naechste24()); }
    void fillInt(std::span<int> ziel, int n) override {
        // Int(k / 2^24 * n) is k * n / 2^24 rounded down, exactly: k * n
        // needs at most 31 bits. The words are made two draws at a time, in
        // the order naechste24() hands them out.
        const auto faktor = static_cast<uint32_t>(n);
        auto ganz = [faktor](uint64_t bits24) {
            return static_cast<int>((static_cast<uint32_t>(bits24) * faktor) >> 24);
        };
        size_t i = 0;
        if (vorrat_ != 0 && !ziel.empty()) {
            ziel[i++] = ganz(vorrat_ & 0xFFFFFFu);
            vorrat_ = 0;
        }
        uint64_t s = state_;
        for (; i + 2 <= ziel.size(); i += 2) {
            const uint64_t z = mische(s += kSchritt);
            ziel[i] = ganz(z >> 40);
            ziel[i + 1] = ganz(z >> 16 & 0xFFFFFFu);
        }
        state_ = s;
        if (i < ziel.size()) {
            ziel[i] = ganz(naechste24());
        }
    }
    void reseed() override;

private:
    // A counter mixed by one wide multiplication (the wyrand scheme): small,
    // fast and good enough for a game. Each mixed word gives two draws of 24
    // bits; a re-seed drops a pending second one, so that the draw after it
    // comes from the new state.
    static constexpr uint64_t kSchritt = 0xA0761D6478BD642Full;
    static uint64_t mische(uint64_t z) {
        const unsigned __int128 p = static_cast<unsigned __int128>(z) * (z ^ 0xE7037ED1A0B428DBull);
        return static_cast<uint64_t>(p >> 64) ^ static_cast<uint64_t>(p);
    }
    uint32_t naechste24() {
        if (vorrat_ != 0) {
            const auto z = static_cast<uint32_t>(vorrat_) & 0xFFFFFFu;
            vorrat_ = 0;
            return z;
        }
        const uint64_t z = mische(state_ += kSchritt);
        vorrat_ = (z >> 16 & 0xFFFFFFu) | uint64_t{1} << 32;
        return static_cast<uint32_t>(z >> 40);
    }
    uint64_t state_;
    uint64_t vorrat_ = 0;  ///< bit 32 set: bits 0..23 are the next draw
};

}  // namespace gastrolux
