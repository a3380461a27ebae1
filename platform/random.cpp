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
    return std::uniform_int_distribution<int>{0, bound}(Engine());
}
} // namespace Platform
