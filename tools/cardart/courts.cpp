// SPDX-License-Identifier: MIT
#include "courts.h"

#include <cmath>
#include <QPainter>

namespace CardArt {

namespace {

// Paints a court card's picture as one upper half drawn twice, the second time turned about the
// card centre. drawCourt clips to the frame and to the area above the slanting divide, then
// drawHalf paints from back to front: robe, arm, head, headgear, held object and suit pip. Shapes
// may run past the divide, because the clip trims them. The helpers share the painter and leave
// their settings behind: fill() leaves no pen, and line() leaves its own pen but keeps the brush,
// so later drawing sets what it needs.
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
    // Carries the divide on to the card edges at its own slope, 7 up in 43 across. The 14 units
    // outside the frame add about 2.3, giving y 42.2 at the right edge and 53.8 at the left.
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
    // The robe meets the frame at the divide, so the two halves read as one band, not a barrel.
    QPainterPath robe;
    // The hem at y 60 is below the divide, which is no lower than 51.5 inside the frame, so the
    // clip cuts the robe there and no gap is left.
    robe.moveTo(14.0, 60);
    robe.lineTo(14.0, 39.0);
    robe.cubicTo(14.0, 35.0, 17.0, 33.4, 22.0, 33.0);
    robe.lineTo(28.0, 32.4);
    robe.lineTo(43.0, 32.4);
    robe.lineTo(49.0, 33.0);
    robe.cubicTo(54.0, 33.4, 57.0, 35.0, 57.0, 39.0);
    robe.lineTo(57.0, 60);
    robe.closeSubpath();
    fill(p, robe, body);

    // The front panel carries the figure's one pattern; the rank picks which.
    const QRectF panelRect(30.5, 34.0, 10.0, 30.0);
    QPainterPath panel;
    panel.addRect(panelRect);
    fill(p, panel, Colour::Blue);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::Gold);
    if (rank == 13) {
        // Diamonds 4.6 high at a pitch of 5.0 leave 0.4 between them. The divide crosses the
        // panel's middle at y 48, so the one centred on 48.5 is cut by the clip.
        for (qreal y = 38.5; y < 60; y += 5.0) {
            QPainterPath diamond;
            diamond.moveTo(35.5, y - 2.3);
            diamond.lineTo(38.0, y);
            diamond.lineTo(35.5, y + 2.3);
            diamond.lineTo(33.0, y);
            diamond.closeSubpath();
            p.drawPath(diamond);
        }
    } else if (rank == 12) {
        // The right column sits half a pitch lower, so the dots alternate: left at 38, 42, 46 and
        // right at 40, 44, 48.
        for (qreal y = 38.0; y < 60; y += 4.0) {
            p.drawEllipse(QPointF(33.0, y), 1.1, 1.1);
            p.drawEllipse(QPointF(38.0, y + 2.0), 1.1, 1.1);
        }
    } else {
        for (qreal x : {32.0, 35.5, 39.0})
            p.drawRect(QRectF(x - 0.75, 34.0, 1.5, 30.0));
    }
    line(p, QPointF(30.5, 34), QPointF(30.5, 64), Colour::Gold, 1.0);
    line(p, QPointF(40.5, 34), QPointF(40.5, 64), Colour::Gold, 1.0);

    // Collars tell the ranks apart from a distance too: ermine, necklace, plain band.
    if (rank == 13) {
        QPainterPath ermine;
        ermine.moveTo(25.0, 34.0);
        ermine.cubicTo(28.0, 31.8, 43.0, 31.8, 46.0, 34.0);
        ermine.cubicTo(43.0, 37.0, 28.0, 37.0, 25.0, 34.0);
        ermine.closeSubpath();
        fill(p, ermine, Colour::Paper);
        p.setPen(QPen(Colour::Gold, 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(ermine);
        // The outline left a gold pen and no brush; without this reset the spots would be hollow
        // gold boxes.
        p.setPen(Qt::NoPen);
        p.setBrush(Colour::Black);
        for (qreal x : {29.0, 42.0})
            p.drawRect(QRectF(x - 0.5, 33.6, 1.0, 1.4));
    } else if (rank == 12) {
        QPainterPath neckline;
        neckline.moveTo(29.5, 32.4);
        neckline.cubicTo(31.0, 37.0, 40.0, 37.0, 41.5, 32.4);
        neckline.closeSubpath();
        fill(p, neckline, Colour::Skin);
        p.setPen(QPen(Colour::Gold, 1.0));
        p.setBrush(Qt::NoBrush);
        QPainterPath chain;
        chain.moveTo(31.0, 33.2);
        chain.cubicTo(32.5, 36.2, 38.5, 36.2, 40.0, 33.2);
        p.drawPath(chain);
        p.setPen(Qt::NoPen);
        p.setBrush(Colour::Blue);
        // The chain's curve is lowest at its middle, 33.2 / 4 + 36.2 * 3 / 4 = 35.45, so a pendant
        // centred on 35.6 hangs from it.
        p.drawEllipse(QPointF(35.5, 35.6), 1.2, 1.2);
    } else {
        QPainterPath band;
        band.addRect(QRectF(28.0, 32.2, 15.0, 2.4));
        fill(p, band, Colour::Gold);
    }
}

void drawArm(QPainter &p, QPointF shoulder, QPointF hand)
{
    QPen sleeve(Colour::Blue, 4.0);
    sleeve.setCapStyle(Qt::RoundCap);
    p.setPen(sleeve);
    p.drawLine(shoulder, hand);
    QPen cuff(Colour::Gold, 4.0);
    // Round caps of this width would add 2 units at both ends of a cuff that is 1.2 long.
    cuff.setCapStyle(Qt::FlatCap);
    p.setPen(cuff);
    // A unit vector from shoulder to hand puts the cuff just short of the hand at any slant. For
    // the flower's arm, (47, 37) to (47, 42), it is (0, 1) and the cuff covers y 40.4 to 41.6. The
    // two points must differ, since their distance is the divisor.
    const QPointF along =
        (hand - shoulder) / std::hypot(hand.x() - shoulder.x(), hand.y() - shoulder.y());
    p.drawLine(hand - along * 1.6, hand - along * 0.4);
}

void drawHand(QPainter &p, QPointF at)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::Skin);
    p.drawEllipse(at, 2.0, 1.8);
}

void drawHead(QPainter &p, int rank)
{
    QPainterPath neck;
    neck.addRect(QRectF(33.5, 28, 4, 5));
    fill(p, neck, Colour::Skin);
    if (rank == 12) {
        QPainterPath hair;
        // The notch rising to (35.5, 20) keeps the neck visible between the locks; the face,
        // painted next, covers the top of the notch.
        hair.moveTo(30.0, 21);
        hair.cubicTo(28.0, 26, 29.0, 31, 26.5, 35);
        hair.lineTo(31.5, 33);
        hair.lineTo(35.5, 20);
        hair.lineTo(39.5, 33);
        hair.lineTo(44.5, 35);
        hair.cubicTo(42.0, 31, 43.0, 26, 41.0, 21);
        hair.closeSubpath();
        fill(p, hair, HairQueen);
    }
    QPainterPath face;
    face.addEllipse(QPointF(35.5, 24.5), 4.8, 5.5);
    fill(p, face, Colour::Skin);
    if (rank == 13) {
        QPainterPath beard;
        // The beard starts and ends at the face's widest points, x 30.7 and 40.3, and its upper
        // edge sags to about y 27, clear of the eyes.
        beard.moveTo(30.7, 24.5);
        beard.cubicTo(31.0, 30.5, 33.5, 33.6, 35.5, 34.0);
        beard.cubicTo(37.5, 33.6, 40.0, 30.5, 40.3, 24.5);
        beard.cubicTo(39.0, 27.6, 37.8, 27.2, 35.5, 27.2);
        beard.cubicTo(33.2, 27.2, 32.0, 27.6, 30.7, 24.5);
        beard.closeSubpath();
        fill(p, beard, HairKing);
        // Must follow the beard, which reaches up to y 27.2 in the middle and would cover the
        // mouth.
        line(p, QPointF(33.6, 27.9), QPointF(37.4, 27.9), Colour::Red, 0.9);
    } else {
        if (rank == 11) {
            QPainterPath hair;
            hair.addRect(QRectF(30.5, 20.0, 1.9, 6.0));
            hair.addRect(QRectF(38.6, 20.0, 1.9, 6.0));
            fill(p, hair, HairJack);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(Colour::Red);
        p.drawEllipse(QPointF(35.5, 27.6), 1.1, 0.55);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Eye);
    p.drawEllipse(QPointF(33.6, 23.9), 0.7, 0.75);
    p.drawEllipse(QPointF(37.4, 23.9), 0.7, 0.75);
}

void drawKingCrown(QPainter &p)
{
    QPainterPath crown;
    crown.moveTo(29.6, 20.6);
    crown.lineTo(28.8, 13.0);
    crown.lineTo(32.2, 16.4);
    crown.lineTo(35.5, 11.8);
    crown.lineTo(38.8, 16.4);
    crown.lineTo(42.2, 13.0);
    crown.lineTo(41.4, 20.6);
    crown.closeSubpath();
    fill(p, crown, Colour::Gold);
    line(p, QPointF(29.5, 19.4), QPointF(41.5, 19.4), Colour::GoldDark, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::Gold);
    p.drawEllipse(QPointF(28.8, 12.6), 1.2, 1.2);
    p.drawEllipse(QPointF(35.5, 11.3), 1.2, 1.2);
    p.drawEllipse(QPointF(42.2, 12.6), 1.2, 1.2);
    p.setBrush(Colour::Red);
    p.drawEllipse(QPointF(35.5, 17.0), 1.2, 1.2);
    p.setBrush(Colour::Blue);
    p.drawEllipse(QPointF(31.6, 17.8), 0.8, 0.8);
    p.drawEllipse(QPointF(39.4, 17.8), 0.8, 0.8);
}

void drawQueenCrown(QPainter &p)
{
    QPainterPath tiara;
    // Two arches form the band. The outer peaks near y 15.1 and the inner near 18.2, so the blue
    // gem, 15.2 to 17.6, fits between them.
    tiara.moveTo(29.6, 20.6);
    tiara.cubicTo(29.8, 13.2, 41.2, 13.2, 41.4, 20.6);
    tiara.lineTo(39.4, 20.6);
    tiara.cubicTo(38.8, 17.4, 32.2, 17.4, 31.6, 20.6);
    tiara.closeSubpath();
    fill(p, tiara, Colour::Gold);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::Gold);
    p.drawEllipse(QPointF(35.5, 12.6), 1.3, 1.3);
    p.drawEllipse(QPointF(31.3, 14.4), 1.0, 1.0);
    p.drawEllipse(QPointF(39.7, 14.4), 1.0, 1.0);
    p.setBrush(Colour::Blue);
    p.drawEllipse(QPointF(35.5, 16.4), 1.2, 1.2);
}

void drawJackCap(QPainter &p, Suit suit)
{
    // The feather sweeps back over the cap, clear of the sword and the frame pip.
    QPainterPath feather;
    feather.moveTo(37.0, 16.5);
    feather.cubicTo(34.5, 11.5, 30.0, 9.8, 24.8, 11.0);
    feather.cubicTo(26.5, 14.8, 30.5, 17.5, 34.0, 18.5);
    feather.closeSubpath();
    fill(p, feather, Colour::Gold);
    QPainterPath quill;
    quill.moveTo(35.5, 17.0);
    quill.cubicTo(32.5, 13.5, 29.0, 12.0, 25.5, 11.3);
    p.setPen(QPen(Colour::GoldDark, 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(quill);
    // The cap goes over the feather and quill. Its top edge is near y 15.3 at the middle, above
    // their roots at 16.5 and 17.0, so both look tucked in.
    QPainterPath cap;
    cap.moveTo(28.2, 20.4);
    cap.cubicTo(27.6, 14.0, 42.6, 13.6, 43.2, 19.2);
    cap.lineTo(43.2, 20.8);
    cap.lineTo(28.2, 20.8);
    cap.closeSubpath();
    fill(p, cap, Colour::Blue);
    line(p, QPointF(29.0, 19.9), QPointF(42.6, 19.9), suitColour(suit), 1.6);
}

void drawSceptre(QPainter &p)
{
    drawArm(p, QPointF(47.5, 36.5), QPointF(48.5, 42.0));
    // The staff lies over the sleeve and under the hand. Its foot at y 47 is past the divide, so
    // the clip ends it there, and the orb hides its top.
    line(p, QPointF(48.5, 47), QPointF(48.5, 18), Colour::GoldDark, 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::Gold);
    p.drawEllipse(QPointF(48.5, 16.0), 2.5, 2.5);
    p.drawPath(starPath(QPointF(48.5, 12.2), 2.2, 0.8, 4));
    p.setBrush(Colour::Red);
    p.drawEllipse(QPointF(48.5, 16.0), 1.0, 1.0);
    drawHand(p, QPointF(48.5, 42.0));
}

void drawFlower(QPainter &p, Suit suit)
{
    drawArm(p, QPointF(47.0, 37.0), QPointF(47.0, 42.0));
    line(p, QPointF(47.0, 42.0), QPointF(47.0, 22.0), Colour::GoldDark, 1.1);
    p.setPen(Qt::NoPen);
    p.setBrush(suitColour(suit));
    for (int i = 0; i < 5; ++i) {
        // Saving and restoring keeps the turns from adding up, so petal i stands at i * 72
        // degrees. Petals start 0.3 from the centre, and the gold disc of radius 1.5 covers their
        // inner ends.
        p.save();
        p.translate(47.0, 19.5);
        p.rotate(i * 72);
        p.drawEllipse(QPointF(0, -2.4), 1.7, 2.1);
        p.restore();
    }
    p.setBrush(Colour::Gold);
    p.drawEllipse(QPointF(47.0, 19.5), 1.5, 1.5);
    drawHand(p, QPointF(47.0, 42.0));
}

void drawSword(QPainter &p)
{
    QPainterPath blade;
    blade.moveTo(47.4, 41);
    blade.lineTo(47.4, 15.5);
    blade.lineTo(48.5, 12.0);
    blade.lineTo(49.6, 15.5);
    blade.lineTo(49.6, 41);
    blade.closeSubpath();
    fill(p, blade, Colour::Steel);
    line(p, QPointF(48.5, 40), QPointF(48.5, 16), Colour::BlueLight, 0.6);
    // The arm covers the lower blade, then the guard goes over both and hides the blade's end at y
    // 41.
    drawArm(p, QPointF(47.0, 37.0), QPointF(48.5, 44.5));
    line(p, QPointF(44.5, 41.5), QPointF(52.5, 41.5), Colour::Gold, 1.8);
    drawHand(p, QPointF(48.5, 44.5));
}

void drawHalf(QPainter &p, Suit suit, int rank)
{
    drawRobe(p, suit, rank);
    drawArm(p, QPointF(20.5, 36.5), QPointF(25.5, 45.5));
    drawHand(p, QPointF(26.0, 46.0));
    // Must follow the robe, because the king's beard reaches y 34 and the queen's locks y 35, over
    // the collar. The headgear in turn has to cover the top of the head.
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
    // The frame line is 1.0 wide and centred on Frame, so half a unit of inset clips to its inner
    // edge, x 14 to 57, where the robe and the divide also end.
    p.setClipRect(Frame.adjusted(0.5, 0.5, -0.5, -0.5));
    for (int end = 0; end < 2; ++end) {
        p.save();
        if (end == 1)
            turnAboutCentre(p);
        // The turn has to come first: QPainter maps a clip path through the current transform, so
        // the second pass clips to the lower half. Intersecting keeps the frame clip in force.
        p.setClipPath(upperHalf(), Qt::IntersectClip);
        drawHalf(p, suit, rank);
        p.restore();
    }
    // Drawn after both halves so that the band covers the seam between them.
    line(p, DivideLeft, DivideRight, Colour::Gold, 1.0);
    p.restore();

    p.save();
    // The restore above has dropped the clip, which would cut this whole line away.
    p.setPen(QPen(suitColour(suit), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(Frame);
    p.restore();
}

} // namespace CardArt
