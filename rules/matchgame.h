// SPDX-License-Identifier: MIT
#pragma once

#include "rules/gamesettings.h"
#include "rules/shuffle.h"

#include <array>
#include <vector>

// Where a slot's card lies: face down, face up, or gone from the table with its set.
enum class TPlace { Down, Up, Gone };

struct TSlot
{
    TCardIdentity Card{1, TCardSuit::Hearts};
    TPlace Place = TPlace::Down;
};

// The game of one table, without a window: the slots and their cards, the turn in progress, the
// scores and whose turn it is. Players count from 1.
class TMatchGame
{
public:
    // Choosing: the turn takes cards. Showing: its last card is up and the set waits on view for
    // the pause. Over: the last set has been found; only a deal goes on from here.
    enum class TState { Choosing, Showing, Over };
    enum class TPress { Ignored, Turned, TurnComplete };
    enum class TOutcome { None, Found, Missed };

    // Deals a table from the settings with the program's random source: the first card of each
    // set drawn from a shuffled full deck, its partners after it, then the table shuffled. Every
    // score starts at nothing, player 1 to play.
    void Deal(const TGameSettings &settings);

    // Turns a face-down card up, if the press was meant for this table (`deal` is the Deals()
    // it was made on) and the turn is taking cards. The last card of a turn completes it: a
    // guess is counted and, when the cards match, a set; the set then shows until EndTurn, or
    // the game is over.
    TPress Turn(int slot, int deal);
    // After the pause: a found set leaves the table and the turn stays, a missed one turns back
    // and, with two players, the turn passes.
    void EndTurn();
    // Lays a chosen card in a slot, as it lies: for puzzles and tests.
    void LayCard(int slot, TCardIdentity card);

    const TGameSettings &Settings() const { return FSettings; }
    const std::vector<TSlot> &Table() const { return FTable; }
    int CardCount() const { return static_cast<int>(FTable.size()); }
    TState State() const { return FState; }
    // The slots turned up in the turn in progress, in the order they were turned.
    const std::vector<int> &Selected() const { return FSelected; }
    // Whether the turn on show, or the last one ended, was a set.
    bool Matched() const { return FMatched; }
    int CurrentPlayer() const { return FCurrentPlayer; }
    int Guesses(int player) const { return FGuesses.at(player); }
    int SetsFound(int player) const { return FSetsFound.at(player); }
    int SetsLeft() const;
    // How the last ended turn went, and who played it; None since the deal.
    TOutcome LastOutcome() const { return FLastOutcome; }
    int LastPlayer() const { return FLastPlayer; }
    // Counts the deals, so that work meant for one table can tell that another replaced it.
    int Deals() const { return FDeals; }

    // Whether two cards make a set under a match type.
    static bool Match(TCardIdentity a, TCardIdentity b, TMatchType type);

private:
    bool SelectedMatch() const;

    TGameSettings FSettings;
    std::vector<TSlot> FTable;
    TState FState = TState::Choosing;
    std::vector<int> FSelected;
    bool FMatched = false;
    int FCurrentPlayer = 1;
    std::array<int, 3> FGuesses{};
    std::array<int, 3> FSetsFound{};
    TOutcome FLastOutcome = TOutcome::None;
    int FLastPlayer = 1;
    int FDeals = 0;
};
