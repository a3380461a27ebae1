// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

class QWidget;

namespace Platform {
// The largest factor by which a window of `size` (without its frame) may be drawn so that it
// fits whole, frame and all, in its screen's available area; 0 before it has a screen.
double FittingScale(const QWidget *window, QSize size);

// Draws the window's controls `factor` times their size: each font that was set on a control
// (and so every font they inherit), and the style's measures (indicators, frames, margins) by
// a style of the application's kind whose every measure is scaled. At 1 the controls get back
// their own fonts and the application's style. Geometry is the caller's.
void ScaleControls(QWidget *window, double factor);

// Moves a window, frame included, into its screen's available area where it lies partly off it.
void KeepOnScreen(QWidget *window);
} // namespace Platform
