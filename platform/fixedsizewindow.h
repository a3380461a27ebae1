// SPDX-License-Identifier: MIT
#pragma once

namespace Platform {
// Keeps every fixed-size top-level window of the application at its size when the compositor
// maximises it anyway, as the title bar that Qt draws on Wayland does: the window takes the
// maximised size for one frame, as the protocol demands, then asks to be normal again and is
// fixed at its size once more. Installs itself once; later calls do nothing.
void KeepFixedSizeWindows();
} // namespace Platform
