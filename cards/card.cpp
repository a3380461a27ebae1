// SPDX-License-Identifier: MIT
#include "cards/card.h"

#include "cards/cardpictures.h"

#include <algorithm>
#include <QAccessible>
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
                                               : CardPictures::Face(FSuit, FValue, scale, FFaces),
                                     scale);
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
    constexpr int RingWidth = 3;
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
