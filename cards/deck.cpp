// SPDX-License-Identifier: MIT
#include "cards/deck.h"

#include "cards/card.h"
#include "platform/random.h"

#include <algorithm>

namespace {
constexpr int FullDeck = SuitCount * ValueCount;
// Where a card that lands on an even place is drawn while the shuffle runs.
constexpr int ShuffleDrawX = 8;

int ForcedCount(int count)
{
    return std::clamp(count, 1, FullDeck);
}

TCardIdentity IdentityAt(int k)
{
    return {static_cast<TCardValue>(k / SuitCount + 1), static_cast<TCardSuit>(k % SuitCount)};
}
} // namespace

std::vector<int> ShuffleSwaps(int count)
{
    std::vector<int> swaps;
    for (int i = count - 1; i >= 1; --i)
        swaps.push_back(Platform::RandomInt(i));
    return swaps;
}

std::array<TCardIdentity, FullDeck> ShuffledIdentities()
{
    std::array<TCardIdentity, FullDeck> cards;
    for (int k = 0; k < FullDeck; ++k)
        cards[k] = IdentityAt(k);
    int i = FullDeck - 1;
    for (int j : ShuffleSwaps(FullDeck))
        std::swap(cards[i--], cards[j]);
    return cards;
}

TDeck::TDeck(QWidget *window, QPoint origin, int count) : FWindow(window), FOrigin(origin)
{
    Renew(count);
}

TDeck::~TDeck()
{
    qDeleteAll(FCards);
}

void TDeck::Renew(int count, const QObject *busy)
{
    count = ForcedCount(count);
    while (FCards.size() > count) {
        TCard *card = FCards.takeLast();
        if (card == busy) {
            card->hide();
            card->deleteLater();
        } else {
            delete card;
        }
    }
    for (int k = 0; k < count; ++k) {
        if (k == FCards.size())
            FCards.append(new TCard(FWindow));
        Dress(FCards[k], k);
    }
    FCards.last()->SetShowDeck(true);
    FCards.last()->show();
    FTopIndex = 0;
}

void TDeck::Dress(TCard *card, int k)
{
    // Hidden before the first write, which would otherwise draw it.
    card->hide();
    card->SetShowDeck(false);
    const auto [value, suit] = IdentityAt(k);
    card->SetValue(value);
    card->SetSuit(suit);
    card->move(FOrigin);
}

void TDeck::Shuffle()
{
    int i = Count() - 1;
    for (int j : ShuffleSwaps(Count())) {
        FCards.swapItemsAt(i, j);
        if (i % 2 == 0)
            FCards[i]->move(ShuffleDrawX, FCards[i]->y());
        FCards[i]->Redraw();
        --i;
    }
    for (TCard *card : std::as_const(FCards)) {
        card->move(FOrigin);
        card->SetShowDeck(true);
        card->show();
        card->raise();
    }
    FTopIndex = Count() - 1;
}
