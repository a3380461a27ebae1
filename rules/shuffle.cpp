// SPDX-License-Identifier: MIT
#include "rules/shuffle.h"

#include "platform/random.h"

// Draws a shuffle's swaps apart from the items they move, and builds the full deck that a deal
// draws from; a count of 0 or 1 gives no swaps.
std::vector<int> ShuffleSwaps(int count)
{
    std::vector<int> swaps;
    for (int i = count - 1; i >= 1; --i)
        swaps.push_back(Platform::RandomInt(i));
    return swaps;
}

TCardIdentity DeckIdentityAt(int k)
{
    // With four suits, k = 17 gives value 5 and suit 1.
    return {static_cast<TCardValue>(k / SuitCount + 1), static_cast<TCardSuit>(k % SuitCount)};
}

std::array<TCardIdentity, SuitCount * ValueCount> ShuffledIdentities()
{
    std::array<TCardIdentity, SuitCount * ValueCount> cards;
    for (int k = 0; k < int(cards.size()); ++k)
        cards[k] = DeckIdentityAt(k);
    ShuffleInPlace(cards);
    return cards;
}
