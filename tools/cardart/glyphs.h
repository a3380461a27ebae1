// SPDX-License-Identifier: MIT
#pragma once

#include <QPainterPath>

class QPainter;
class QColor;

namespace CardArt {

// Rank glyphs are hand-made centre lines, so the art never depends on installed fonts.
// The design box is 7 x 10 units with its top-left at the origin ("10" is 9.5 wide).
QPainterPath rankCentreLine(int rank);
qreal rankGlyphWidth(int rank);
constexpr qreal RankStroke = 2.0;

// Draws the rank with its box's top-left at the painter's origin, scaled by `scale`.
void drawRank(QPainter &p, int rank, const QColor &colour, qreal scale = 1.0);

} // namespace CardArt
