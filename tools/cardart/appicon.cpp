// SPDX-License-Identifier: MIT
#include "appicon.h"

#include "backs.h"
#include "faces.h"

#include <QPainter>

namespace CardArt {

namespace {

struct Placement
{
    qreal dx;
    qreal dy;
    qreal degrees;
};

// In a 128 unit square; both cards keep their 71 x 96 proportions.
constexpr qreal IconUnits = 128.0;
constexpr qreal CardScale = 0.9;
constexpr Placement BackCard{44.5, 64.0, -14.0};
constexpr Placement FaceCard{83.5, 64.0, 12.0};

void place(QPainter &p, const Placement &at)
{
    p.translate(at.dx, at.dy);
    p.rotate(at.degrees);
    p.scale(CardScale, CardScale);
    p.translate(-CardCentre);
}

} // namespace

QImage drawAppIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / IconUnits, size / IconUnits);
    p.save();
    place(p, BackCard);
    drawBack(p, "STD1");
    p.restore();
    p.save();
    place(p, FaceCard);
    drawFace(p, Suit::Hearts, 1);
    p.restore();
    p.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

QString appIconSvg()
{
    return {};
}

} // namespace CardArt
