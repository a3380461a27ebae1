// SPDX-License-Identifier: MIT
#include "backs.h"

#include "painting.h"

#include <array>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

namespace CardArt {

namespace {

// The pattern area inside the white edge shared by all backs.
const QRectF Inner(4.0, 4.0, 63.0, 88.0);

// Scattered motifs must land in the same place on every run.
class Scatter
{
public:
    // The seed alone fixes the sequence, so a design keeps its own seed to keep its own layout.
    explicit Scatter(quint32 seed) : m_state(seed) {}
    // Returns a value from low up to, but not including, high. The state wraps at 32 bits by
    // design, and the low 8 bits are dropped because they repeat soonest in this kind of
    // generator. Each call moves the state on, so adding or removing one changes every value drawn
    // after it.
    qreal next(qreal low, qreal high)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return low + (high - low) * ((m_state >> 8) / qreal(1 << 24));
    }

private:
    quint32 m_state;
};

// Leaves the painter with no pen and this brush. Code that draws directly afterwards has to set
// both for itself.
void fillPath(QPainter &p, const QPainterPath &path, const QBrush &brush)
{
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(path);
}

// Clears the brush first, since drawPath would otherwise fill open curves with whatever colour was
// used last. The new pen and the empty brush stay on the painter.
void stroke(QPainter &p, const QPainterPath &path, const QColor &colour, qreal width,
            Qt::PenCapStyle cap = Qt::RoundCap)
{
    QPen pen(colour, width);
    pen.setCapStyle(cap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void strokeLine(QPainter &p, QPointF from, QPointF to, const QColor &colour, qreal width)
{
    QPainterPath segment;
    segment.moveTo(from);
    segment.lineTo(to);
    stroke(p, segment, colour, width);
}

// A negative ry, the default, means a true circle of radius rx.
QPainterPath circle(QPointF centre, qreal rx, qreal ry = -1)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry < 0 ? rx : ry);
    return path;
}

QPainterPath rect(qreal x, qreal y, qreal w, qreal h, qreal radius = 0)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    else
        path.addRect(QRectF(x, y, w, h));
    return path;
}

// A thin inner frame gives the classic backs a finished edge.
void innerFrame(QPainter &p, const QColor &colour, qreal inset = 2.0, qreal width = 1.0)
{
    QPainterPath frame;
    // The half unit puts the outer edge of a 1 wide line exactly at the inset. With inset 1 and
    // width 3 the line covers 0 to 3 units in from the edge, and with inset 3 and width 1 it
    // covers 3 to 4, so the two frames of the classic backs touch without a gap.
    frame.addRect(Inner.adjusted(inset + 0.5, inset + 0.5, -inset - 0.5, -inset - 0.5));
    stroke(p, frame, colour, width, Qt::SquareCap);
}

void drawStd1(QPainter &p)
{
    const QColor blue(30, 70, 160);
    const QColor light(130, 170, 230);
    p.fillRect(Inner, blue);
    // The hatch runs well past the pattern area and relies on the clip set in drawBack to trim it.
    stroke(p, std1Hatch(), light, 1.0, Qt::FlatCap);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 255));
    // Dots sit 6 apart, with every other row moved by 3: y 4 gives int(4 / 6) = 0 and starts at x
    // 4.5, y 10 gives 1 and starts at 7.5.
    for (qreal y = 4; y < 96; y += 6)
        for (qreal x = (int(y / 6) % 2 == 0 ? 4 : 7) + 0.5; x < 71; x += 6)
            p.drawEllipse(QPointF(x, y + 0.5), 0.7, 0.7);
    // The wide blue frame hides the ragged ends of hatch and dots before the light line is laid
    // just inside it.
    innerFrame(p, blue, 1.0, 3.0);
    innerFrame(p, light, 3.0, 1.0);
}

void drawStd2(QPainter &p)
{
    const QColor red(190, 20, 40);
    const QColor dark(130, 10, 25);
    const QColor light(245, 160, 160);
    p.fillRect(Inner, red);
    // A woven lattice: each strand passes over, then under, its crossing strands.
    const qreal dx = 9.0;
    const qreal dy = 12.0;
    // Two passes make the weave. At each cell the first pass draws one of the two crossing strands
    // and the second draws the other on top, and the parity of i + j swaps which comes first.
    // Drawing each direction in one go would put all of one on top.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = -12; i < 14; ++i) {
            for (int j = -2; j < 12; ++j) {
                // Segment ends meet: b for row j is the same point as a for row j + 1, so the
                // short pieces read as one long strand.
                const QPointF a(Inner.left() + i * dx + j * dx, Inner.top() + j * dy);
                const QPointF b = a + QPointF(dx, dy);
                // These strands lean left as j grows, so they start 8 columns further right to
                // keep the lower rows covered.
                const QPointF c(Inner.left() + i * dx - j * dx + 2 * dx * 4, Inner.top() + j * dy);
                const QPointF d = c + QPointF(-dx, dy);
                const bool over = (i + j) % 2 == 0;
                QPainterPath s;
                if ((pass == 0) == over) {
                    s.moveTo(a);
                    s.lineTo(b);
                } else {
                    s.moveTo(c);
                    s.lineTo(d);
                }
                // The wide dark stroke under the narrow light one leaves 0.9 of dark on each side,
                // which cuts a visible edge where strands cross.
                stroke(p, s, dark, 3.2, Qt::FlatCap);
                stroke(p, s, light, 1.4, Qt::FlatCap);
            }
        }
    }
    innerFrame(p, red, 1.0, 3.0);
    innerFrame(p, light, 3.0, 1.0);
}

// Draws a fish facing right in a space about 10 units long, centred on the origin, then scales it
// to length. Length 12 gives a factor of 1.2, so the nose is 6 units ahead of the centre and the
// tail about 6.2 behind.
void drawFish(QPainter &p, QPointF at, qreal length, bool right, const QColor &body,
              const QColor &fin, const QColor &eye)
{
    p.save();
    p.translate(at);
    // Flipping the x axis turns the whole fish round, so the shapes below need only one set of
    // coordinates.
    if (!right)
        p.scale(-1, 1);
    p.scale(length / 10.0, length / 10.0);
    QPainterPath tail;
    tail.moveTo(-3.0, 0);
    tail.lineTo(-5.2, -2.4);
    tail.lineTo(-5.2, 2.4);
    tail.closeSubpath();
    fillPath(p, tail, fin);
    QPainterPath top;
    top.moveTo(-1.5, -2.0);
    top.quadTo(0.5, -4.0, 2.0, -2.2);
    top.closeSubpath();
    fillPath(p, top, fin);
    // The body comes after tail and top fin so that it covers their inner edges; stripe and eye
    // then go over the body.
    QPainterPath bodyPath;
    bodyPath.moveTo(5.0, 0);
    bodyPath.cubicTo(3.5, -3.2, -2.0, -3.2, -3.6, 0);
    bodyPath.cubicTo(-2.0, 3.2, 3.5, 3.2, 5.0, 0);
    fillPath(p, bodyPath, body);
    QPainterPath stripe;
    stripe.moveTo(0.4, -2.3);
    stripe.quadTo(1.3, 0, 0.4, 2.3);
    stroke(p, stripe, fin, 0.9, Qt::FlatCap);
    fillPath(p, circle(QPointF(2.9, -0.6), 0.75), eye);
    p.restore();
}

void drawFishes1(QPainter &p)
{
    QLinearGradient water(0, Inner.top(), 0, Inner.bottom());
    water.setColorAt(0, QColor(110, 190, 240));
    water.setColorAt(1, QColor(16, 62, 140));
    p.fillRect(Inner, water);
    // Light bands suggest the surface without drawing waves.
    for (qreal y : {9.0, 14.0})
        stroke(
            p,
            [&] {
                // Each 8 unit step is a crest followed by a trough. The last step starts at x 60
                // and ends at 68, one past the right edge, so the band has no gap there.
                QPainterPath s;
                s.moveTo(4, y);
                for (qreal x = 4; x < 68; x += 8)
                    s.quadTo(x + 2, y - 1.5, x + 4, y), s.quadTo(x + 6, y + 1.5, x + 8, y);
                return s;
            }(),
            QColor(190, 230, 250), 0.8);
    const QColor bodies[] = {{250, 140, 30}, {255, 200, 40}, {250, 110, 60}, {255, 170, 40}};
    for (int row = 0; row < 5; ++row) {
        const qreal y = 24 + row * 15;
        const bool right = row % 2 == 0;
        for (int col = 0; col < 3; ++col) {
            // Rows facing left are moved 4 to the right, giving 19, 39.5 and 60. The last tail
            // then ends at about 66.2, still inside the edge at 67.
            const qreal x = 15 + col * 20.5 + (right ? 0 : 4);
            // Adding row to col moves the colours along by one in each row, so no fish has its own
            // colour directly above or below it.
            drawFish(p, QPointF(x, y), 12, right, bodies[(row + col) % 4], QColor(200, 70, 20),
                     QColor(20, 30, 60));
        }
    }
    // Bubbles rise between the rows, never across a fish.
    p.setPen(QPen(QColor(200, 235, 255), 0.7));
    p.setBrush(Qt::NoBrush);
    for (QPointF b : {QPointF(58, 32), QPointF(60, 28.5), QPointF(10, 47), QPointF(12, 43.5),
                      QPointF(58, 62), QPointF(61, 58.5), QPointF(11, 77), QPointF(60, 87)})
        p.drawEllipse(b, 1.0, 1.0);
}

void drawFishes2(QPainter &p)
{
    // Colours are picked by position, so reordering the palette recolours this design.
    const QList<QRgb> c = fishes2Palette();
    // Flat horizontal bands of water: only palette colours, no gradients.
    p.fillRect(Inner, QColor(c[4]));
    // Bands 12 high at a pitch of 24 leave equal stripes of the base colour between them.
    for (qreal y : {14.0, 38.0, 62.0})
        p.fillRect(QRectF(Inner.left(), y, Inner.width(), 12), QColor(c[13]));
    p.fillRect(QRectF(Inner.left(), 82, Inner.width(), 10), QColor(c[10]));
    for (qreal x : {10.0, 24.0, 58.0}) {
        QPainterPath weed;
        weed.moveTo(x, 92);
        weed.cubicTo(x - 4, 84, x + 4, 78, x, 70);
        stroke(p, weed, QColor(c[9]), 2.2);
    }
    drawFish(p, QPointF(30, 24), 30, true, QColor(c[6]), QColor(c[5]), QColor(c[7]));
    drawFish(p, QPointF(44, 50), 26, false, QColor(c[11]), QColor(c[14]), QColor(c[7]));
    drawFish(p, QPointF(28, 72), 22, true, QColor(c[12]), QColor(c[3]), QColor(c[7]));
    p.setPen(QPen(QColor(c[8]), 1.2));
    p.setBrush(Qt::NoBrush);
    for (QPointF b :
         {QPointF(52, 14), QPointF(55, 9), QPointF(14, 44), QPointF(11, 38), QPointF(56, 70)})
        p.drawEllipse(b, 1.6, 1.6);
}

void drawBeach(QPainter &p, int frame)
{
    QLinearGradient sky(0, Inner.top(), 0, 46);
    sky.setColorAt(0, QColor(70, 150, 230));
    sky.setColorAt(1, QColor(180, 222, 250));
    // The sky is filled down to 46.5 while the sea starts at 46, so the overlap leaves no seam at
    // the horizon.
    p.fillRect(QRectF(Inner.left(), Inner.top(), Inner.width(), 42.5), sky);
    // The second frame moves the sun up and the waves along, for a simple animation.
    const QPointF sun = frame == 0 ? QPointF(48.0, 22.0) : QPointF(46.0, 19.0);
    p.save();
    p.translate(sun);
    // Rays are 45 degrees apart, so a turn of 22.5 puts the second frame's rays midway between
    // those of the first.
    p.rotate(frame == 0 ? 0 : 22.5);
    QPen ray(QColor(255, 220, 90), 1.6);
    ray.setCapStyle(Qt::RoundCap);
    p.setPen(ray);
    for (int i = 0; i < 8; ++i) {
        p.drawLine(QPointF(0, -9.0), QPointF(0, -12.0));
        p.rotate(45);
    }
    p.restore();
    fillPath(p, circle(sun, 7.0), QColor(255, 200, 40));

    QLinearGradient sea(0, 46, 0, 70);
    sea.setColorAt(0, QColor(20, 110, 190));
    sea.setColorAt(1, QColor(40, 160, 200));
    p.fillRect(QRectF(Inner.left(), 46, Inner.width(), 26), sea);
    // Waves repeat every 8 units, so a shift of 4 moves crests into the gaps of the other frame.
    const qreal shift = frame == 0 ? 0 : 4;
    for (int row = 0; row < 3; ++row) {
        QPainterPath wave;
        const qreal y = 51 + row * 6;
        const qreal phase = shift + row * 3;
        wave.moveTo(Inner.left() - 8 + phase, y);
        // Each crest is 4 wide and the moveTo skips the next 4, which leaves separate dashes. The
        // comma keeps both calls inside the loop body.
        for (qreal x = Inner.left() - 8 + phase; x < 72; x += 8)
            wave.quadTo(x + 2, y - 2, x + 4, y), wave.moveTo(x + 8, y);
        stroke(p, wave, QColor(210, 240, 250), 1.0);
    }
    QPainterPath sand;
    sand.moveTo(Inner.left(), 70);
    // The sea was filled down to 72 and this edge stays above that, so no background shows between
    // water and sand in either frame.
    sand.cubicTo(20, 66 + shift / 2, 45, 72 - shift / 2, Inner.right(), 67);
    sand.lineTo(Inner.right(), Inner.bottom());
    sand.lineTo(Inner.left(), Inner.bottom());
    sand.closeSubpath();
    fillPath(p, sand, QColor(240, 208, 140));
    QPainterPath foam;
    foam.moveTo(Inner.left(), 70);
    // Repeats the top edge of the sand; change both curves together or the foam leaves the
    // shoreline.
    foam.cubicTo(20, 66 + shift / 2, 45, 72 - shift / 2, Inner.right(), 67);
    stroke(p, foam, QColor(245, 250, 250), 1.2);

    // A striped parasol planted in the sand.
    strokeLine(p, QPointF(22, 87), QPointF(25, 66), QColor(110, 70, 40), 1.2);
    p.save();
    p.translate(25.3, 64.5);
    p.rotate(8);
    for (int i = 0; i < 4; ++i) {
        QPainterPath slice;
        slice.moveTo(0, 0);
        // Qt measures arc angles anticlockwise from the right, so starting at 180 and sweeping by
        // -45 walks from the left over the top. Four slices make the upper half of the ellipse.
        slice.arcTo(QRectF(-12, -7, 24, 14), 180 - i * 45, -45);
        slice.closeSubpath();
        fillPath(p, slice, i % 2 == 0 ? QColor(220, 40, 50) : QColor(255, 250, 240));
    }
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 170, 100));
    // Both frames use the same seed, so the specks of sand stay still while sun and waves move.
    Scatter scatter(3);
    for (int i = 0; i < 12; ++i)
        p.drawEllipse(QPointF(scatter.next(30, 64), scatter.next(76, 90)), 0.6, 0.6);
}

// A leaf centred on the origin with its tip up, so callers can turn it about its middle. The
// second curve is the first one mirrored in x and run backwards; keep their control points in step
// or the leaf turns lopsided.
QPainterPath leafPath(qreal length)
{
    const qreal l = length / 2;
    QPainterPath leaf;
    leaf.moveTo(0, -l);
    leaf.cubicTo(l * 0.75, -l * 0.45, l * 0.6, l * 0.5, 0, l);
    leaf.cubicTo(-l * 0.6, l * 0.5, -l * 0.75, -l * 0.45, 0, -l);
    leaf.closeSubpath();
    return leaf;
}

void drawLeaf(QPainter &p, QPointF at, qreal length, qreal degrees, const QColor &colour,
              const QColor &vein)
{
    p.save();
    p.translate(at);
    p.rotate(degrees);
    fillPath(p, leafPath(length), colour);
    QPainterPath veins;
    // The midrib starts 2 units beyond the base, which shows as a stem, and stops 1.5 short of the
    // tip.
    veins.moveTo(0, length / 2 + 2);
    veins.lineTo(0, -length / 2 + 1.5);
    for (qreal t : {-0.15, 0.1}) {
        veins.moveTo(0, t * length);
        // Side veins rise towards the tip: for length 13 and t -0.15 they run from y -1.95 out to
        // 2.86 either side at y -3.9.
        veins.lineTo(length * 0.22, (t - 0.15) * length);
        veins.moveTo(0, t * length);
        veins.lineTo(-length * 0.22, (t - 0.15) * length);
    }
    stroke(p, veins, vein, 0.7);
    p.restore();
}

void drawLeaves1(QPainter &p)
{
    p.fillRect(Inner, QColor(96, 52, 28));
    const QColor autumn[] = {{230, 120, 30}, {200, 50, 30}, {245, 190, 50}, {180, 90, 30}};
    Scatter scatter(2024);
    // A loose grid with jitter keeps the scatter even, with no bare patches.
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 4; ++col) {
            const QPointF at(8 + col * 17 + (row % 2) * 8 + scatter.next(-3, 3),
                             6 + row * 14 + scatter.next(-3, 3));
            // The draw stays below 4, so the cast gives 0 to 3; the remainder keeps the index
            // inside the array if the range is ever changed.
            const QColor colour = autumn[int(scatter.next(0, 4)) % 4];
            drawLeaf(p, at, scatter.next(11, 16), scatter.next(0, 360), colour, colour.darker(150));
        }
    }
}

void drawLeaves2(QPainter &p)
{
    p.fillRect(Inner, QColor(36, 110, 60));
    const QColor light(120, 200, 90);
    const QColor mid(70, 160, 70);
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 5; ++col) {
            const bool odd = (row + col) % 2 == 1;
            // The steps span the whole area: 4 x 15.75 is 63 and 7 x 12.57 is just under 88.
            // Leaves in the outer rows and columns are centred on the edge and cut in half by the
            // clip.
            const QPointF at(4 + col * 15.75, 4 + row * 12.57);
            drawLeaf(p, at, 13, odd ? 45 : -45, odd ? light : mid, QColor(30, 90, 40));
        }
    }
    innerFrame(p, QColor(20, 70, 35), 0.0, 1.0);
}

void drawRobot(QPainter &p)
{
    p.fillRect(Inner, QColor(44, 56, 84));
    // A faint grid of rivets, like a workshop wall.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 86, 120));
    for (qreal y = 8; y < 92; y += 8)
        for (qreal x = 8; x < 68; x += 8)
            p.drawEllipse(QPointF(x, y), 0.9, 0.9);
    const QColor metal(200, 206, 218);
    const QColor shade(140, 150, 170);
    const QColor accent(250, 140, 40);
    // The rod ends at y 18, one unit inside the head, which is painted next and hides the joint.
    // The robot is built back to front, and its parts mirror about x 35.5, the middle of the card.
    strokeLine(p, QPointF(35.5, 18), QPointF(35.5, 11), shade, 1.4);
    fillPath(p, circle(QPointF(35.5, 10), 2.2), QColor(230, 50, 50));
    fillPath(p, rect(19, 17, 33, 22, 5), metal);
    fillPath(p, rect(16, 24, 3.5, 8, 1.5), shade);
    fillPath(p, rect(51.5, 24, 3.5, 8, 1.5), shade);
    for (qreal x : {28.0, 43.0}) {
        fillPath(p, circle(QPointF(x, 26.5), 4.2), QColor(30, 40, 60));
        fillPath(p, circle(QPointF(x, 26.5), 2.8), QColor(120, 220, 250));
        fillPath(p, circle(QPointF(x + 0.9, 25.6), 0.9), QColor(250, 255, 255));
    }
    QPainterPath smile;
    smile.moveTo(29, 33);
    smile.quadTo(35.5, 37.5, 42, 33);
    stroke(p, smile, QColor(30, 40, 60), 1.4);
    fillPath(p, rect(32, 39, 7, 3), shade);
    fillPath(p, rect(17, 42, 37, 30, 4), metal);
    fillPath(p, rect(23, 47, 25, 14, 2), QColor(60, 72, 100));
    const QColor lights[] = {{230, 50, 50}, {250, 200, 40}, {80, 200, 90}};
    // Centres fall at 28.5, 35.5 and 42.5, which keeps the row symmetrical.
    for (int i = 0; i < 3; ++i)
        fillPath(p, circle(QPointF(28.5 + i * 7, 52), 2.0), lights[i]);
    fillPath(p, rect(26, 56.5, 19, 2, 1), accent);
    for (qreal x : {8.0, 56.0}) {
        fillPath(p, rect(x, 44, 7, 20, 3), shade);
        fillPath(p, circle(QPointF(x + 3.5, 66.5), 3.6), accent);
    }
    fillPath(p, rect(22, 72, 8, 12), shade);
    fillPath(p, rect(41, 72, 8, 12), shade);
    fillPath(p, rect(19, 83, 13, 6, 2), accent);
    fillPath(p, rect(39, 83, 13, 6, 2), accent);
}

void drawRose(QPainter &p, QPointF at, qreal radius)
{
    const QColor leaf(50, 130, 60);
    p.save();
    p.translate(at);
    for (int side : {-1, 1}) {
        p.save();
        // Turning by 120 or 240 degrees before moving up sends the leaves out to the lower right
        // and lower left. For radius 7 a leaf covers 4.55 to 12.95 from the centre, so the bloom
        // painted later hides its inner end.
        p.rotate(side * 60 + 180);
        p.translate(0, -radius * 1.25);
        fillPath(p, leafPath(radius * 1.2), leaf);
        p.restore();
    }
    fillPath(p, circle(QPointF(0, 0), radius), QColor(210, 30, 60));
    // Petal edges spiral inwards; the darker curves read as folds.
    QPainterPath folds;
    for (int i = 0; i < 3; ++i) {
        // The three arcs have 0.85, 0.6 and 0.35 of the radius and sweep 200, 170 and 140 degrees,
        // so they tighten towards the middle.
        const qreal r = radius * (0.85 - i * 0.25);
        folds.moveTo(-r, 0);
        folds.arcTo(QRectF(-r, -r, 2 * r, 2 * r), 180, -200 + i * 30);
    }
    stroke(p, folds, QColor(140, 10, 40), radius * 0.16);
    fillPath(p, circle(QPointF(0.2 * radius, -0.1 * radius), radius * 0.18), QColor(150, 10, 40));
    p.restore();
}

void drawRoses(QPainter &p)
{
    p.fillRect(Inner, QColor(246, 196, 206));
    // A diamond trellis behind the flowers.
    QPainterPath trellis;
    // Lines start and end outside the pattern area on every side, so the clip decides where they
    // stop.
    for (qreal k = -100; k < 170; k += 12) {
        trellis.moveTo(k, 0);
        trellis.lineTo(k + 100, 100);
        trellis.moveTo(k, 100);
        trellis.lineTo(k + 100, 0);
    }
    stroke(p, trellis, QColor(230, 160, 176), 1.0, Qt::FlatCap);
    for (QPointF at :
         {QPointF(18, 18), QPointF(53, 18), QPointF(35.5, 48), QPointF(18, 78), QPointF(53, 78)})
        drawRose(p, at, at == QPointF(35.5, 48) ? 10.0 : 7.0);
    innerFrame(p, QColor(200, 40, 80), 1.0, 1.0);
}

void drawShell(QPainter &p)
{
    QRadialGradient sea(QPointF(35.5, 40), 60);
    sea.setColorAt(0, QColor(30, 160, 170));
    sea.setColorAt(1, QColor(0, 90, 110));
    p.fillRect(Inner, sea);
    QPainterPath ripples;
    for (qreal y = 10; y < 92; y += 9) {
        ripples.moveTo(4, y);
        for (qreal x = 4; x < 68; x += 12)
            ripples.quadTo(x + 3, y - 2, x + 6, y), ripples.quadTo(x + 9, y + 2, x + 12, y);
    }
    stroke(p, ripples, QColor(60, 180, 185), 0.9);

    const QPointF hinge(35.5, 72);
    const qreal radius = 30;
    const int ribs = 9;
    // Lobed rim: one bump per rib, between rays fanned from the hinge.
    QPainterPath shell;
    shell.moveTo(hinge);
    // With y pointing down, angles grow clockwise and 270 is straight up. The range 200 to 340 is
    // therefore a 140 degree fan centred on the vertical.
    const qreal startA = 200;
    const qreal endA = 340;
    for (int i = 0; i < ribs; ++i) {
        const qreal a0 = qDegreesToRadians(startA + (endA - startA) * i / ribs);
        const qreal a1 = qDegreesToRadians(startA + (endA - startA) * (i + 1) / ribs);
        const qreal am = (a0 + a1) / 2;
        const QPointF p0 = hinge + QPointF(qCos(a0), qSin(a0)) * radius;
        const QPointF p1 = hinge + QPointF(qCos(a1), qSin(a1)) * radius;
        // A quadratic curve only goes halfway to its control point, so pushing it 4.5 beyond the
        // rim raises each bump by about 2.
        const QPointF pm = hinge + QPointF(qCos(am), qSin(am)) * (radius + 4.5);
        // Only the first rib needs a line out from the hinge; later ones begin where the last
        // curve ended.
        if (i == 0)
            shell.lineTo(p0);
        shell.quadTo(pm, p1);
    }
    shell.closeSubpath();
    QRadialGradient body(hinge, radius + 4);
    body.setColorAt(0, QColor(255, 236, 200));
    body.setColorAt(1, QColor(250, 150, 100));
    fillPath(p, shell, body);
    QPainterPath rays;
    // Starts at 1 and stops before ribs, as the two outer edges are already drawn by the outline.
    // The rays begin 4 units out so they don't clot at the hinge.
    for (int i = 1; i < ribs; ++i) {
        const qreal a = qDegreesToRadians(startA + (endA - startA) * i / ribs);
        rays.moveTo(hinge + QPointF(qCos(a), qSin(a)) * 4);
        rays.lineTo(hinge + QPointF(qCos(a), qSin(a)) * (radius + 0.5));
    }
    stroke(p, rays, QColor(210, 100, 70), 1.2);
    stroke(p, shell, QColor(190, 80, 60), 1.2);
    // Two ears at the hinge finish the scallop.
    QPainterPath ears;
    ears.moveTo(hinge + QPointF(-9, 6));
    ears.lineTo(hinge + QPointF(9, 6));
    ears.lineTo(hinge + QPointF(5, -3));
    ears.lineTo(hinge + QPointF(-5, -3));
    ears.closeSubpath();
    fillPath(p, ears, QColor(245, 170, 120));
    stroke(p, ears, QColor(190, 80, 60), 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 240, 240));
    for (QPointF b : {QPointF(12, 14), QPointF(15, 22), QPointF(58, 84), QPointF(54, 88)})
        p.drawEllipse(b, 1.2, 1.2);
}

void drawCastle(QPainter &p)
{
    QLinearGradient sky(0, Inner.top(), 0, Inner.bottom());
    sky.setColorAt(0, QColor(80, 150, 225));
    sky.setColorAt(1, QColor(190, 225, 250));
    p.fillRect(Inner, sky);
    QPainterPath hill;
    hill.moveTo(Inner.left(), 76);
    hill.cubicTo(20, 70, 50, 70, Inner.right(), 75);
    hill.lineTo(Inner.right(), Inner.bottom());
    hill.lineTo(Inner.left(), Inner.bottom());
    hill.closeSubpath();
    fillPath(p, hill, QColor(70, 150, 60));

    const QColor stone(160, 160, 172);
    const QColor stoneDark(110, 110, 125);
    const QColor roof(200, 40, 50);
    auto battlements = [&](qreal x, qreal y, qreal w) {
        // Blocks 2.5 wide stand every 4 units. On the wall the last starts at 55 and passes the
        // wall's end at 56, but the right tower is painted over it.
        for (qreal bx = x; bx < x + w - 0.1; bx += 4)
            fillPath(p, rect(bx, y - 3, 2.5, 3), stone);
    };
    // Wall, keep and two towers, then doors and windows on top.
    fillPath(p, rect(15, 50, 41, 24), stone);
    battlements(15, 50, 41);
    fillPath(p, rect(27, 32, 17, 20), stone);
    battlements(27.75, 32, 17);
    for (qreal x : {8.0, 52.0}) {
        fillPath(p, rect(x, 38, 11, 36), stone);
        QPainterPath cone;
        // The roof overhangs the 11 wide tower by 1.5 on each side and starts half a unit below
        // its top, so no sky shows between them.
        cone.moveTo(x - 1.5, 38.5);
        cone.lineTo(x + 5.5, 24);
        cone.lineTo(x + 12.5, 38.5);
        cone.closeSubpath();
        fillPath(p, cone, roof);
        fillPath(p, rect(x + 4, 44, 3, 5, 1.5), QColor(50, 50, 70));
        fillPath(p, rect(x + 4, 58, 3, 5, 1.5), QColor(50, 50, 70));
    }
    strokeLine(p, QPointF(35.5, 30), QPointF(35.5, 12), QColor(90, 70, 50), 1.0);
    QPainterPath flag;
    flag.moveTo(36, 12);
    flag.quadTo(41, 11, 45, 14);
    flag.quadTo(41, 16, 36, 18);
    flag.closeSubpath();
    fillPath(p, flag, QColor(250, 200, 40));
    fillPath(p, rect(33.5, 38, 4, 6, 2), QColor(50, 50, 70));
    QPainterPath gate;
    gate.moveTo(30, 74);
    gate.lineTo(30, 64);
    // Continues from 30, 64, the left end of the ellipse, and sweeps over the top to 41, 64, so
    // the arch joins both door posts.
    gate.arcTo(QRectF(30, 59, 11, 10), 180, -180);
    gate.lineTo(41, 74);
    gate.closeSubpath();
    fillPath(p, gate, QColor(100, 60, 30));
    stroke(p, gate, stoneDark, 1.0);
    QPainterPath bars;
    for (qreal x : {33.0, 35.5, 38.0}) {
        bars.moveTo(x, 62);
        bars.lineTo(x, 74);
    }
    stroke(p, bars, QColor(60, 40, 20), 0.8, Qt::FlatCap);
    // Soft clouds stay near the top corners, away from the centre.
    for (QPointF c : {QPointF(13, 13), QPointF(56, 11)}) {
        QPainterPath cloud;
        // The default odd-even rule would leave holes where the ellipses overlap; simplified()
        // then merges them into one outline.
        cloud.setFillRule(Qt::WindingFill);
        cloud.addEllipse(c, 5, 2.6);
        cloud.addEllipse(c + QPointF(3, -1.6), 3.2, 2.4);
        cloud.addEllipse(c + QPointF(-3, -0.8), 2.6, 2.0);
        fillPath(p, cloud.simplified(), QColor(245, 250, 255));
    }
}

void drawHand(QPainter &p)
{
    QRadialGradient glow(QPointF(35.5, 48), 55);
    glow.setColorAt(0, QColor(160, 100, 210));
    glow.setColorAt(1, QColor(70, 30, 120));
    p.fillRect(Inner, glow);
    QPainterPath rings;
    for (qreal r = 12; r < 70; r += 8)
        rings.addEllipse(QPointF(35.5, 52), r, r);
    stroke(p, rings, QColor(180, 130, 225, 140), 1.0);

    const QColor skin(246, 196, 150);
    const QColor line(190, 120, 80);
    QPainterPath hand;
    // Palm, wrist, fingers and thumb overlap, so they need the winding rule to count as one solid
    // shape.
    hand.setFillRule(Qt::WindingFill);
    hand.addRoundedRect(QRectF(23, 44, 25, 28), 8, 8);
    hand.addRoundedRect(QRectF(27, 64, 17, 24), 4, 4);
    const qreal fingerX[] = {23.2, 29.4, 35.6, 41.8};
    const qreal fingerTop[] = {25, 19, 18, 23};
    for (int i = 0; i < 4; ++i)
        hand.addRoundedRect(QRectF(fingerX[i], fingerTop[i], 5.6, 54 - fingerTop[i]), 2.8, 2.8);
    QTransform thumb;
    thumb.translate(45, 63);
    // The thumb is drawn upright near the origin, then leaned 42 degrees to the right and moved to
    // the side of the palm.
    thumb.rotate(42);
    QPainterPath thumbPath;
    thumbPath.addRoundedRect(QRectF(-3, -17, 6.2, 20), 3.1, 3.1);
    hand.addPath(thumb.map(thumbPath));
    // Merging the parts before stroking keeps the outline from being drawn across the inside of
    // the hand.
    hand = hand.simplified();
    fillPath(p, hand, skin);
    stroke(p, hand, line, 1.1);
    QPainterPath creases;
    // The union loses the gaps between fingers, so draw them back in.
    for (int i = 1; i < 4; ++i) {
        // Fingers are 5.6 wide at a pitch of 6.2, so 0.3 to the left of a finger is the middle of
        // the gap. Since y grows downwards, qMax picks the shorter neighbour: tops 25 and 19 give
        // a crease from 28.5.
        creases.moveTo(fingerX[i] - 0.3, qMax(fingerTop[i - 1], fingerTop[i]) + 3.5);
        creases.lineTo(fingerX[i] - 0.3, 47);
    }
    creases.moveTo(28, 58);
    creases.quadTo(35, 61, 43, 55);
    stroke(p, creases, line, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 226, 210));
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QRectF(fingerX[i] + 1.4, fingerTop[i] + 1.2, 2.8, 3.0));
}

} // namespace

// Shared with appIconSvg, so a change here alters both the painted back and the icon. Lines run
// from y 0 to 100, past the card's pattern area, and callers must clip them.
QPainterPath std1Hatch()
{
    // 45 degree lines through pixel centres stay crisp at both sizes.
    QPainterPath hatch;
    for (qreal k = -96; k < 140; k += 6) {
        hatch.moveTo(k, 0);
        hatch.lineTo(k + 100, 100);
        hatch.moveTo(k, 100);
        hatch.lineTo(k + 100, 0);
    }
    return hatch;
}

// The order is a contract: drawBack uses a name's position here as its index into the table of
// designs, with the spare last.
QStringList backNames()
{
    QStringList names;
    for (const char *name : BackNames)
        names.append(QString::fromLatin1(name));
    names.append(QString::fromLatin1(SpareBackName));
    return names;
}

// The enum value is used directly as an index, so TDecks has to count from 0 in the order of
// BackNames.
QString backName(TDecks deck)
{
    return QString::fromLatin1(BackNames[static_cast<int>(deck)]);
}

// Positions matter as much as values: drawFishes2 reads entries 3 to 14 by index.
QList<QRgb> fishes2Palette()
{
    return {qRgb(255, 255, 221), qRgb(72, 72, 72),   qRgb(255, 255, 255), qRgb(60, 40, 140),
            qRgb(30, 100, 180),  qRgb(250, 120, 20), qRgb(255, 210, 40),  qRgb(20, 20, 20),
            qRgb(200, 235, 250), qRgb(40, 150, 70),  qRgb(230, 200, 130), qRgb(220, 40, 50),
            qRgb(150, 90, 200),  qRgb(60, 140, 210), qRgb(150, 20, 30),   qRgb(170, 170, 160)};
}

// Returns false for an unknown name before anything is painted, so a caller can fall back without
// clearing up. Names must match exactly, including case.
bool drawBack(QPainter &p, const QString &name)
{
    // In the order of backNames(): TDecks, then the spare.
    using Design = void (*)(QPainter &);
    // Lambdas without captures convert to plain function pointers, which lets the two beach frames
    // sit beside the ordinary functions.
    static constexpr std::array<Design, BackCount + 1> designs = {
        drawStd1,
        drawStd2,
        drawFishes1,
        drawFishes2,
        [](QPainter &q) { drawBeach(q, 0); },
        drawLeaves1,
        drawLeaves2,
        drawRobot,
        drawRoses,
        drawShell,
        drawCastle,
        drawHand,
        [](QPainter &q) {
            drawBeach(q, 1);
        }};
    const qsizetype index = backNames().indexOf(name);
    if (index < 0 || size_t(index) >= designs.size())
        return false;
    // The card body is painted before the clip is set, because its edge lies outside the pattern
    // area.
    drawCardBody(p);
    // The save and restore undo the clip and whatever pen and brush the design leaves behind. The
    // clip follows the painter's current transform, so turned and scaled cards are trimmed
    // correctly too.
    p.save();
    QPainterPath inner;
    inner.addRoundedRect(Inner, 2.0, 2.0);
    p.setClipPath(inner);
    designs[size_t(index)](p);
    p.restore();
    return true;
}

} // namespace CardArt
