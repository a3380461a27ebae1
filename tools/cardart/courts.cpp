// SPDX-License-Identifier: MIT
#include "courts.h"

#include <QPainter>

namespace CardArt {

namespace {

const QRectF Frame(13.5, 10.5, 44.0, 75.0);
// The divide runs through the card centre, so turning a half about the centre fills the other.
const QPointF DivideLeft(14.0, 51.5);
const QPointF DivideRight(57.0, 44.5);

const QColor HairKing(128, 120, 112);
const QColor HairQueen(120, 66, 28);
const QColor HairJack(150, 92, 40);
const QColor Eye(40, 30, 30);

QPainterPath upperHalf()
{
    QPainterPath half;
    half.moveTo(0, 0);
    half.lineTo(CardWidth, 0);
    half.lineTo(CardWidth, DivideRight.y() + (DivideRight.y() - DivideLeft.y()) / 43.0 * 14.0);
    half.lineTo(DivideRight);
    half.lineTo(DivideLeft);
    half.lineTo(0, DivideLeft.y() + (DivideLeft.y() - DivideRight.y()) / 43.0 * 14.0);
    half.closeSubpath();
    return half;
}

void fill(QPainter &p, const QPainterPath &path, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

void line(QPainter &p, QPointF a, QPointF b, const QColor &colour, qreal width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(a, b);
}

void drawRobe(QPainter &p, Suit suit, int rank)
{
    const QColor body = suitColour(suit);
    QPainterPath robe;
    robe.moveTo(14, 60);
    robe.lineTo(14, 41);
    robe.cubicTo(14, 35.5, 19, 32.2, 26.5, 31.6);
    robe.lineTo(44.5, 31.6);
    robe.cubicTo(52, 32.2, 57, 35.5, 57, 41);
    robe.lineTo(57, 60);
    robe.closeSubpath();
    fill(p, robe, body);

    // The front panel carries the one pattern of the figure; the rank picks which.
    QPainterPath panel;
    panel.addRect(QRectF(30.5, 33, 10, 30));
    fill(p, panel, Colour::Blue);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::Gold);
    if (rank == 13) {
        for (qreal y = 37; y < 56; y += 5.5) {
            QPainterPath diamond;
            diamond.moveTo(35.5, y - 2.4);
            diamond.lineTo(38.2, y);
            diamond.lineTo(35.5, y + 2.4);
            diamond.lineTo(32.8, y);
            diamond.closeSubpath();
            p.drawPath(diamond);
        }
    } else if (rank == 12) {
        for (qreal y = 37; y < 56; y += 4.5)
            p.drawEllipse(QPointF(35.5, y), 1.5, 1.5);
    } else {
        QPen zig(Colour::Gold, 1.2);
        p.setPen(zig);
        p.setBrush(Qt::NoBrush);
        QPainterPath z;
        z.moveTo(31.5, 35);
        for (int i = 0; i < 8; ++i)
            z.lineTo(i % 2 == 0 ? 39.5 : 31.5, 38 + i * 3);
        p.drawPath(z);
    }
    // Gold trim at the panel edges and a collar.
    line(p, QPointF(30.5, 33), QPointF(30.5, 63), Colour::Gold, 1.0);
    line(p, QPointF(40.5, 33), QPointF(40.5, 63), Colour::Gold, 1.0);
    QPainterPath collar;
    collar.moveTo(27.5, 31.2);
    collar.cubicTo(30, 36.5, 41, 36.5, 43.5, 31.2);
    collar.lineTo(40.5, 31.2);
    collar.cubicTo(38.5, 33.2, 32.5, 33.2, 30.5, 31.2);
    collar.closeSubpath();
    fill(p, collar, Colour::Gold);
}

void drawHead(QPainter &p, int rank)
{
    // Neck, then hair behind the face.
    fill(
        p,
        [] {
            QPainterPath n;
            n.addRect(QRectF(33.5, 27, 4, 5));
            return n;
        }(),
        Colour::Skin);
    if (rank == 12) {
        QPainterPath hair;
        hair.moveTo(30.0, 21);
        hair.cubicTo(28.0, 26, 28.5, 31, 26.5, 34);
        hair.lineTo(31.5, 33);
        hair.lineTo(35.5, 20);
        hair.lineTo(39.5, 33);
        hair.lineTo(44.5, 34);
        hair.cubicTo(42.5, 31, 43.0, 26, 41.0, 21);
        hair.closeSubpath();
        fill(p, hair, HairQueen);
    }
    QPainterPath face;
    face.addEllipse(QPointF(35.5, 24.0), 4.6, 5.2);
    fill(p, face, Colour::Skin);
    if (rank == 13) {
        QPainterPath beard;
        beard.moveTo(30.9, 24.5);
        beard.cubicTo(31.5, 29.5, 33.5, 32.5, 35.5, 33.0);
        beard.cubicTo(37.5, 32.5, 39.5, 29.5, 40.1, 24.5);
        beard.cubicTo(39.0, 27.0, 37.8, 26.6, 35.5, 26.6);
        beard.cubicTo(33.2, 26.6, 32.0, 27.0, 30.9, 24.5);
        beard.closeSubpath();
        fill(p, beard, HairKing);
    } else if (rank == 11) {
        QPainterPath hair;
        hair.addRect(QRectF(30.5, 19.5, 1.8, 5.5));
        hair.addRect(QRectF(38.7, 19.5, 1.8, 5.5));
        fill(p, hair, HairJack);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Eye);
    p.drawEllipse(QPointF(33.7, 23.6), 0.65, 0.65);
    p.drawEllipse(QPointF(37.3, 23.6), 0.65, 0.65);
    if (rank != 13) {
        p.setBrush(Colour::Red);
        p.drawEllipse(QPointF(35.5, 26.9), 1.0, 0.5);
    }
}

void drawKingCrown(QPainter &p)
{
    QPainterPath crown;
    crown.moveTo(29.5, 20.5);
    crown.lineTo(29.0, 12.5);
    crown.lineTo(32.3, 16.0);
    crown.lineTo(35.5, 11.0);
    crown.lineTo(38.7, 16.0);
    crown.lineTo(42.0, 12.5);
    crown.lineTo(41.5, 20.5);
    crown.closeSubpath();
    fill(p, crown, Colour::Gold);
    line(p, QPointF(29.4, 19.2), QPointF(41.6, 19.2), Colour::GoldDark, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::Gold);
    p.drawEllipse(QPointF(29.0, 12.3), 1.1, 1.1);
    p.drawEllipse(QPointF(35.5, 10.9), 1.1, 1.1);
    p.drawEllipse(QPointF(42.0, 12.3), 1.1, 1.1);
    p.setBrush(Colour::Blue);
    p.drawEllipse(QPointF(35.5, 16.8), 1.3, 1.3);
}

void drawQueenCrown(QPainter &p)
{
    QPainterPath tiara;
    tiara.moveTo(29.8, 20.2);
    tiara.cubicTo(30.0, 14.5, 41.0, 14.5, 41.2, 20.2);
    tiara.lineTo(39.4, 20.2);
    tiara.cubicTo(38.8, 17.8, 32.2, 17.8, 31.6, 20.2);
    tiara.closeSubpath();
    fill(p, tiara, Colour::Gold);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::Gold);
    for (qreal x : {31.2, 35.5, 39.8})
        p.drawEllipse(QPointF(x, x == 35.5 ? 13.6 : 15.4), 1.2, 1.2);
    p.setBrush(Colour::Blue);
    p.drawEllipse(QPointF(35.5, 17.0), 1.1, 1.1);
}

void drawJackCap(QPainter &p, Suit suit)
{
    QPainterPath feather;
    feather.moveTo(39.5, 17.5);
    feather.cubicTo(42.0, 13.0, 45.0, 11.5, 48.5, 11.3);
    feather.cubicTo(46.0, 13.5, 44.0, 16.5, 41.5, 18.5);
    feather.closeSubpath();
    fill(p, feather, Colour::Gold);
    QPainterPath cap;
    cap.moveTo(28.5, 20.0);
    cap.cubicTo(28.5, 14.2, 42.5, 14.2, 43.0, 19.0);
    cap.lineTo(43.0, 20.5);
    cap.lineTo(28.5, 20.5);
    cap.closeSubpath();
    fill(p, cap, Colour::Blue);
    line(p, QPointF(29.5, 19.6), QPointF(42.5, 19.6), suitColour(suit), 1.4);
}

void drawSceptre(QPainter &p)
{
    line(p, QPointF(48.5, 45), QPointF(48.5, 18), Colour::GoldDark, 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::Gold);
    p.drawEllipse(QPointF(48.5, 16.0), 2.4, 2.4);
    p.drawPath(starPath(QPointF(48.5, 12.4), 2.1, 0.8, 4));
    p.setBrush(Colour::Skin);
    p.drawEllipse(QPointF(48.5, 36.5), 2.3, 2.1);
}

void drawFlower(QPainter &p, Suit suit)
{
    line(p, QPointF(47.0, 38.0), QPointF(47.0, 22.0), Colour::GoldDark, 1.1);
    p.setPen(Qt::NoPen);
    p.setBrush(suitColour(suit));
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(47.0, 20.0);
        p.rotate(i * 72);
        p.drawEllipse(QPointF(0, -2.3), 1.6, 2.0);
        p.restore();
    }
    p.setBrush(Colour::Gold);
    p.drawEllipse(QPointF(47.0, 20.0), 1.4, 1.4);
    p.setBrush(Colour::Skin);
    p.drawEllipse(QPointF(47.0, 37.5), 2.3, 2.1);
}

void drawSword(QPainter &p)
{
    QPainterPath blade;
    blade.moveTo(47.4, 41);
    blade.lineTo(47.4, 15.5);
    blade.lineTo(48.5, 12.5);
    blade.lineTo(49.6, 15.5);
    blade.lineTo(49.6, 41);
    blade.closeSubpath();
    fill(p, blade, Colour::Steel);
    line(p, QPointF(48.5, 40), QPointF(48.5, 16), Colour::BlueLight, 0.6);
    line(p, QPointF(44.5, 41.5), QPointF(52.5, 41.5), Colour::Gold, 1.8);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::Skin);
    p.drawEllipse(QPointF(48.5, 44.5), 2.3, 2.1);
}

void drawHalf(QPainter &p, Suit suit, int rank)
{
    drawRobe(p, suit, rank);
    drawHead(p, rank);
    switch (rank) {
    case 13:
        drawKingCrown(p);
        drawSceptre(p);
        break;
    case 12:
        drawQueenCrown(p);
        drawFlower(p, suit);
        break;
    default:
        drawJackCap(p, suit);
        drawSword(p);
        break;
    }
    drawSuit(p, suit, QPointF(19.0, 16.5), 7.0);
}

} // namespace

void drawCourt(QPainter &p, Suit suit, int rank)
{
    p.save();
    p.setClipRect(Frame.adjusted(0.5, 0.5, -0.5, -0.5));
    for (int end = 0; end < 2; ++end) {
        p.save();
        if (end == 1)
            turnAboutCentre(p);
        p.setClipPath(upperHalf(), Qt::IntersectClip);
        drawHalf(p, suit, rank);
        p.restore();
    }
    line(p, DivideLeft, DivideRight, Colour::Gold, 1.0);
    p.restore();

    p.save();
    p.setPen(QPen(suitColour(suit), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(Frame);
    p.restore();
}

} // namespace CardArt
