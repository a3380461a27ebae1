// SPDX-License-Identifier: MIT
#include "appicon.h"

#include "backs.h"
#include "faces.h"
#include "glyphs.h"

#include <QPainter>
#include <QRegularExpression>

namespace CardArt {

namespace {

// Where one card lands in icon units: its centre ends up on dx, dy, and it is turned about that
// point, positive degrees clockwise.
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

// Qt applies the last transform to points first, so a card is centred on the origin, scaled,
// turned and then moved. The painter stays changed, so callers wrap this in save and restore.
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
    // The back goes first so that the face overlaps it.
    drawBack(p, backName(TDecks::Standard1));
    p.restore();
    p.save();
    place(p, FaceCard);
    drawFace(p, Suit::Hearts, 1);
    p.restore();
    p.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

namespace {

QString number(qreal v)
{
    return QString::number(v, 'f', 2).remove(QRegularExpression("\\.?0+$"));
}

// Qt stores a curve as one CurveToElement and two data elements, so C is written once and the
// other two points follow it.
QString pathData(const QPainterPath &path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += "M" + number(e.x) + " " + number(e.y);
            break;
        case QPainterPath::LineToElement:
            d += "L" + number(e.x) + " " + number(e.y);
            break;
        case QPainterPath::CurveToElement:
            d += "C" + number(e.x) + " " + number(e.y);
            break;
        case QPainterPath::CurveToDataElement:
            d += " " + number(e.x) + " " + number(e.y);
            break;
        }
    }
    return d;
}

QString colour(const QColor &c)
{
    return c.name(QColor::HexRgb);
}

// Must list the same steps in the same order as place(), or the two icons drift apart. The group
// is left open for the caller to close.
QString groupFor(const Placement &at)
{
    return QString("<g transform=\"translate(%1 %2) rotate(%3) scale(%4) translate(%5 %6)\">\n")
        .arg(number(at.dx), number(at.dy), number(at.degrees), number(CardScale),
             number(-CardCentre.x()), number(-CardCentre.y()));
}

QString cardBody()
{
    return QString("<path d=\"%1\" fill=\"#ffffff\" stroke=\"%2\" stroke-width=\"1\"/>\n")
        .arg(pathData(cardOutline()), colour(Colour::Border));
}

QString suitAt(QPointF centre, qreal height, bool upsideDown)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    if (upsideDown)
        t.rotate(180);
    return QString("<path d=\"%1\" fill=\"%2\"/>\n")
        .arg(pathData(t.map(suitPath(Suit::Hearts, height))), colour(Colour::Red));
}

} // namespace

// Mirrors drawAppIcon with the STD1 back and the ace of hearts, using the same paths.
QString appIconSvg()
{
    QString svg;
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 128 128\">\n";
    svg += "<defs><clipPath id=\"inner\"><rect x=\"4\" y=\"4\" width=\"63\" height=\"88\" "
           "rx=\"2\"/></clipPath></defs>\n";
    svg += groupFor(BackCard) + cardBody();
    svg += "<g clip-path=\"url(#inner)\">\n";
    svg += "<rect x=\"4\" y=\"4\" width=\"63\" height=\"88\" fill=\"#1e46a0\"/>\n";
    svg += QString("<path d=\"%1\" stroke=\"#82aae6\" stroke-width=\"1\" fill=\"none\"/>\n")
               .arg(pathData(std1Hatch()));
    // The same frame as innerFrame() with inset 1 and width 3 in drawStd1: 4 + 1.5 gives 5.5, and
    // 63 - 3 gives 60.
    svg += "<rect x=\"5.5\" y=\"5.5\" width=\"60\" height=\"85\" fill=\"none\" "
           "stroke=\"#1e46a0\" stroke-width=\"3\"/>\n";
    svg += "<rect x=\"7.5\" y=\"7.5\" width=\"56\" height=\"81\" fill=\"none\" "
           "stroke=\"#82aae6\" stroke-width=\"1\"/>\n";
    svg += "</g>\n</g>\n";

    svg += groupFor(FaceCard) + cardBody();
    QTransform glyph;
    glyph.translate(7.0 - rankGlyphWidth(1) / 2.0, 3.0);
    const QString rank = pathData(glyph.map(rankCentreLine(1)));
    // The second pass turns the corner marks half a circle about the card's middle, so the heart
    // at 7, 18.3 also shows at 64, 77.7.
    for (const char *turn : {"", " transform=\"rotate(180 35.5 48)\""}) {
        svg += QString("<g%1><path d=\"%2\" fill=\"none\" stroke=\"%3\" stroke-width=\"%4\" "
                       "stroke-linejoin=\"miter\" stroke-miterlimit=\"2\"/>\n")
                   .arg(turn, rank, colour(Colour::Red), number(RankStroke));
        svg += suitAt(QPointF(7.0, 18.3), 7.2, false) + "</g>\n";
    }
    svg += suitAt(CardCentre, 30, false);
    svg += "</g>\n</svg>\n";
    return svg;
}

} // namespace CardArt
