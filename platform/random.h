// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The program's one random source. GUI thread only; a fixed seed gives a fixed sequence.
namespace Platform {
void SeedRandom(std::uint64_t seed);
void SeedRandomFromClock();
// Uniform in the closed range [0, bound]; bound must not be negative. The draws for a seed are
// the same with every standard library.
int RandomInt(int bound);
} // namespace Platform
