// SPDX-License-Identifier: MIT
#include "game/tablefocus.h"

#include "cards/card.h"
#include "cards/deck.h"
#include "cards/tablegrid.h"
#include "rules/matchgame.h"

#include <QKeyEvent>
#include <tuple>

namespace {
// Moves one keyboard stop over a grid of cards kept as a flat list of slots, row after row. Key
// presses and hides of watched cards arrive in eventFilter; an arrow goes through KeyPressed to
// Step, which picks a slot, and MoveRing hands over tab stop and focus. FRing indexes both the
// game's table and the deck's cards, so the two must share one order. AfterDeal must come first,
// as it supplies the deck.
constexpr int Columns = TableGrid::CardsPerRow;

int Row(int slot)
{
    return slot / Columns;
}

int Column(int slot)
{
    return slot % Columns;
}

// The nearest card along a row, one way, or -1.
int AlongRow(const QList<bool> &onTable, int from, int direction)
{
    // Row(-1) is 0, since division truncates, so the row test alone would not stop a step left
    // from slot 0.
    for (int slot = from + direction; slot >= 0 && slot < onTable.size() && Row(slot) == Row(from);
         slot += direction)
        if (onTable[slot])
            return slot;
    return -1;
}

// In the nearest row one way that still holds a card, the card nearest the column; or -1.
int AcrossRows(const QList<bool> &onTable, int from, int direction)
{
    // Rounds up to count a part-filled last row: with 5 columns, 12 slots give (12 + 4) / 5 = 3
    // rows.
    const int rows = (onTable.size() + Columns - 1) / Columns;
    for (int row = Row(from) + direction; row >= 0 && row < rows; row += direction) {
        // Starts afresh in each row, so a nearer row wins however far off its card's column is; of
        // two equally near cards the left one stays.
        int best = -1;
        for (int slot = row * Columns; slot < std::min<int>((row + 1) * Columns, onTable.size());
             ++slot)
            if (onTable[slot] && (best < 0 || std::abs(Column(slot) - Column(from)) <
                                                  std::abs(Column(best) - Column(from))))
                best = slot;
        if (best >= 0)
            return best;
    }
    return -1;
}
} // namespace

TTableFocus::TTableFocus(QWidget *window, QWidget *before, const TMatchGame &game)
    : QObject(window), FWindow(window), FBefore(before), FGame(game)
{}

const QList<TCard *> &TTableFocus::Cards() const
{
    static const QList<TCard *> none;
    return FDeck ? FDeck->Cards() : none;
}

QList<bool> TTableFocus::OnTable() const
{
    QList<bool> onTable;
    for (const TSlot &slot : FGame.Table())
        onTable.append(slot.Place != TPlace::Gone);
    return onTable;
}

TCard *TTableFocus::RingCard() const
{
    // An index outside the list, such as -1, gives null: no ring card.
    return Cards().value(FRing);
}

// A ring card that was hidden has given up the focus, so FFocusLeft stands in for it. The null
// test keeps a missing focus widget from matching a missing ring card.
bool TTableFocus::TableHasFocus() const
{
    // The window's focus widget, which it keeps while a dialog is in front.
    return FFocusLeft || (FWindow->focusWidget() && FWindow->focusWidget() == RingCard());
}

int TTableFocus::Step(const QList<bool> &onTable, int from, int key)
{
    int to = -1;
    switch (key) {
    case Qt::Key_Left:
        to = AlongRow(onTable, from, -1);
        break;
    case Qt::Key_Right:
        to = AlongRow(onTable, from, +1);
        break;
    case Qt::Key_Up:
        to = AcrossRows(onTable, from, -1);
        break;
    case Qt::Key_Down:
        to = AcrossRows(onTable, from, +1);
        break;
    case Qt::Key_Home:
        to = onTable.indexOf(true);
        break;
    case Qt::Key_End:
        to = onTable.lastIndexOf(true);
        break;
    }
    return to >= 0 ? to : from;
}

int TTableFocus::Nearest(const QList<bool> &onTable, int from)
{
    // Fewest steps on the grid; between equals, the one after in reading order, then the closest.
    const auto rank = [from](int slot) {
        const int steps = std::abs(Row(slot) - Row(from)) + std::abs(Column(slot) - Column(from));
        // false sorts before true: with 5 columns and from = 6, slots 1 and 11 are both one step
        // away, and 11 wins. A card still at from scores 0 steps and is kept.
        return std::make_tuple(steps, slot < from, std::abs(slot - from));
    };
    int best = -1;
    for (int slot = 0; slot < onTable.size(); ++slot)
        if (onTable[slot] && (best < 0 || rank(slot) < rank(best)))
            best = slot;
    return best;
}

void TTableFocus::Watch(TCard *card)
{
    card->installEventFilter(this);
}

void TTableFocus::AfterDeal(const TDeck &deck)
{
    FDeck = &deck;
    // Asked before FFocusLeft and FRing are reset, since the answer rests on both.
    const bool focus = TableHasFocus();
    FFocusLeft = false;
    FRing = -1;
    // With FRing at -1, MoveRing sees no previous card, so the old tab stop is cleared here.
    for (TCard *card : Cards())
        card->setFocusPolicy(Qt::NoFocus);
    MoveRing(OnTable().indexOf(true), focus);
}

void TTableFocus::AfterSetLeft()
{
    const bool focus = TableHasFocus();
    FFocusLeft = false;
    MoveRing(Nearest(OnTable(), FRing), focus);
}

void TTableFocus::MoveRing(int index, bool focus)
{
    TCard *previous = RingCard();
    FRing = index;
    TCard *card = RingCard();
    if (!card)
        return;
    card->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(FBefore, card);
    if (focus)
        card->setFocus(Qt::OtherFocusReason);
    // When the ring stays on its card, that card must remain the tab stop.
    if (previous && previous != card)
        previous->setFocusPolicy(Qt::NoFocus);
}

bool TTableFocus::eventFilter(QObject *watched, QEvent *event)
{
    // Events also come while a card is still being built, before it is a TCard.
    auto *card = qobject_cast<TCard *>(watched);
    if (!card)
        return false;
    if (event->type() == QEvent::KeyPress)
        return KeyPressed(card, static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::Hide && card->window()->focusWidget() == card) {
        // Held here rather than passed down the tab chain, so that the next card takes it.
        FFocusLeft = true;
        card->clearFocus();
    }
    return false;
}

bool TTableFocus::KeyPressed(TCard *card, const QKeyEvent *event)
{
    // Keypad keys carry KeypadModifier, so it is masked out; with Ctrl, Shift or Alt held the key
    // passes on.
    if (card != RingCard() || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Auto-repeat is swallowed, so a held key presses the card once.
        if (!event->isAutoRepeat())
            card->Press();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        MoveRing(Step(OnTable(), FRing, event->key()), true);
        return true;
    }
    return false;
}
