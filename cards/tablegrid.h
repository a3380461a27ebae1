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

struct TSlotRect
{
    int X;
    int Y;
    int Width;
    int Height;
};

// A length of the window at a table scale, rounded to the nearest pixel.
constexpr int Scaled(int length, double factor)
{
    const double scaled = length * factor;
    return static_cast<int>(scaled + (scaled < 0 ? -0.5 : 0.5));
}

// The rectangle of table slot `slot` in a window drawn `factor` times its size.
constexpr TSlotRect SlotRect(int slot, double factor)
{
    const TSlotPos at = SlotTopLeft(slot);
    return {Scaled(at.X, factor), Scaled(at.Y, factor), Scaled(CardWidth, factor),
            Scaled(CardHeight, factor)};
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
static_assert(SlotRect(13, 1.0).X == 238 && SlotRect(13, 1.0).Width == CardWidth);
static_assert(SlotRect(13, 1.5).X == 357 && SlotRect(13, 1.5).Height == 144);
static_assert(SlotPlace(37).Row == 3 && SlotPlace(37).Column == 7);
} // namespace TableGrid
