// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <optional>
#include <QDate>
#include <QString>
#include <QVariantMap>

class QDialog;
class QWidget;

// One kind of one-player game: what a best result is kept for.
struct TGameKind
{
    int CardsPerSet = 2;
    bool ValuesOnly = false;
    int Sets = 10;
    auto operator<=>(const TGameKind &) const = default;
    // The most sets the window deals of pairs or of triplets.
    static constexpr int MaxSets(int cardsPerSet) { return cardsPerSet == 2 ? 20 : 13; }
    // "10 pairs, values and suits"
    QString Description() const;
};

struct TBestResult
{
    int Guesses = 0;
    QDate Date;
};

// The fewest guesses of each kind of game, with the day they were made.
class TBestResults
{
public:
    const std::map<TGameKind, TBestResult> &Results() const { return FResults; }
    // Keeps a result that beats the kind's best, or is its first; true when it was kept.
    bool Offer(const TGameKind &kind, const TBestResult &result);
    void Clear() { FResults.clear(); }

    // The stored form: "Best/<Pairs|Triplets>-<ValuesAndSuits|ValuesOnly>-<sets>/Guesses" and
    // ".../Date" (ISO 8601). FromStored reads the Best keys of a file and fails on any that is
    // not one of these, or out of range.
    static std::optional<TBestResults> FromStored(const QVariantMap &values);
    static QVariantMap Stored(const TGameKind &kind, const TBestResult &result);

    // A dialog with the results as a table, rows by kind; the note says what is shown above it.
    QDialog *MakeDialog(const QString &note, QWidget *parent) const;

private:
    std::map<TGameKind, TBestResult> FResults;
};
