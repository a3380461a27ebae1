// SPDX-License-Identifier: MIT
#include "glyphs.h"

#include <QColor>
#include <QPainter>

namespace CardArt {

// All centre lines sit inside x 1..6, y 1..9 so the stroke stays in the 7 x 10 box.
static QPainterPath digit(int d, qreal dx = 0)
{
    // The paths are lines for a pen, to be stroked and not filled. A value outside 0 to 9 gives an
    // empty path.
    QPainterPath s;
    switch (d) {
    case 0:
        s.addRoundedRect(QRectF(1.1, 1.0, 4.8, 8.0), 2.4, 2.9);
        break;
    case 1:
        s.moveTo(1.9, 2.7);
        s.lineTo(3.9, 1.0);
        s.lineTo(3.9, 9.1);
        s.moveTo(1.8, 9.0);
        s.lineTo(5.9, 9.0);
        break;
    case 2:
        s.moveTo(1.2, 3.2);
        s.cubicTo(1.2, 1.7, 2.3, 1.0, 3.5, 1.0);
        s.cubicTo(4.9, 1.0, 5.9, 1.9, 5.9, 3.2);
        s.cubicTo(5.9, 5.2, 2.2, 6.8, 1.2, 9.0);
        s.lineTo(6.1, 9.0);
        break;
    case 3:
        s.moveTo(1.3, 1.0);
        s.lineTo(5.7, 1.0);
        s.lineTo(3.2, 4.4);
        s.cubicTo(5.0, 4.2, 6.0, 5.3, 6.0, 6.7);
        s.cubicTo(6.0, 8.2, 4.8, 9.1, 3.4, 9.1);
        s.cubicTo(2.4, 9.1, 1.5, 8.6, 1.0, 7.8);
        break;
    case 4:
        s.moveTo(4.7, 9.2);
        s.lineTo(4.7, 1.0);
        s.lineTo(0.9, 6.5);
        s.lineTo(6.2, 6.5);
        break;
    case 5:
        s.moveTo(5.8, 1.0);
        s.lineTo(2.0, 1.0);
        s.lineTo(1.6, 4.6);
        s.cubicTo(2.2, 4.0, 2.9, 3.8, 3.5, 3.8);
        s.cubicTo(5.0, 3.8, 6.0, 4.9, 6.0, 6.4);
        s.cubicTo(6.0, 8.0, 4.9, 9.1, 3.4, 9.1);
        s.cubicTo(2.4, 9.1, 1.5, 8.6, 1.0, 7.8);
        break;
    case 6:
        s.moveTo(5.4, 1.1);
        s.cubicTo(2.6, 1.4, 1.1, 3.6, 1.1, 6.2);
        s.addEllipse(QRectF(1.1, 4.4, 4.8, 4.7));
        break;
    case 7:
        s.moveTo(1.0, 1.0);
        s.lineTo(6.0, 1.0);
        s.cubicTo(4.2, 3.3, 3.0, 6.0, 2.8, 9.2);
        break;
    case 8:
        // The loops touch at y 4.6, so their strokes merge into one waist.
        s.addEllipse(QRectF(1.5, 1.0, 4.0, 3.6));
        s.addEllipse(QRectF(1.1, 4.6, 4.8, 4.5));
        break;
    case 9: {
        // A turned six keeps both digits from the same curves.
        QTransform turn;
        // The turn applies to a point before the shift, so (x, y) becomes (7 - x, 10.1 - y). The
        // six's bowl, y 4.4 to 9.1, lands on 1.0 to 5.7 and the digit stays in the box.
        turn.translate(7.0, 10.1);
        turn.rotate(180);
        s = turn.map(digit(6));
        break;
    }
    default:
        break;
    }
    return s.translated(dx, 0);
}

QPainterPath rankCentreLine(int rank)
{
    QPainterPath s;
    switch (rank) {
    case 1: // A
        s.moveTo(0.9, 9.3);
        s.lineTo(3.5, 0.8);
        s.lineTo(6.1, 9.3);
        // The bar's ends lie on the legs' centre lines, so its flat caps are hidden inside their
        // strokes.
        s.moveTo(1.9, 6.3);
        s.lineTo(5.1, 6.3);
        return s;
    case 10: {
        // Two narrow digits kerned into a 9.5 unit box.
        s.moveTo(0.8, 2.4);
        s.lineTo(2.2, 1.0);
        s.lineTo(2.2, 9.2);
        s.addRoundedRect(QRectF(4.4, 1.0, 4.3, 8.0), 2.15, 2.6);
        return s;
    }
    case 11: // J
        s.moveTo(2.6, 1.0);
        s.lineTo(6.3, 1.0);
        s.moveTo(5.0, 1.0);
        s.lineTo(5.0, 6.6);
        s.cubicTo(5.0, 8.3, 4.1, 9.1, 3.0, 9.1);
        s.cubicTo(2.0, 9.1, 1.2, 8.4, 1.0, 7.2);
        return s;
    case 12: // Q
        s.addRoundedRect(QRectF(1.0, 1.0, 5.0, 7.7), 2.5, 2.9);
        s.moveTo(3.9, 6.9);
        s.lineTo(6.3, 9.6);
        return s;
    case 13: // K
        s.moveTo(1.5, 1.0);
        s.lineTo(1.5, 9.1);
        s.moveTo(6.0, 1.0);
        s.lineTo(1.8, 5.7);
        // The leg starts inside the arm's stroke, so the two join without a notch.
        s.moveTo(3.3, 4.3);
        s.lineTo(6.3, 9.1);
        return s;
    default:
        return digit(rank);
    }
}

qreal rankGlyphWidth(int rank)
{
    // Callers centre a rank with this unscaled width, so it has to match the box used in
    // rankCentreLine.
    return rank == 10 ? 9.5 : 7.0;
}

void drawRank(QPainter &p, int rank, const QColor &colour, qreal scale)
{
    p.save();
    // The pen scales with the path: at 1.3 the stroke is 2.6 units wide.
    p.scale(scale, scale);
    QPen pen(colour, RankStroke);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    // Limits how far sharp corners, such as the peak of the A, can spike out of the box.
    pen.setMiterLimit(2.0);
    p.setPen(pen);
    // With a brush set, drawPath would also fill the open shapes and the loops.
    p.setBrush(Qt::NoBrush);
    p.drawPath(rankCentreLine(rank));
    p.restore();
}

} // namespace CardArt
