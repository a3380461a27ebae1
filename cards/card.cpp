// SPDX-License-Identifier: MIT
#include "cards/card.h"

#include "cards/cardpictures.h"

#include <algorithm>
#include <QHash>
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

namespace {
// At a scale between the two picture sizes, the double-size picture scaled smoothly to the
// device's pixels looks right where a blit at paint time would be jagged. Made once per picture
// and scale.
const QImage &ForScale(const QImage &picture, qreal scale)
{
    if (scale == 1.0 || scale == 2.0)
        return picture;
    static QHash<std::pair<qint64, qreal>, QImage> scaled;
    QImage &image = scaled[{picture.cacheKey(), scale}];
    if (image.isNull()) {
        image = picture.scaled(qCeil(TCard::CardWidth * scale), qCeil(TCard::CardHeight * scale),
                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(scale);
    }
    return image;
}
} // namespace

void TCard::Paint()
{
    const qreal scale = devicePixelRatioF();
    const QImage &picture = ForScale(FShowDeck ? CardPictures::Back(FDeckType, scale)
                                               : CardPictures::Face(FSuit, FValue, scale),
                                     scale);
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
    painter.end();
    emit OnPaint(this);
}

void TCard::mouseReleaseEvent(QMouseEvent *event)
{
    emit OnMouseUp(this, event->button(), event->modifiers(), event->position().toPoint());
}
