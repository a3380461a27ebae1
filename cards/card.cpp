// SPDX-License-Identifier: MIT
#include "cards/card.h"

#include "cards/cardpictures.h"

#include <algorithm>
#include <QAccessible>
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
    AnnounceName();
}

void TCard::SetSuit(TCardSuit suit)
{
    FSuit = suit;
    repaint();
    AnnounceName();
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
    AnnounceName();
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
    if (hasFocus())
        DrawFocusRing(painter);
    painter.end();
    emit OnPaint(this);
}

void TCard::DrawFocusRing(QPainter &painter)
{
    // Over the picture, never into the shared one; inset by half the pen to stay on the card.
    constexpr int RingWidth = 2;
    painter.setPen(QPen(palette().color(QPalette::Highlight), RingWidth, Qt::SolidLine,
                        Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(RingWidth / 2.0, RingWidth / 2.0, -RingWidth / 2.0,
                                             -RingWidth / 2.0));
}

void TCard::AnnounceName()
{
    // A hidden card is not on the table, so nobody is listening for it.
    if (isVisible()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TCard::Press()
{
    emit OnMouseUp(this, Qt::LeftButton, Qt::NoModifier, rect().center());
}

void TCard::mouseReleaseEvent(QMouseEvent *event)
{
    emit OnMouseUp(this, event->button(), event->modifiers(), event->position().toPoint());
}
