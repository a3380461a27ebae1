// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>

namespace Platform {
// The desktop's palette for controls drawn straight on a fixed light table: the table's colour
// as the window's, black text on it, and the desktop's highlight only where it stands out from
// the table by MinimumRingContrast (else a light desktop's blue). Controls with a face of their
// own (buttons, boxes) keep the desktop's colours, which are made to go together.
QPalette TablePalette(QPalette desktop, QColor table);

// WCAG's contrast ratio of two colours, 1 to 21.
double ContrastRatio(QColor a, QColor b);
inline constexpr double MinimumRingContrast = 3.6;
} // namespace Platform
