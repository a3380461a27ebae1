// SPDX-License-Identifier: MIT
#include "painting.h"

#include <QPainter>
#include <QtMath>

namespace CardArt {

// Provides the shapes and colours from which the cards are painted. Each suit is outlined at
// height 1 around the origin, enlarged by suitPath, and then placed and coloured by drawSuit. The
// chosen set of faces is shared state that suitColour reads at each call, so it must be set before
// drawing starts. The functions that draw restore the painter they are given, whereas
// turnAboutCentre leaves it turned.
bool isRed(Suit suit)
{
    return suit == Suit::Diamonds || suit == Suit::Hearts;
}

// One value for the whole process without locking, so two threads cannot draw different faces at
// the same time.
static TFaces currentFaces = TFaces::Standard;

void setFaces(TFaces faces)
{
    currentFaces = faces;
}

TFaces faces()
{
    return currentFaces;
}

QColor suitColour(Suit suit)
{
    if (currentFaces == TFaces::Standard)
        return isRed(suit) ? Colour::Red : Colour::Black;
    switch (suit) {
    case Suit::Spades:
        return FourColours::Spades;
    case Suit::Diamonds:
        return FourColours::Diamonds;
    case Suit::Clubs:
        return FourColours::Clubs;
    case Suit::Hearts:
        // Hearts leaves the switch for the return below, which also gives the function a result
        // after the switch.
        break;
    }
    return FourColours::Hearts;
}

// Y grows downwards, so the tip is at 0.5 and the lobes reach -0.5. The right half repeats the
// left with x negated and the curves in reverse order; change both together.
static QPainterPath heartUnit()
{
    QPainterPath path;
    path.moveTo(0, 0.5);
    path.cubicTo(-0.16, 0.3, -0.49, 0.1, -0.49, -0.2);
    path.cubicTo(-0.49, -0.39, -0.36, -0.5, -0.235, -0.5);
    path.cubicTo(-0.1, -0.5, -0.02, -0.42, 0, -0.3);
    path.cubicTo(0.02, -0.42, 0.1, -0.5, 0.235, -0.5);
    path.cubicTo(0.36, -0.5, 0.49, -0.39, 0.49, -0.2);
    path.cubicTo(0.49, 0.1, 0.16, 0.3, 0, 0.5);
    path.closeSubpath();
    return path;
}

static QPainterPath spadeUnit()
{
    QPainterPath path;
    path.moveTo(0, -0.5);
    path.cubicTo(0.14, -0.3, 0.48, -0.16, 0.48, 0.09);
    path.cubicTo(0.48, 0.27, 0.36, 0.35, 0.24, 0.35);
    path.cubicTo(0.13, 0.35, 0.06, 0.3, 0.035, 0.23);
    path.cubicTo(0.05, 0.36, 0.1, 0.45, 0.2, 0.5);
    path.lineTo(-0.2, 0.5);
    path.cubicTo(-0.1, 0.45, -0.05, 0.36, -0.035, 0.23);
    path.cubicTo(-0.06, 0.3, -0.13, 0.35, -0.24, 0.35);
    path.cubicTo(-0.36, 0.35, -0.48, 0.27, -0.48, 0.09);
    path.cubicTo(-0.48, -0.16, -0.14, -0.3, 0, -0.5);
    path.closeSubpath();
    return path;
}

// The control points lie inside the straight edges, which makes the sides curve inwards. The width
// is 0.8 of the height.
static QPainterPath diamondUnit()
{
    QPainterPath path;
    path.moveTo(0, -0.5);
    path.quadTo(0.15, -0.2, 0.4, 0);
    path.quadTo(0.15, 0.2, 0, 0.5);
    path.quadTo(-0.15, 0.2, -0.4, 0);
    path.quadTo(-0.15, -0.2, 0, -0.5);
    path.closeSubpath();
    return path;
}

static QPainterPath clubUnit()
{
    const qreal r = 0.225;
    QPainterPath leaves;
    leaves.addEllipse(QPointF(0, -0.275), r, r);
    leaves.addEllipse(QPointF(-0.255, 0.075), r, r);
    leaves.addEllipse(QPointF(0.255, 0.075), r, r);
    // Fills the gap that the three leaves leave between them.
    leaves.addEllipse(QPointF(0, -0.02), 0.14, 0.14);
    QPainterPath stem;
    stem.moveTo(-0.04, 0.0);
    stem.lineTo(0.04, 0.0);
    stem.cubicTo(0.05, 0.3, 0.1, 0.44, 0.2, 0.5);
    stem.lineTo(-0.2, 0.5);
    stem.cubicTo(-0.1, 0.44, -0.05, 0.3, -0.04, 0.0);
    stem.closeSubpath();
    QPainterPath all;
    // The parts overlap, and the default odd-even rule would leave holes there. simplified() then
    // merges them into one outline.
    all.setFillRule(Qt::WindingFill);
    all.addPath(leaves);
    all.addPath(stem);
    return all.simplified();
}

QPainterPath suitPath(Suit suit, qreal height)
{
    QPainterPath unit;
    switch (suit) {
    case Suit::Spades:
        unit = spadeUnit();
        break;
    case Suit::Diamonds:
        unit = diamondUnit();
        break;
    case Suit::Clubs:
        unit = clubUnit();
        break;
    case Suit::Hearts:
        unit = heartUnit();
        break;
    }
    // The unit shapes span -0.5 to 0.5 vertically, so a height of 20 reaches from -10 to 10.
    QTransform scale;
    scale.scale(height, height);
    return scale.map(unit);
}

void drawSuit(QPainter &p, Suit suit, QPointF centre, qreal height, bool upsideDown,
              const QColor &colour)
{
    p.save();
    // Moving before turning makes the symbol rotate about its own centre instead of the painter's
    // origin.
    p.translate(centre);
    if (upsideDown)
        p.rotate(180);
    p.setPen(Qt::NoPen);
    // The default argument is an invalid colour, which selects the suit's colour in the current
    // faces.
    p.setBrush(colour.isValid() ? colour : suitColour(suit));
    p.drawPath(suitPath(suit, height));
    p.restore();
}

QPainterPath cardOutline()
{
    QPainterPath path;
    // A pen one unit wide straddles its path, so the inset of 0.5 keeps the border within the
    // card, covering 0 to 1 at the left edge.
    path.addRoundedRect(QRectF(0.5, 0.5, CardWidth - 1, CardHeight - 1), 4.5, 4.5);
    return path;
}

void drawCardBody(QPainter &p, const QColor &fill)
{
    p.save();
    p.setPen(QPen(Colour::Border, 1.0));
    p.setBrush(fill);
    p.drawPath(cardOutline());
    p.restore();
}

// Maps (x, y) to (CardWidth - x, CardHeight - y). The change stays on the painter, so callers save
// and restore around it or call it a second time.
void turnAboutCentre(QPainter &p)
{
    p.translate(CardWidth, CardHeight);
    p.rotate(180);
}

QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points, qreal turnDegrees)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = (i % 2 == 0) ? outer : inner;
        // Corners alternate between the two radii, and -90 puts the first at the top. With 5
        // points the step is 36 degrees: outer at -90, inner at -54, outer at -18.
        const qreal a = qDegreesToRadians(turnDegrees - 90.0 + 180.0 * i / points);
        const QPointF pt = centre + QPointF(r * qCos(a), r * qSin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

} // namespace CardArt
