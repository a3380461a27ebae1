// SPDX-License-Identifier: MIT
#include "cards/deck.h"

#include "cards/card.h"
#include "cards/tablegrid.h"

#include <algorithm>

namespace {
constexpr int FullDeck = SuitCount * ValueCount;
// Where a card that lands on an even place is drawn while the shuffle runs.
constexpr int ShuffleDrawX = 8;

// A count of 0 becomes 1 and 60 becomes 52. Renew relies on the lower bound, because it calls
// FCards.last() without testing for an empty list.
int ForcedCount(int count)
{
    return std::clamp(count, 1, FullDeck);
}
} // namespace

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
        // Deleting a card inside its own event handler would return control into a destroyed
        // object. It has left FCards already, so the destructor will not delete it a second time.
        if (card == busy) {
            card->hide();
            card->deleteLater();
        } else {
            delete card;
        }
    }
    for (int k = 0; k < count; ++k) {
        if (k == FCards.size()) {
            FCards.append(new TCard(FWindow));
            FCards.last()->SetTableScale(FTableScale);
        }
        Stack(FCards[k], k);
    }
    FCards.last()->SetShowDeck(true);
    FCards.last()->show();
    FTopIndex = 0;
}

void TDeck::Stack(TCard *card, int k)
{
    // Hidden before the first write, which would otherwise draw it.
    card->hide();
    card->SetShowDeck(false);
    const auto [value, suit] = DeckIdentityAt(k);
    card->SetValue(value);
    card->SetSuit(suit);
    card->move(FOrigin);
}

void TDeck::Shuffle()
{
    int i = Count() - 1;
    // Position i starts at the last card and drops by one for each index drawn, so the indices
    // must be used in the order they come.
    for (int j : ShuffleSwaps(Count())) {
        FCards.swapItemsAt(i, j);
        if (i % 2 == 0)
            FCards[i]->move(ShuffleDrawX, FCards[i]->y());
        FCards[i]->Redraw();
        --i;
    }
    // Raising in list order leaves the last card on top, which is the one FTopIndex names.
    for (TCard *card : std::as_const(FCards)) {
        card->move(FOrigin);
        card->SetShowDeck(true);
        card->show();
        card->raise();
    }
    FTopIndex = Count() - 1;
}

void TDeck::Lay(const std::vector<TSlot> &table)
{
    Q_ASSERT(int(table.size()) == Count());
    for (int k = 0; k < Count(); ++k) {
        // Moved before Dress can show it, so a hidden card first appears in its own slot.
        Place(k);
        Dress(k, table[k]);
        FCards[k]->raise();
    }
    FTopIndex = Count() - 1;
}

void TDeck::Dress(int k, const TSlot &slot)
{
    TCard *card = FCards[k];
    // A set that leaves the table goes as it lay, face up.
    if (slot.Place == TPlace::Gone) {
        card->hide();
        return;
    }
    // Each setter redraws the card, so an unchanged slot costs no painting.
    if (card->Value() != slot.Card.first)
        card->SetValue(slot.Card.first);
    if (card->Suit() != slot.Card.second)
        card->SetSuit(slot.Card.second);
    if (card->ShowDeck() != (slot.Place == TPlace::Down))
        card->SetShowDeck(slot.Place == TPlace::Down);
    card->show();
}

void TDeck::Place(int k)
{
    // At a factor of 1.5, card 13 goes to x 357, y 167.
    const auto [x, y, width, height] = TableGrid::SlotRect(k, FTableScale);
    FCards[k]->move(x, y);
}

void TDeck::SetTableScale(double factor)
{
    // Stored before the loop because Place reads it, and kept for the cards that Renew creates
    // later.
    FTableScale = factor;
    for (int k = 0; k < Count(); ++k) {
        FCards[k]->SetTableScale(factor);
        Place(k);
    }
}
