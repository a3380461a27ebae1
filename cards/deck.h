// SPDX-License-Identifier: MIT
#pragma once

#include "cards/cardtypes.h"
#include "rules/matchgame.h"
#include "rules/shuffle.h"

#include <QList>
#include <QPoint>
#include <vector>

class QObject;
class QWidget;
class TCard;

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

    // Dresses card k as slot k of a dealt table: its face, face down or up, shown unless it has
    // left the table, at the slot's place; stacked in slot order.
    void Lay(const std::vector<TSlot> &table);
    // Makes card k show what slot k holds now, writing only what differs.
    void Dress(int k, const TSlot &slot);

    // Draws the cards `factor` times their size, and the table's at the same scale: each card
    // laid is moved to its slot's scaled place.
    void SetTableScale(double factor);

    const QList<TCard *> &Cards() const { return FCards; }
    int TopIndex() const { return FTopIndex; }
    QPoint Origin() const { return FOrigin; }
    int Count() const { return static_cast<int>(FCards.size()); }

private:
    void Stack(TCard *card, int k);
    void Place(int k);

    QWidget *FWindow;
    QList<TCard *> FCards;
    int FTopIndex = 0;
    QPoint FOrigin;
    double FTableScale = 1.0;
};
