// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

namespace CardArt {

// Two fanned cards, a back behind a face, on a transparent square.
QImage drawAppIcon(int size);

// The same geometry as plain SVG text, for desktops that prefer a scalable icon.
QString appIconSvg();

} // namespace CardArt
