// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace Platform {
// While the control has the keyboard focus, its parent draws a 2 px ring in the highlight colour
// round it, `margin` pixels outside its edges (0: on its outermost pixels), where the style's
// own sign of the focus is too faint.
void RingFocus(QWidget *control, int margin);
} // namespace Platform
