// SPDX-License-Identifier: MIT
#include "backs.h"

#include "painting.h"

#include <QPainter>

namespace CardArt {

namespace {

// The pattern area inside the white edge shared by all backs.
const QRectF Inner(4.0, 4.0, 63.0, 88.0);

QPainterPath innerPath()
{
    QPainterPath path;
    path.addRoundedRect(Inner, 2.0, 2.0);
    return path;
}

void plain(QPainter &p, const QColor &colour)
{
    p.fillRect(Inner, colour);
}

} // namespace

QStringList backNames()
{
    return {"STD1",  "STD2",  "FISHES1", "FISHES2", "BEACH", "LEAVES1",  "LEAVES2",
            "ROBOT", "ROSES", "SHELL",   "CASTLE",  "HAND",  "BEACHANIM"};
}

QList<QRgb> fishes2Palette()
{
    return {qRgb(255, 255, 221), qRgb(72, 72, 72),   qRgb(255, 255, 255), qRgb(20, 60, 140),
            qRgb(40, 110, 190),  qRgb(250, 130, 20), qRgb(255, 210, 40),  qRgb(20, 20, 20),
            qRgb(150, 210, 240), qRgb(40, 150, 70),  qRgb(230, 200, 130), qRgb(200, 20, 40),
            qRgb(120, 60, 160),  qRgb(90, 170, 220), qRgb(180, 80, 10),   qRgb(160, 160, 160)};
}

void drawBack(QPainter &p, const QString &name)
{
    drawCardBody(p);
    p.save();
    p.setClipPath(innerPath());
    const int index = backNames().indexOf(name);
    const QColor colours[] = {{36, 78, 168},  {200, 20, 40}, {20, 90, 170},   {20, 60, 140},
                              {250, 190, 80}, {120, 70, 30}, {40, 150, 70},   {90, 90, 110},
                              {170, 20, 70},  {0, 140, 150}, {120, 170, 230}, {140, 60, 160},
                              {240, 170, 70}};
    plain(p, colours[qMax(0, index)]);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    for (int i = 0; i <= index; ++i)
        p.drawEllipse(QPointF(12 + (i % 4) * 15, 14 + (i / 4) * 15), 5, 5);
    p.restore();
}

} // namespace CardArt
