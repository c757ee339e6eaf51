// A small seeded random source for the generators. The standard distributions are not
// specified bit for bit, so the generators use only this to stay reproducible everywhere.
#pragma once

#include <cstdint>

class DetRandom {
public:
    explicit DetRandom(uint64_t seed) : state_(seed) {}

    /// Next 64 random bits (SplitMix64).
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Whole number in [0, n); n > 0.
    int below(int n) { return int(next() % uint64_t(n)); }
    /// Whole number in [lo, hi].
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    /// Uniform in [0, 1).
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    bool chance(double p) { return unit() < p; }

private:
    uint64_t state_;
};

/// Stateless noise in [0, 1) for a pixel, for textures that must not depend on drawing order.
inline double pixelNoise(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 0x8DA6B343u ^ uint32_t(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return double(h & 0xFFFFFF) / 16777216.0;
}
