// SPDX-License-Identifier: MIT
#pragma once

#include "painting.h"

class QPainter;

namespace CardArt {

// Jack (11), queen (12) or king (13) inside the court frame.
void drawCourt(QPainter &p, Suit suit, int rank);

} // namespace CardArt
