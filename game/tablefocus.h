// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>

class QKeyEvent;
class QWidget;
class TCard;
class TDeck;
class TMatchGame;

// The keyboard's way round the table: a ring on one card of the grid, moved by the arrows, Home
// and End past the cards that have left; Space or Enter presses the ring card. Only the ring card
// takes the focus, so the table is one stop of the tab chain, right after `before`.
class TTableFocus : public QObject
{
    Q_OBJECT
public:
    // On the cards of `window`'s table deck, which lie as `game` has them; before the first
    // deal there are none.
    TTableFocus(QWidget *window, QWidget *before, const TMatchGame &game);

    // Takes the keys of a card new to the table.
    void Watch(TCard *card);
    // After each deal of the table deck: the ring on the first card, with the focus if the table
    // had it.
    void AfterDeal(const TDeck &deck);
    // After a set has left the table: the ring on the nearest card still there.
    void AfterSetLeft();

    // Where a key takes the ring from a slot of the grid, given which slots hold a card.
    static int Step(const QList<bool> &onTable, int from, int key);
    // The slot nearest to `from` that holds a card, or -1 when none does.
    static int Nearest(const QList<bool> &onTable, int from);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const QList<TCard *> &Cards() const;
    QList<bool> OnTable() const;
    TCard *RingCard() const;
    bool TableHasFocus() const;
    void MoveRing(int index, bool focus);
    bool KeyPressed(TCard *card, const QKeyEvent *event);

    QWidget *FWindow;
    QWidget *FBefore;
    const TMatchGame &FGame;
    const TDeck *FDeck = nullptr;
    int FRing = -1;
    // The ring card left while it had the focus; the next ring card takes it.
    bool FFocusLeft = false;
};
