// SPDX-License-Identifier: MIT
#pragma once

#include "cards/cardtypes.h"
#include "rules/computerplayer.h"
#include "rules/gamesettings.h"

#include <optional>
#include <QVariantMap>

// How long a finished turn stays on view: the game's own pause, twice it, four times it, or until
// the player presses on.
enum class TView { Normal, Longer, Longest, UntilPressed };
inline constexpr TView Views[] = {TView::Normal, TView::Longer, TView::Longest,
                                  TView::UntilPressed};
// The factor of a measured view; UntilPressed has none.
constexpr int ViewFactor(TView view)
{
    return 1 << static_cast<int>(view);
}

// The choices of the options menu.
struct TOptions
{
    TDecks Back = TDecks::Standard1;
    TView View = TView::Normal;
    // Settings and best results are read at start and written as they change.
    bool Keep = false;
    // Player 2 of a two-player game is the computer at this level, or else a person.
    std::optional<TComputerLevel> Computer;
};

// What the kept file holds besides the best results: the window's settings and the menu's
// choices. Every key, its default and its range are here.
struct TKeptChoices
{
    TGameSettings Settings;
    TDecks Back = TOptions{}.Back;
    TView View = TOptions{}.View;
    std::optional<TComputerLevel> Computer = TOptions{}.Computer;
    bool operator==(const TKeptChoices &) const = default;

    // The keys of the file, "Version" to "View", and "Player2" only while it is the computer.
    QVariantMap Stored() const;
    // All or nothing: any key missing, unknown or out of range gives nothing. The best results'
    // keys are left to them.
    static std::optional<TKeptChoices> FromStored(const QVariantMap &values);
};
