// SPDX-License-Identifier: MIT
#pragma once

#include "cards/cardtypes.h"

#include <array>
#include <utility>
#include <vector>

// A card's identity as plain data: its value and its suit.
using TCardIdentity = std::pair<TCardValue, TCardSuit>;

// The swaps of a Fisher-Yates shuffle of count items run from the end: entry n is the place
// that item count - 1 - n trades with. Draws from the program's random source.
std::vector<int> ShuffleSwaps(int count);

// Shuffles items with the draws of ShuffleSwaps(items.size()), as a deck's shuffle does.
template <typename T> void ShuffleInPlace(T &items)
{
    int i = static_cast<int>(items.size()) - 1;
    for (int j : ShuffleSwaps(static_cast<int>(items.size())))
        std::swap(items[i--], items[j]);
}

// The identity of card k of a deck as it is created: in order of value, then of suit.
TCardIdentity DeckIdentityAt(int k);

// A full deck's 52 card identities, shuffled with exactly the draws a 52-card deck's shuffle
// makes: what a deal draws its sets from.
std::array<TCardIdentity, SuitCount * ValueCount> ShuffledIdentities();
