// SPDX-License-Identifier: MIT
#pragma once

#include "cards/cardnames.h"

// Where the cards of a dealt table lie in the window: rows of ten from the top-left corner,
// a small gap between neighbours. Qt-free, like the card size it is built on.
namespace TableGrid {
inline constexpr int Left = 10;
inline constexpr int Top = 10;
inline constexpr int CardsPerRow = 10;
inline constexpr int CardGap = 5;

struct TSlotPos
{
    int X;
    int Y;
};

// The top-left corner of table slot `slot` (0 for the first card).
constexpr TSlotPos SlotTopLeft(int slot)
{
    return {Left + slot % CardsPerRow * (CardWidth + CardGap),
            Top + slot / CardsPerRow * (CardHeight + CardGap)};
}

struct TSlotPlace
{
    int Row;
    int Column;
};

// The row and column of a slot, counted from 0.
constexpr TSlotPlace SlotPlace(int slot)
{
    return {slot / CardsPerRow, slot % CardsPerRow};
}

static_assert(SlotTopLeft(0).X == 10 && SlotTopLeft(0).Y == 10);
static_assert(SlotTopLeft(13).X == 10 + 3 * 76 && SlotTopLeft(13).Y == 10 + 101);
static_assert(SlotPlace(37).Row == 3 && SlotPlace(37).Column == 7);
} // namespace TableGrid
