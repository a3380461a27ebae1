// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// 1 is the ace, 11 to 13 the jack, queen and king.
using TCardValue = std::uint8_t;

// The order fixes the creation order of a deck and the suit drawn at random.
enum class TCardSuit : std::uint8_t { Spades, Diamonds, Clubs, Hearts };

// The selectable backs, in the order of their pictures.
enum class TDecks : std::uint8_t {
    Standard1,
    Standard2,
    Fishes1,
    Fishes2,
    Beach,
    Leaves1,
    Leaves2,
    Robot,
    Roses,
    Shell,
    Castle,
    Hand
};

// The sets of card faces: the standard red and black, a colour for each suit, and a colour for
// each suit with large corner indices.
enum class TFaces : std::uint8_t { Standard, FourColours, LargeCorners };

inline constexpr int SuitCount = 4;
inline constexpr int ValueCount = 13;
inline constexpr int BackCount = 12;
inline constexpr int FacesCount = 3;
