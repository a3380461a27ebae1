// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace Platform {
// Keeps every fixed-size top-level window of the application at its size when the compositor
// maximises it anyway, as the title bar that Qt draws on Wayland does: the window takes the
// maximised size for one frame, as the protocol demands, then asks to be normal again and is
// fixed at its size once more. Installs itself once; later calls do nothing.
void KeepFixedSizeWindows();
} // namespace Platform

namespace Platform {
// Leaves at once a full-screen state that the window manager or the compositor puts the window
// in (kwin's window menu, an EWMH request): the fixed layout would sit in a corner of the screen
// with no title bar and no close button. The window stays as it was, framed.
void RefuseFullScreen(QWidget *window);
} // namespace Platform
