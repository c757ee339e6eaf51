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
    /// As many numbers as `ziel` holds, exactly as that many calls of Rnd()
    /// in a row give them: for rules that draw for a whole list at once.
    virtual void fill(std::span<float> ziel) {
        for (float& z : ziel) {
            z = Rnd();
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
    float Rnd() override { return uniformFromBits(static_cast<uint32_t>(next() >> 40)); }
    void fill(std::span<float> ziel) override {
        uint64_t z = state_;
        for (float& x : ziel) {
            x = uniformFromBits(static_cast<uint32_t>(mische(z += kSchritt) >> 40));
        }
        state_ = z;
    }
    void reseed() override;

private:
    // splitmix64: small, fast and good enough for a game; re-seeding is cheap,
    // which matters because the price histories re-seed before every draw.
    static constexpr uint64_t kSchritt = 0x9E3779B97F4A7C15ull;
    static uint64_t mische(uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint64_t next() { return mische(state_ += kSchritt); }
    uint64_t state_;
};

}  // namespace gastrolux
