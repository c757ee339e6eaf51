// The game's one source of uniform random numbers in [0, 1), single precision.
#pragma once

#include <cstdint>

namespace gastrolux {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    /// A uniform number in [0, 1); never 1.0.
    virtual float Rnd() = 0;
    /// Seeds again from the clock (the price histories do this before each draw).
    virtual void reseed() {}
};

/// The generator used in play: seeded from the clock. Re-seeding mixes the
/// clock into the running state, so two re-seeds within the same clock tick
/// never make the following draws repeat.
class ClockRandom : public RandomSource {
public:
    ClockRandom();
    float Rnd() override;
    void reseed() override;

private:
    uint64_t next();
    uint64_t state_;
};

/// 24 random bits scaled to [0, 1): exact in single precision and below 1.
inline float uniformFromBits(uint32_t bits24) {
    return static_cast<float>(bits24 & 0xFFFFFFu) / 16777216.0f;
}

}  // namespace gastrolux
