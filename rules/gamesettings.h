// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>

// Which cards of a turn make a set: equal values and suits, or equal values alone.
enum class TMatchType { ValuesAndSuits, ValuesOnly };

// What a deal is made from: the choices of the window's settings, each within its range.
struct TGameSettings
{
    static constexpr int MinPlayers = 1;
    static constexpr int MaxPlayers = 2;
    static constexpr int MinCardsPerSet = 2;
    static constexpr int MaxCardsPerSet = 3;
    static constexpr int MinSets = 1;
    // The table holds at most 40 cards: 20 pairs or 13 triplets.
    static constexpr int MaxSets(int cardsPerSet) { return cardsPerSet == 2 ? 20 : 13; }
    // How long a finished turn stays on view for each card dealt, at the normal view length.
    static constexpr int PausePerCardMilliseconds = 100;

    int Players = 1;
    int CardsPerSet = 2;
    TMatchType MatchType = TMatchType::ValuesAndSuits;
    int Sets = 10;

    bool operator==(const TGameSettings &) const = default;

    int CardCount() const { return Sets * CardsPerSet; }
    // The turn's pause, the view length's factor times the normal one.
    int PauseMilliseconds(int viewFactor) const
    {
        return CardCount() * PausePerCardMilliseconds * viewFactor;
    }
    // The same choices with the sets brought into the range the cards per set allow.
    TGameSettings Clamped() const
    {
        TGameSettings settings = *this;
        settings.Sets = std::clamp(Sets, MinSets, MaxSets(CardsPerSet));
        return settings;
    }
};
