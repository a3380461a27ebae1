// SPDX-License-Identifier: MIT
#include "cards/card.h"

#include "cards/cardpictures.h"

#include <algorithm>
#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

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
    Redraw();
    AnnounceName();
}

void TCard::SetSuit(TCardSuit suit)
{
    FSuit = suit;
    Redraw();
    AnnounceName();
}

void TCard::SetDeckType(TDecks deck)
{
    FDeckType = deck;
    Redraw();
}

void TCard::SetFaces(TFaces faces)
{
    FFaces = faces;
    // A face-down card looks the same in every set.
    if (!FShowDeck)
        Redraw();
}

void TCard::SetShowDeck(bool showDeck)
{
    FShowDeck = showDeck;
    Redraw();
    AnnounceName();
}

int TCard::PaintBatch::FDepth = 0;

void TCard::SetTableScale(qreal factor)
{
    FTableScale = factor;
    setFixedSize(qRound(CardWidth * factor), qRound(CardHeight * factor));
}

void TCard::Redraw()
{
    if (PaintBatch::Active())
        update();
    else
        repaint();
}

QString TCard::PictureName() const
{
    return FShowDeck ? CardPictures::BackName(FDeckType)
                     : CardPictures::FaceName(FSuit, FValue, FFaces);
}

void TCard::paintEvent(QPaintEvent *)
{
    Paint();
}

void TCard::Paint()
{
    // Drawn from a picture at least as large as the device pixels it covers, never stretched.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(qCeil(width() * ratio), qCeil(height() * ratio));
    const QImage &picture = FShowDeck
                                ? CardPictures::BackCovering(FDeckType, pixels, ratio)
                                : CardPictures::FaceCovering(FSuit, FValue, pixels, ratio, FFaces);
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
    if (hasFocus())
        DrawFocusRing(painter);
    painter.end();
    Q_EMIT OnPaint(this);
}

void TCard::DrawFocusRing(QPainter &painter)
{
    // Over the picture, never into the shared one; inset by half the pen to stay on the card.
    const int RingWidth = std::max(1, qRound(3 * FTableScale));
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
    Q_EMIT OnMouseUp(this, Qt::LeftButton, Qt::NoModifier, rect().center());
}

void TCard::mouseReleaseEvent(QMouseEvent *event)
{
    Q_EMIT OnMouseUp(this, event->button(), event->modifiers(), event->position().toPoint());
}
