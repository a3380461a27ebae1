// SPDX-License-Identifier: MIT
#pragma once

// The program's start-up, in two steps around QApplication, and the phase marks of the bench
// copies (built with MATCHORA_PHASES: each mark writes "phase NAME NANOSECONDS", CLOCK_MONOTONIC,
// to stderr; in any other build a mark is nothing).

#ifdef MATCHORA_PHASES
#include <cstdio>
#include <ctime>
#endif

#include <QByteArray>

namespace Platform {
// Before QApplication: one heap for the program's few threads, the window system, and the
// game's fonts.
void PrepareStart();

// The window system, given the session's variables: Xwayland first on GNOME under Wayland where
// Xwayland is there (its compositor places a Wayland dialog away from its parent), and
// otherwise empty, leaving the choice to Qt. A player's own QT_QPA_PLATFORM always stands.
struct TSessionFacts
{
    QByteArray QpaPlatform, SessionType, CurrentDesktop, SessionDesktop, Display;
};
QByteArray PreferredWindowSystem(const TSessionFacts &session);

// After QApplication: connects to the session bus on a side thread while `meanwhile` runs and
// the font database is built, then creates the accessibility bridge, so that the window's first
// frame waits for neither.
void PrepareApplication(void (*meanwhile)());

#ifdef MATCHORA_PHASES
inline void MarkPhase(const char *name)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "phase %s %lld\n", name, now.tv_sec * 1000000000LL + now.tv_nsec);
}
#else
inline void MarkPhase(const char *) {}
#endif
} // namespace Platform
