// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QDialog;
class QObject;
class QShortcut;
class QWidget;

namespace Platform {
using PauseFunction = std::function<void(int milliseconds)>;

// Blocks the caller for the given time while the window keeps painting and timers keep running.
// What reaches the program meanwhile is held: mouse and keyboard input, and the calls given to
// Hold. All of it is replayed in the order it came once the caller's handler has returned. A
// close of the window, or the application quitting, ends the pause early.
void Pause(int milliseconds);

// What a pause function is given for a pause that lasts until the player goes on.
inline constexpr int UntilPressed = -1;

// A pause that lasts until the player goes on: a left click, Space or Enter in `window` ends it
// and reaches nothing else; the rest is held as in Pause. A close ends it too.
void PauseUntilPressed(QWidget *window);

// A shortcut that works during a pause: neither it nor its key is held. For one that changes
// nothing in the game.
void LetThroughPauses(QShortcut *shortcut);
// A shortcut that works during a pause until the player goes on, which has no end of its own:
// one that ends the program, as the window manager's close does.
void LetThroughWaits(QShortcut *shortcut);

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
