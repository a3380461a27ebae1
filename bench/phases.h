// SPDX-License-Identifier: MIT
#pragma once

// Start-up marks for the bench copies of the programs, built with MATCHORA_PHASES: each mark
// writes "phase NAME NANOSECONDS" (CLOCK_MONOTONIC) to stderr. In any other build it is nothing.

#ifdef MATCHORA_PHASES
#include <cstdio>
#include <ctime>

inline void MarkPhase(const char *name)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "phase %s %lld\n", name, now.tv_sec * 1000000000LL + now.tv_nsec);
}
#else
inline void MarkPhase(const char *) {}
#endif
