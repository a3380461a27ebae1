// SPDX-License-Identifier: MIT
// Needs neither Qt nor a window, so that the clang tree can build it against libc++ as well as
// libstdc++: a seed must give the same draws, and so the same deal, with either library.
#include "platform/random.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

namespace {
int Failures = 0;

void Check(bool ok, const char *what)
{
    if (!ok) {
        std::printf("FAIL: %s\n", what);
        ++Failures;
    }
}

std::vector<int> Draws(std::uint64_t seed, const std::vector<int> &bounds)
{
    Platform::SeedRandom(seed);
    std::vector<int> draws;
    for (int bound : bounds)
        draws.push_back(Platform::RandomInt(bound));
    return draws;
}

void PinnedDraws()
{
    struct Case
    {
        const char *name;
        std::uint64_t seed;
        std::vector<int> bounds;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // The swaps of an 8-card shuffle: the seed-2026 deal of tst_deck.
        {"shuffle of 8, seed 2026", 2026, {7, 6, 5, 4, 3, 2, 1}, {5, 2, 3, 1, 2, 0, 0}},
        {"full deck bound, seed 1",
         1,
         {51, 51, 51, 51, 51, 51, 51, 51},
         {32, 26, 50, 34, 36, 29, 0, 17}},
        {"widest bound, seed 1",
         1,
         {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
         {996700008, 588839502, 2061911450, 2033565838}},
    };
    for (const Case &c : cases) {
        const std::vector<int> draws = Draws(c.seed, c.bounds);
        if (draws != c.expected) {
            std::printf("draws for %s:", c.name);
            for (int d : draws)
                std::printf(" %d", d);
            std::printf("\n");
        }
        Check(draws == c.expected, c.name);
    }
}

void ReseedingRepeats()
{
    const std::vector<int> bounds(20, 9);
    Check(Draws(42, bounds) == Draws(42, bounds), "the same seed repeats its draws");
    Check(Draws(42, bounds) != Draws(43, bounds), "another seed gives other draws");
}

void ZeroBoundGivesZero()
{
    Platform::SeedRandom(5);
    bool allZero = true;
    for (int k = 0; k < 100; ++k)
        allZero &= Platform::RandomInt(0) == 0;
    Check(allZero, "bound 0 always draws 0");
}

void EveryValueOfTheClosedRangeComesEvenly()
{
    // 40,000 draws of [0, 3]: each value 10,000 times give or take 4.5 standard deviations.
    Platform::SeedRandom(7);
    int counts[5] = {};
    for (int k = 0; k < 40000; ++k) {
        const int draw = Platform::RandomInt(3);
        ++counts[draw >= 0 && draw <= 3 ? draw : 4];
    }
    Check(counts[4] == 0, "every draw lies in [0, bound]");
    for (int value = 0; value <= 3; ++value)
        Check(counts[value] > 10000 - 390 && counts[value] < 10000 + 390,
              "each value of [0, bound] comes about equally often");
}

void EngineIsTheStandardOne()
{
    // The standard fixes this output, so both libraries' engines agree; the draws rest on it.
    std::mt19937_64 engine;
    engine.discard(9999);
    Check(engine() == 9981545732273789042ull, "mt19937_64 gives the standard's 10000th value");
}
} // namespace

int main()
{
    PinnedDraws();
    ReseedingRepeats();
    ZeroBoundGivesZero();
    EveryValueOfTheClosedRangeComesEvenly();
    EngineIsTheStandardOne();
    if (Failures == 0)
        std::printf("PASS: random draws\n");
    return Failures == 0 ? 0 : 1;
}
