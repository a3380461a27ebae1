// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace Platform {
using PauseFunction = std::function<void(int milliseconds)>;

// Blocks the caller for the given time while the window keeps painting and timers keep running.
// Mouse and keyboard input that arrives meanwhile is held and delivered, in order, once the
// caller's handler has returned. A close of the window, or the application quitting, ends the
// pause early.
void Pause(int milliseconds);

// Puts another pause in place (a test's recorder) and returns the one it replaces.
// An empty function restores the real pause.
PauseFunction SetPauseFunction(PauseFunction pause);
} // namespace Platform
