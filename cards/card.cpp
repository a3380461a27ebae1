// SPDX-License-Identifier: MIT
#include "cards/card.h"

#include "cards/cardpictures.h"

#include <algorithm>
#include <QMouseEvent>
#include <QPainter>

TCard::TCard(QWidget *owner) : QWidget(owner)
{
    // Fixed, so that no resize ever takes.
    setFixedSize(CardWidth, CardHeight);
    // The picture covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCard::SetValue(int value)
{
    FValue = static_cast<TCardValue>(std::clamp(value, 1, ValueCount));
    repaint();
}

void TCard::SetSuit(TCardSuit suit)
{
    FSuit = suit;
    repaint();
}

void TCard::SetDeckType(TDecks deck)
{
    FDeckType = deck;
    repaint();
}

void TCard::SetShowDeck(bool showDeck)
{
    FShowDeck = showDeck;
    repaint();
}

QString TCard::PictureName() const
{
    return FShowDeck ? CardPictures::BackName(FDeckType) : CardPictures::FaceName(FSuit, FValue);
}

void TCard::paintEvent(QPaintEvent *)
{
    Paint();
}

void TCard::Paint()
{
    const qreal scale = devicePixelRatioF();
    const QImage &picture =
        FShowDeck ? CardPictures::Back(FDeckType, scale) : CardPictures::Face(FSuit, FValue, scale);
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
    painter.end();
    emit OnPaint(this);
}

void TCard::mouseReleaseEvent(QMouseEvent *event)
{
    emit OnMouseUp(this, event->button(), event->modifiers(), event->position().toPoint());
}
