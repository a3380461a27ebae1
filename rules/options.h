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

// How large the window is drawn: its own size, 1.5 or 2 times it, or as large as the screen's
// available area lets it be. Larger and Largest are the steps at which the cards are the
// pictures' own pixels or halfway there (the double-size pictures are drawn pixel for pixel at
// Largest on a desktop of scale 1), and the text sizes land on whole pixels. Every size is
// drawn smaller where the area is too small for it, so that the window always fits whole.
enum class TTableSize { Normal, Larger, Largest, Fit };
inline constexpr TTableSize TableSizes[] = {TTableSize::Normal, TTableSize::Larger,
                                            TTableSize::Largest, TTableSize::Fit};
// The factor of a size; Fit has none of its own (0), it takes what the screen allows.
constexpr double TableSizeFactor(TTableSize size)
{
    constexpr double factors[] = {1.0, 1.5, 2.0, 0.0};
    return factors[static_cast<int>(size)];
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
    TTableSize TableSize = TTableSize::Normal;
    TFaces Faces = TFaces::Standard;
};

// What the kept file holds besides the best results: the window's settings and the menu's
// choices. Every key, its default and its range are here.
struct TKeptChoices
{
    TGameSettings Settings;
    TDecks Back = TOptions{}.Back;
    TView View = TOptions{}.View;
    std::optional<TComputerLevel> Computer = TOptions{}.Computer;
    // Written only when it is not the default, which a file without the key reads as.
    TTableSize TableSize = TOptions{}.TableSize;
    TFaces Faces = TOptions{}.Faces;
    bool operator==(const TKeptChoices &) const = default;

    // The keys of the file, "Version" to "View"; "Player2" only while it is the computer,
    // "TableSize" and "Faces" only when they are not the default (given no value otherwise, so
    // the key is removed).
    QVariantMap Stored() const;
    // All or nothing: any key missing, unknown or out of range gives nothing; but a file of an
    // older game has no "Faces", which are the standard ones then. The best results' keys are left
    // to them.
    static std::optional<TKeptChoices> FromStored(const QVariantMap &values);
};
