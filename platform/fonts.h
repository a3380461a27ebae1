// SPDX-License-Identifier: MIT
#pragma once

namespace Platform {
// Sets up fontconfig before QApplication so that "Arial" and "MS Sans Serif" both stand for one
// face: Arial or a metric twin of it (Liberation Sans), else the sans-serif face, with one
// warning. Where no configuration of the player's own is in the way, it reads only the system's
// font folders (through their caches) and rendering options; otherwise, or when a face is
// missing there, the whole system configuration.
void SetUpFonts();

// The pixel size at which the game's face draws a text no wider or taller than Arial draws it at
// pixelSize, so that a layout made for Arial holds: pixelSize itself with Arial's metrics.
int FittedPixelSize(int pixelSize);
} // namespace Platform
