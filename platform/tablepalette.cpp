// SPDX-License-Identifier: MIT
#include "platform/tablepalette.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {
double Luminance(QColor colour)
{
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// Fusion's highlight on a light desktop, which the focus rings are drawn in today.
const QColor LightHighlight(48, 140, 198);
} // namespace

double ContrastRatio(QColor a, QColor b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette TablePalette(QPalette desktop, QColor table)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        desktop.setColor(group, QPalette::Window, table);
        // A dark scheme's light text would vanish on the table.
        desktop.setColor(group, QPalette::WindowText, Qt::black);
        if (ContrastRatio(desktop.color(group, QPalette::Highlight), table) < MinimumRingContrast)
            desktop.setColor(group, QPalette::Highlight, LightHighlight);
    }
    desktop.setColor(QPalette::Disabled, QPalette::Window, table);
    return desktop;
}
} // namespace Platform
