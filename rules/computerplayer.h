// SPDX-License-Identifier: MIT
#pragma once

#include "rules/matchgame.h"

#include <optional>
#include <vector>

// How well the computer remembers the cards it has seen.
enum class TComputerLevel { Easy, Normal, Hard };
inline constexpr TComputerLevel ComputerLevels[] = {TComputerLevel::Easy, TComputerLevel::Normal,
                                                    TComputerLevel::Hard};

// The computer as a player. It remembers each card it has seen face up, by slot, and at the start
// of each of its turns forgets each with a chance that falls with its level, never on hard. It
// turns a card that completes a set it remembers, else one it has not seen.
class TComputerPlayer
{
public:
    // How long each card it turns shows before the next, at the normal view length.
    static constexpr int StepMilliseconds = 600;

    explicit TComputerPlayer(TComputerLevel level = TComputerLevel::Normal) : FLevel(level) {}
    void SetLevel(TComputerLevel level) { FLevel = level; }
    TComputerLevel Level() const { return FLevel; }

    // Takes note of the cards face up on the game's table; a new deal forgets every card.
    void See(const TMatchGame &game);
    // The slot it turns next in a turn of its own that is taking cards. Draws from the program's
    // random source: to forget, and to choose among the cards it has not seen.
    int NextSlot(const TMatchGame &game);
    // Whether it remembers the card that lies in a slot.
    bool Remembers(int slot) const;

private:
    void Forget();
    // A face-down slot it remembers that makes a set with `card`, or -1.
    int RememberedPartner(const TMatchGame &game, TCardIdentity card) const;

    TComputerLevel FLevel;
    int FDeal = -1;
    std::vector<std::optional<TCardIdentity>> FMemory;
};
