// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPoint>

class QWidget;
class TCard;

// A run of cards stacked at one point of a window. The deck owns its cards.
class TDeck
{
public:
    // Creates count cards (forced into 1..52) in order of value, then suit, all hidden and face
    // up except the last, which shows its back at the origin.
    TDeck(QWidget *window, QPoint origin, int count);
    // Hides every card at once and deletes it once control is back in the event loop, so that a
    // card may end its own deck from inside one of its events.
    ~TDeck();
    TDeck(const TDeck &) = delete;
    TDeck &operator=(const TDeck &) = delete;

    // Reorders the cards at random and restacks them all face down, visible, at the origin,
    // the last one on top.
    void Shuffle();

    QList<TCard *> Cards;
    int TopIndex = 0;
    QPoint Origin;
    int Count = 0;
};
