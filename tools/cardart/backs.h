// SPDX-License-Identifier: MIT
#pragma once

#include "cards/cardnames.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QRgb>
#include <QString>
#include <QStringList>

class QPainter;

namespace CardArt {

// The game's back names in TDecks order, then the spare back.
QStringList backNames();
QString backName(TDecks deck);

// Draws the back called `name` (one of backNames()) in card units; false, with nothing drawn,
// for a name without a design.
bool drawBack(QPainter &p, const QString &name);

// The crosshatch of STD1, shared with the scalable icon.
QPainterPath std1Hatch();

// FISHES2 is stored with 16 colours, so its design colours double as its palette.
QList<QRgb> fishes2Palette();

} // namespace CardArt
