// SPDX-License-Identifier: MIT
#pragma once

#include "painting.h"

class QPainter;

namespace CardArt {

// Ranks run 1 (ace) to 13 (king); the painter is in 71 x 96 card units.
void drawFace(QPainter &p, Suit suit, int rank);

// The rank and suit index, drawn at the top-left and turned at the bottom-right.
void drawIndices(QPainter &p, Suit suit, int rank);

} // namespace CardArt
