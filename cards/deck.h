// SPDX-License-Identifier: MIT
#pragma once

#include "cards/cardtypes.h"

#include <array>
#include <QList>
#include <QPoint>
#include <vector>

class QObject;
class QWidget;
class TCard;

// The swaps of a Fisher-Yates shuffle of count items run from the end: entry n is the place
// that item count - 1 - n trades with. Draws from the program's random source.
std::vector<int> ShuffleSwaps(int count);

// A full deck's 52 card identities, shuffled with exactly the draws a 52-card TDeck's Shuffle
// makes, but without a widget: what a deal draws its sets from.
using TCardIdentity = std::pair<TCardValue, TCardSuit>;
std::array<TCardIdentity, SuitCount * ValueCount> ShuffledIdentities();

// A run of cards stacked at one point of a window. The deck owns its cards.
class TDeck
{
public:
    // Creates count cards (forced into 1..52) in order of value, then suit, all hidden and face
    // up except the last, which shows its back at the origin.
    TDeck(QWidget *window, QPoint origin, int count);
    // Deletes every card at once.
    ~TDeck();
    TDeck(const TDeck &) = delete;
    TDeck &operator=(const TDeck &) = delete;

    // Makes the deck what a new deck of count cards would be, re-dressing the cards it has and
    // creating or deleting the difference. A card named busy is handling its own event, so if
    // it is no longer needed it is deleted once control is back in the event loop.
    void Renew(int count, const QObject *busy = nullptr);

    // Reorders the cards at random and restacks them all face down, visible, at the origin,
    // the last one on top.
    void Shuffle();

    const QList<TCard *> &Cards() const { return FCards; }
    int TopIndex() const { return FTopIndex; }
    QPoint Origin() const { return FOrigin; }
    int Count() const { return static_cast<int>(FCards.size()); }

private:
    void Dress(TCard *card, int k);

    QWidget *FWindow;
    QList<TCard *> FCards;
    int FTopIndex = 0;
    QPoint FOrigin;
};
