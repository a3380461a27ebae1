// SPDX-License-Identifier: MIT
#pragma once

#include "rules/gamesettings.h"

#include <map>
#include <optional>
#include <QDate>
#include <QString>
#include <QVariantMap>

// One kind of one-player game: what a best result is kept for.
struct TGameKind
{
    int CardsPerSet = 2;
    TMatchType MatchType = TMatchType::ValuesAndSuits;
    int Sets = 10;
    auto operator<=>(const TGameKind &) const = default;
    static TGameKind Of(const TGameSettings &settings)
    {
        return {settings.CardsPerSet, settings.MatchType, settings.Sets};
    }
};

struct TBestResult
{
    int Guesses = 0;
    QDate Date;
};

// The names the kept file gives a match type: "ValuesAndSuits", "ValuesOnly".
QString StoredMatchName(TMatchType type);
std::optional<TMatchType> StoredMatchType(const QString &name);

// The fewest guesses of each kind of game, with the day they were made.
class TBestResults
{
public:
    // Far more than any game takes, and small enough to rule out a garbled number.
    static constexpr int MaxGuesses = 100000;

    const std::map<TGameKind, TBestResult> &Results() const { return FResults; }
    // Keeps a result that beats the kind's best, or is its first; true when it was kept. Equalling
    // a best is not a new best.
    bool Offer(const TGameKind &kind, const TBestResult &result);
    void Clear() { FResults.clear(); }

    // The stored form: "Best/<Pairs|Triplets>-<ValuesAndSuits|ValuesOnly>-<sets>/Guesses" and
    // ".../Date" (ISO 8601). FromStored reads the Best keys of a file and fails on any that is
    // not one of these, or out of range.
    static std::optional<TBestResults> FromStored(const QVariantMap &values);
    static QVariantMap Stored(const TGameKind &kind, const TBestResult &result);

private:
    std::map<TGameKind, TBestResult> FResults;
};
