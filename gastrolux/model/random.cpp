#include "gastrolux/model/random.h"

#include <chrono>
#include <ctime>

namespace gastrolux {

namespace {

uint64_t clockTicks() {
    return static_cast<uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

/// The system clock as the kernel last stepped it (every millisecond or
/// few): reading it costs a third of reading the precise clock, and the
/// price histories read it some 40 000 times for a new game.
uint64_t grobeUhr() {
#ifdef CLOCK_REALTIME_COARSE
    timespec t{};
    if (clock_gettime(CLOCK_REALTIME_COARSE, &t) == 0) {
        return static_cast<uint64_t>(t.tv_sec) * 1000000000u + static_cast<uint64_t>(t.tv_nsec);
    }
#endif
    return clockTicks();
}

}  // namespace

ClockRandom::ClockRandom() : state_(clockTicks()) {}

void ClockRandom::reseed() {
    // The clock is mixed into the running state instead of replacing it, so a
    // re-seed within the same clock tick still moves the sequence on.
    state_ ^= grobeUhr() * 0xD6E8FEB86659FD93ull;
    vorrat_ = 0;
}

}  // namespace gastrolux
