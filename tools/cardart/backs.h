// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QRgb>
#include <QString>
#include <QStringList>

class QPainter;

namespace CardArt {

QStringList backNames();

// Draws the back called `name` ("STD1", "BEACHANIM", ...) in 71 x 96 card units.
void drawBack(QPainter &p, const QString &name);

// The crosshatch of STD1, shared with the scalable icon.
QPainterPath std1Hatch();

// FISHES2 is stored with 16 colours, so its design colours double as its palette.
QList<QRgb> fishes2Palette();

} // namespace CardArt
