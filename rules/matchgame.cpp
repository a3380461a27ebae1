// SPDX-License-Identifier: MIT
#include "rules/matchgame.h"

#include "platform/random.h"

#include <cassert>

// Runs a table as a small state machine. Deal lays the cards and opens the first turn, Turn
// gathers slots in FSelected until a set's worth is up and then scores, and EndTurn clears them
// and goes back to Choosing. Turn ignores presses while a set is showing, so EndTurn has to run
// before the next turn can start. The verdict passes from Turn to EndTurn in FMatched.
void TMatchGame::Deal(const TGameSettings &settings)
{
    FSettings = settings.Clamped();
    const int sets = FSettings.Sets;
    const bool valuesOnly = FSettings.MatchType == TMatchType::ValuesOnly;
    const auto drawing = ShuffledIdentities();
    FTable.assign(FSettings.CardCount(), TSlot{});
    // Set i is slot i and its partners every `sets` slots after it, until the table's shuffle.
    for (int i = 0; i < sets; ++i) {
        FTable[i].Card = drawing[i];
        for (int c = 1; c < FSettings.CardsPerSet; ++c) {
            const TCardSuit suit = valuesOnly
                                       ? static_cast<TCardSuit>(Platform::RandomInt(SuitCount - 1))
                                       : drawing[i].second;
            // With 5 sets of 3 cards, set 2 takes slots 2, 7 and 12.
            FTable[i + c * sets].Card = {drawing[i].first, suit};
        }
    }
    ShuffleInPlace(FTable);
    FState = TState::Choosing;
    FSelected.clear();
    FMatched = false;
    FCurrentPlayer = 1;
    FGuesses = {};
    FSetsFound = {};
    FLastOutcome = TOutcome::None;
    FLastPlayer = 1;
    ++FDeals;
}

TMatchGame::TPress TMatchGame::Turn(int slot, int deal)
{
    // The range tests stand before FTable[slot], which is read only when they pass.
    if (deal != FDeals || FState != TState::Choosing || slot < 0 || slot >= CardCount() ||
        FTable[slot].Place != TPlace::Down)
        return TPress::Ignored;
    FTable[slot].Place = TPlace::Up;
    FSelected.push_back(slot);
    if (int(FSelected.size()) < FSettings.CardsPerSet)
        return TPress::Turned;

    ++FGuesses[FCurrentPlayer];
    FMatched = SelectedMatch();
    if (FMatched)
        ++FSetsFound[FCurrentPlayer];
    // The last set skips Showing: its cards stay Up and in FSelected, and EndTurn, which asserts
    // Showing, must not be called for it.
    FState = FMatched && SetsLeft() == 0 ? TState::Over : TState::Showing;
    return TPress::TurnComplete;
}

void TMatchGame::EndTurn()
{
    assert(FState == TState::Showing);
    for (int slot : FSelected)
        FTable[slot].Place = FMatched ? TPlace::Gone : TPlace::Down;
    FSelected.clear();
    FLastOutcome = FMatched ? TOutcome::Found : TOutcome::Missed;
    FLastPlayer = FCurrentPlayer;
    // 1 % 2 + 1 gives 2, and 2 % 2 + 1 gives 1.
    if (!FMatched && FSettings.Players == 2)
        FCurrentPlayer = FCurrentPlayer % 2 + 1;
    FState = TState::Choosing;
}

void TMatchGame::LayCard(int slot, TCardIdentity card)
{
    FTable.at(slot).Card = card;
}

int TMatchGame::SetsLeft() const
{
    // Entry 0 is unused, as players count from 1; in a one-player game entry 2 stays 0.
    return FSettings.Sets - FSetsFound[1] - FSetsFound[2];
}

bool TMatchGame::Match(TCardIdentity a, TCardIdentity b, TMatchType type)
{
    return a.first == b.first && (type == TMatchType::ValuesOnly || a.second == b.second);
}

bool TMatchGame::SelectedMatch() const
{
    // Every card of the set against the last one turned.
    const TCardIdentity last = FTable[FSelected.back()].Card;
    // Comparing with the last card is enough, since cards that equal it also equal each other.
    for (std::size_t i = 0; i + 1 < FSelected.size(); ++i)
        if (!Match(FTable[FSelected[i]].Card, last, FSettings.MatchType))
            return false;
    return true;
}
