// SPDX-License-Identifier: MIT
#pragma once

#include "cards/cardnames.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace CardArt {

// The game's card size (CardWidth x CardHeight) is the logical size; the 2x pictures scale the
// painter, never the geometry.
constexpr QPointF CardCentre{CardWidth / 2.0, CardHeight / 2.0};

// The game's suits, in its order.
using Suit = TCardSuit;

namespace Colour {
const QColor Table{255, 255, 221};
const QColor Paper{255, 255, 255};
const QColor Border{72, 72, 72};
const QColor Red{200, 20, 40};
const QColor Black{20, 20, 20};
const QColor Gold{236, 178, 36};
const QColor GoldDark{170, 110, 20};
const QColor Blue{36, 78, 168};
const QColor BlueLight{120, 160, 222};
const QColor Skin{250, 214, 178};
const QColor Steel{196, 206, 220};
} // namespace Colour

bool isRed(Suit suit);
// The colour of a suit in the faces being drawn.
QColor suitColour(Suit suit);

// A colour for each suit, in the game's order, for the faces other than the standard ones: far
// apart in CIELAB for every eye, also under protanopia, deuteranopia and tritanopia.
namespace FourColours {
const QColor Spades = Colour::Black;
const QColor Diamonds{30, 70, 190};
const QColor Clubs{10, 160, 120};
const QColor Hearts = Colour::Red;
} // namespace FourColours

// The set of faces that drawFace and suitColour follow; TFaces::Standard until changed.
void setFaces(TFaces faces);
TFaces faces();

// Suit symbol of the given height, centred on the origin, pointing up.
QPainterPath suitPath(Suit suit, qreal height);

void drawSuit(QPainter &p, Suit suit, QPointF centre, qreal height, bool upsideDown = false,
              const QColor &colour = QColor());

// The rounded card body with its border; everything outside it stays table colour.
QPainterPath cardOutline();
void drawCardBody(QPainter &p, const QColor &fill = Colour::Paper);

// Turns the painter 180 degrees about the card centre.
void turnAboutCentre(QPainter &p);

// A filled ring of points, handy for crowns, flowers and gear.
QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points, qreal turnDegrees = 0);

} // namespace CardArt
