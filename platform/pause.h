// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QDialog;
class QObject;

namespace Platform {
using PauseFunction = std::function<void(int milliseconds)>;

// Blocks the caller for the given time while the window keeps painting and timers keep running.
// What reaches the program meanwhile is held: mouse and keyboard input, and the calls given to
// Hold. All of it is replayed in the order it came once the caller's handler has returned. A
// close of the window, or the application quitting, ends the pause early.
void Pause(int milliseconds);

// Shows a message and waits until it closes, as a modal dialog would: mouse and keys reach the
// message only, and the calls given to Hold are held and replayed as after a pause. Unlike a
// modal dialog it lets the window manager close the windows behind it, and quitting ends it.
void RunMessage(QDialog *message);

// While a pause or a message runs, queues the call behind everything they hold and returns true;
// otherwise returns false, and the caller does the work now. A held call whose context has gone
// is dropped.
bool Hold(QObject *context, std::function<void()> call);

// Puts another pause in place (a test's recorder) and returns the one it replaces. What it
// holds is held as with the real pause. An empty function restores the real pause.
PauseFunction SetPauseFunction(PauseFunction pause);
} // namespace Platform
