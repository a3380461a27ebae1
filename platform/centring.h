// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace Platform {
// Centres a window, frame included, in its screen's available area (the screen less its panels);
// a window larger than the area keeps its top-left corner on it. A window manager adds its frame
// only after the window is mapped, so the window is centred again once, when the frame becomes
// known, unless it has been moved in the meantime.
void CentreOnScreen(QWidget *window);
} // namespace Platform
