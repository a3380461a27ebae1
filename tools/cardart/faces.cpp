// SPDX-License-Identifier: MIT
#include "faces.h"

#include "courts.h"
#include "glyphs.h"

#include <QPainter>
#include <vector>

namespace CardArt {

namespace {

// Builds a card face from the card body, two corner indices and a middle chosen by rank: an ace, a
// court or a set of pips. drawIndices paints the top-left corner twice, the second time turned
// about the card centre, and asks faces() which corner size to use. pipLayout supplies positions
// for ranks 2 to 10, and drawFace hands them one by one to drawSuit.
constexpr qreal IndexCentreX = 7.0;
constexpr qreal IndexTop = 3.0;
constexpr qreal IndexPipY = 18.3;
constexpr qreal IndexPipHeight = 7.2;
constexpr qreal PipHeight = 12.5;

// Large corners: the rank 13 px tall ("10" narrowed to stay clear of the court frame) and the
// pip 12.5 px, for players who read the corners from further away.
constexpr qreal LargeIndexCentreX = 7.3;
constexpr qreal LargeIndexTop = 2.6;
constexpr qreal LargeRankScale = 1.3;
// At 1.3 the "10" would be 12.35 wide and end at x 13.5, over the court frame's outer edge at
// 13.0. At 1.1 it ends at 12.5.
constexpr qreal LargeTenWidthScale = 1.1;
constexpr qreal LargeIndexPipY = 23.6;
constexpr qreal LargeIndexPipHeight = 12.5;
// The diamond's points are thin, so it is drawn taller to cover as many rows as the others.
constexpr qreal LargeIndexDiamondHeight = 14.0;

// Columns and rows mirror about the card centre (35.5, 48): 13 units to either side, 31 up and
// down.
constexpr qreal Left = 22.5;
constexpr qreal Middle = 35.5;
constexpr qreal Right = 48.5;
constexpr qreal Top = 17.0;
constexpr qreal Centre = 48.0;
constexpr qreal Bottom = 79.0;

std::vector<QPointF> pipLayout(int rank)
{
    // Two sides share the rows, so list one column and mirror it.
    std::vector<qreal> sideRows;
    std::vector<qreal> middleRows;
    switch (rank) {
    case 2:
        middleRows = {Top, Bottom};
        break;
    case 3:
        middleRows = {Top, Centre, Bottom};
        break;
    case 4:
        sideRows = {Top, Bottom};
        break;
    case 5:
        sideRows = {Top, Bottom};
        middleRows = {Centre};
        break;
    case 6:
        sideRows = {Top, Centre, Bottom};
        break;
    case 7:
        sideRows = {Top, Centre, Bottom};
        // Halfway between Top and Centre: (17 + 48) / 2.
        middleRows = {32.5};
        break;
    case 8:
        sideRows = {Top, Centre, Bottom};
        middleRows = {32.5, 63.5};
        break;
    case 9:
        // Four rows split the 62 units from Top to Bottom into thirds of about 20.7.
        sideRows = {Top, 37.7, 58.3, Bottom};
        middleRows = {Centre};
        break;
    case 10:
        sideRows = {Top, 37.7, 58.3, Bottom};
        // Midway between the two rows at either end, rounded so that the pair adds up to 96 and
        // stays symmetrical about y 48.
        middleRows = {27.4, 68.6};
        break;
    default:
        break;
    }
    std::vector<QPointF> pips;
    for (qreal y : sideRows) {
        pips.emplace_back(Left, y);
        pips.emplace_back(Right, y);
    }
    for (qreal y : middleRows)
        pips.emplace_back(Middle, y);
    return pips;
}

void drawAce(QPainter &p, Suit suit)
{
    if (suit != Suit::Spades) {
        drawSuit(p, suit, CardCentre, suit == Suit::Diamonds ? 33 : 30);
        return;
    }
    // The ace of spades carries the deck's ornament: a gold-ringed medallion behind a large
    // spade, with a gold spade inlaid.
    p.save();
    p.setPen(QPen(Colour::Black, 1.0));
    p.setBrush(QColor(255, 246, 214));
    p.drawEllipse(CardCentre, 22.0, 27.0);
    p.setPen(QPen(Colour::Gold, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(CardCentre, 19.8, 24.8);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::Blue);
    // The offsets equal the outer ellipse's radii, so the gems sit on its black line.
    for (QPointF at : {QPointF(0, -27.0), QPointF(0, 27.0), QPointF(-22.0, 0), QPointF(22.0, 0)}) {
        QPainterPath gem;
        gem.moveTo(CardCentre + at + QPointF(0, -2.6));
        gem.lineTo(CardCentre + at + QPointF(2.0, 0));
        gem.lineTo(CardCentre + at + QPointF(0, 2.6));
        gem.lineTo(CardCentre + at + QPointF(-2.0, 0));
        gem.closeSubpath();
        p.drawPath(gem);
    }
    p.restore();
    const QPointF centre = CardCentre + QPointF(0, 0.5);
    drawSuit(p, Suit::Spades, centre, 34);
    p.save();
    p.translate(centre + QPointF(0, -2.0));
    // The scale shrinks the pen too: the outline is drawn 1.5 * 0.7 = 1.05 units wide.
    p.scale(0.7, 0.7);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Colour::Gold, 1.5));
    p.drawPath(suitPath(Suit::Spades, 34));
    p.restore();
    drawSuit(p, Suit::Spades, CardCentre + QPointF(0, -2.0), 9, false, Colour::Gold);
}

} // namespace

static void drawLargeIndex(QPainter &p, Suit suit, int rank)
{
    const qreal widthScale = rank == 10 ? LargeTenWidthScale : LargeRankScale;
    p.save();
    // The shift is in card units, so it must precede the scale. A rank 7 wide starts at 7.3 - 7 *
    // 1.3 / 2 = 2.75.
    p.translate(LargeIndexCentreX - rankGlyphWidth(rank) * widthScale / 2.0, LargeIndexTop);
    // drawRank scales both axes by 1.3; this corrects the width alone. The ten ends up at 1.1
    // across and 1.3 down, and for other ranks the factor is 1.
    p.scale(widthScale / LargeRankScale, 1.0);
    drawRank(p, rank, suitColour(suit), LargeRankScale);
    p.restore();
    drawSuit(p, suit, QPointF(LargeIndexCentreX, LargeIndexPipY),
             suit == Suit::Diamonds ? LargeIndexDiamondHeight : LargeIndexPipHeight);
}

void drawIndices(QPainter &p, Suit suit, int rank)
{
    for (int end = 0; end < 2; ++end) {
        if (faces() == TFaces::LargeCorners) {
            p.save();
            if (end == 1)
                turnAboutCentre(p);
            drawLargeIndex(p, suit, rank);
            p.restore();
            continue;
        }
        p.save();
        if (end == 1)
            turnAboutCentre(p);
        // The inner save holds the shift for the rank, undone before the pip is placed in card
        // units; the outer one holds the turn for both.
        p.save();
        p.translate(IndexCentreX - rankGlyphWidth(rank) / 2.0, IndexTop);
        drawRank(p, rank, suitColour(suit));
        p.restore();
        drawSuit(p, suit, QPointF(IndexCentreX, IndexPipY), IndexPipHeight);
        p.restore();
    }
}

void drawFace(QPainter &p, Suit suit, int rank)
{
    drawCardBody(p);
    drawIndices(p, suit, rank);
    if (rank == 1) {
        drawAce(p, suit);
    } else if (rank >= 11) {
        drawCourt(p, suit, rank);
    } else {
        // The last argument is true below the centre row: 58.3 gives true, 48.0 gives false. The
        // half unit keeps the centre row with the upper ones.
        for (const QPointF &pip : pipLayout(rank))
            drawSuit(p, suit, pip, PipHeight, pip.y() > Centre + 0.5);
    }
}

} // namespace CardArt
