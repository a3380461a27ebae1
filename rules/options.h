// SPDX-License-Identifier: MIT
#pragma once

#include "cards/cardtypes.h"
#include "rules/gamesettings.h"

#include <optional>
#include <QVariantMap>

// How long a finished turn stays on view: the game's own pause, twice it, or four times it.
enum class TView { Normal, Longer, Longest };
inline constexpr TView Views[] = {TView::Normal, TView::Longer, TView::Longest};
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
    TFaces Faces = TFaces::Standard;
};

// What the kept file holds besides the best results: the window's settings and the menu's
// choices. Every key, its default and its range are here.
struct TKeptChoices
{
    TGameSettings Settings;
    TDecks Back = TOptions{}.Back;
    TView View = TOptions{}.View;
    TFaces Faces = TOptions{}.Faces;
    bool operator==(const TKeptChoices &) const = default;

    // The keys of the file, "Version" to "Faces".
    QVariantMap Stored() const;
    // All or nothing: any key missing, unknown or out of range gives nothing; but a file of an
    // older game has no "Faces", which are the standard ones then. The best results' keys are left
    // to them.
    static std::optional<TKeptChoices> FromStored(const QVariantMap &values);
};
