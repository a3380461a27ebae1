// SPDX-License-Identifier: MIT
#include "cards/deck.h"

#include "cards/card.h"
#include "platform/random.h"

#include <algorithm>

namespace {
constexpr int FullDeck = SuitCount * ValueCount;
// Where a card that lands on an even place is drawn while the shuffle runs.
constexpr int ShuffleDrawX = 8;
} // namespace

TDeck::TDeck(QWidget *window, QPoint origin, int count)
    : Origin(origin), Count(count > FullDeck ? FullDeck : std::max(count, 1))
{
    Cards.reserve(Count);
    for (int k = 0; k < Count; ++k) {
        auto *card = new TCard(window);
        // Hidden before the first write, which would otherwise draw it.
        card->hide();
        card->SetValue(k / SuitCount + 1);
        card->SetSuit(static_cast<TCardSuit>(k % SuitCount));
        card->move(Origin);
        Cards.append(card);
    }
    Cards.last()->SetShowDeck(true);
    Cards.last()->show();
}

TDeck::~TDeck()
{
    for (TCard *card : std::as_const(Cards)) {
        card->hide();
        card->deleteLater();
    }
}

void TDeck::Shuffle()
{
    for (int i = Count - 1; i >= 1; --i) {
        const int j = Platform::RandomInt(i);
        Cards.swapItemsAt(i, j);
        if (i % 2 == 0)
            Cards[i]->move(ShuffleDrawX, Cards[i]->y());
        Cards[i]->repaint();
    }
    for (TCard *card : std::as_const(Cards)) {
        card->move(Origin);
        card->SetShowDeck(true);
        card->show();
        card->raise();
    }
    TopIndex = Count - 1;
}
