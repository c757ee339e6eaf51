#include "gastrolux/model/random.h"

#include <chrono>

namespace gastrolux {

namespace {

uint64_t clockTicks() {
    return static_cast<uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

// splitmix64: small, fast and good enough for a game; re-seeding is cheap,
// which matters because the price histories re-seed before every draw.
uint64_t ClockRandom::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

ClockRandom::ClockRandom() : state_(clockTicks()) {}

float ClockRandom::Rnd() {
    return uniformFromBits(static_cast<uint32_t>(next() >> 40));
}

void ClockRandom::reseed() {
    // The clock is mixed into the running state instead of replacing it, so a
    // re-seed within the same clock tick still moves the sequence on.
    state_ ^= clockTicks() * 0xD6E8FEB86659FD93ull;
}

}  // namespace gastrolux
