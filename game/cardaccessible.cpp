// SPDX-License-Identifier: MIT
#include "game/cardaccessible.h"

#include "cards/card.h"
#include "cards/tablegrid.h"
#include "game/form1.h"
#include "rules/gametexts.h"

TCardAccessible::TCardAccessible(TCard *card) : QAccessibleWidget(card, QAccessible::Button) {}

TCard *TCardAccessible::Card() const
{
    return static_cast<TCard *>(widget());
}

QString TCardAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    const TCardIdentity face{Card()->Value(), Card()->Suit()};
    const auto *form = qobject_cast<const TForm1 *>(Card()->parentWidget());
    const int slot = form ? form->SlotOf(Card()) : -1;
    if (slot < 0)
        return Card()->ShowDeck() ? GameTexts::FaceDownName() : GameTexts::FaceName(face);
    const auto [row, column] = TableGrid::SlotPlace(slot);
    return GameTexts::CardName(face, Card()->ShowDeck(), row + 1, column + 1);
}

QAccessible::State TCardAccessible::state() const
{
    // A face-up card cannot be turned until its turn has ended.
    QAccessible::State state = QAccessibleWidget::state();
    state.disabled = !Card()->ShowDeck();
    // Qt 6.4 tells a reader only that a card starts or stops showing, and reports "visible" and
    // "showing" together, so a card read while hidden would stay invisible to the reader after
    // the next deal shows it. So a card is never invisible here: the window lists only its shown
    // cards, and the showing events say when one comes and goes.
    state.invisible = false;
    return state;
}

QStringList TCardAccessible::actionNames() const
{
    const QStringList others = QAccessibleWidget::actionNames();
    return Card()->ShowDeck() ? QStringList{pressAction()} + others : others;
}

void TCardAccessible::doAction(const QString &actionName)
{
    if (actionName != pressAction() || !Card()->ShowDeck()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Later, from the event loop: the reader's call returns first, even when the turn ends the
    // game and its message box waits for an answer.
    TCard *card = Card();
    QMetaObject::invokeMethod(
        card, [card] { card->Press(); }, Qt::QueuedConnection);
}

QStringList TCardAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction())
        return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
