// SPDX-License-Identifier: MIT
#include "platform/random.h"

#include <chrono>
#include <random>

namespace Platform {
namespace {
std::mt19937_64 &Engine()
{
    static std::mt19937_64 engine{5489u};
    return engine;
}
} // namespace

void SeedRandom(std::uint64_t seed)
{
    Engine().seed(seed);
}

void SeedRandomFromClock()
{
    // Spread the clock over the whole state; a bare integer seed fills only a few words of it.
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto t = static_cast<std::uint64_t>(ticks);
    std::random_device device;
    std::seed_seq seq{static_cast<std::uint32_t>(t), static_cast<std::uint32_t>(t >> 32), device(),
                      device()};
    Engine().seed(seq);
}

int RandomInt(int bound)
{
    // Drawn here rather than by std::uniform_int_distribution, whose algorithm each standard
    // library picks for itself: a seed must deal the same table everywhere. Every engine output
    // below the threshold is redrawn, so that what is left is a whole number of copies of the
    // range and the remainder is uniform.
    const auto range = static_cast<std::uint64_t>(bound) + 1;
    const std::uint64_t threshold = (0 - range) % range; // 2^64 mod range
    for (;;) {
        const std::uint64_t draw = Engine()();
        if (draw >= threshold)
            return static_cast<int>(draw % range);
    }
}
} // namespace Platform
