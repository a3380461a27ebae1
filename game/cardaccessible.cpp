// SPDX-License-Identifier: MIT
#include "game/cardaccessible.h"

#include "cards/card.h"
#include "cards/cardnames.h"
#include "game/tablefocus.h"

TCardAccessible::TCardAccessible(TCard *card) : QAccessibleWidget(card, QAccessible::Button) {}

TCard *TCardAccessible::Card() const
{
    return static_cast<TCard *>(widget());
}

QString TCardAccessible::FaceName(const TCard *card)
{
    if (card->ShowDeck())
        return QStringLiteral("Face-down card");
    return QString::fromLatin1(ValueWord(card->Value())) + QStringLiteral(" of ") +
           QLatin1String(SuitWord(card->Suit()));
}

QString TCardAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    const QPoint place = TTableFocus::Place(Card());
    return QStringLiteral("%1, row %2, column %3")
        .arg(FaceName(Card()))
        .arg(place.y())
        .arg(place.x());
}

QAccessible::State TCardAccessible::state() const
{
    // A face-up card cannot be turned until its turn has ended.
    QAccessible::State state = QAccessibleWidget::state();
    state.disabled = !Card()->ShowDeck();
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
