/*
 * Ink helpers shared by the picture's elements. The hatching, stippling and blanking helpers reset
 * the painter's transform and work in picture pixels, so callers pass paths already mapped onto a
 * plane; save and restore then return the painter to its earlier state. Every random draw advances
 * the caller's Scatter, so the strokes depend on call order.
 */
#include "house/Ink.h"

#include <cmath>

namespace house {

QPen hairline()
{
    // Width 0 makes a cosmetic pen: one pixel wide under any plane transform.
    QPen pen(Qt::black, 0);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QPainterPath rectPath(const QRectF& r)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(r));
    path.closeSubpath();
    return path;
}

namespace {

// Draws one stroke from a to b (pixels, along one axis) with occasional gaps.
template <typename Line> void brokenStroke(double from, double to, double breakChance, Scatter& scatter, Line line)
{
    // Steps 10 pixels at a time. At each step a break, with probability breakChance, ends the
    // current dash and skips 2 to 5 pixels. With breakChance 0 no number is drawn and the stroke
    // is one line.
    double start = from;
    double at = from;
    while (at < to) {
        at += 10;
        if (breakChance > 0 && at < to && scatter.chance(breakChance)) {
            line(start, at);
            const double gap = scatter.uniform(2, 5);
            start = at + gap;
            at = start;
        }
    }
    if (start < to)
        line(start, to);
}

} // namespace

void hatchVertical(QPainter& p, const QPainterPath& area, const Hatching& h, Scatter& scatter)
{
    p.save();
    p.resetTransform();
    // Intersecting keeps a clip the caller set, such as the wall clip in drawWallHatching.
    p.setClipPath(area, Qt::IntersectClip);
    p.setPen(hairline());
    const QRectF box = area.boundingRect();
    // Columns sit on a grid anchored at zero, not at the area's edge, so areas with the same
    // spacing line up: spacing 4, phase 0 and left 13 give 12.
    const double first = std::floor(box.left() / h.spacing) * h.spacing + h.phase;
    for (double x = first; x <= box.right(); x += h.spacing) {
        const int column = int(std::lround(x));
        // The +1 lets a stroke reach the bottom pixel row.
        brokenStroke(box.top(), box.bottom() + 1, h.breakChance, scatter,
                     [&](double a, double b) { p.drawLine(QPointF(column, a), QPointF(column, b)); });
    }
    p.restore();
}

void hatchHorizontal(QPainter& p, const QPainterPath& area, const Hatching& h, Scatter& scatter)
{
    p.save();
    p.resetTransform();
    p.setClipPath(area, Qt::IntersectClip);
    p.setPen(hairline());
    const QRectF box = area.boundingRect();
    const double first = std::floor(box.top() / h.spacing) * h.spacing + h.phase;
    for (double y = first; y <= box.bottom(); y += h.spacing) {
        const int row = int(std::lround(y));
        brokenStroke(box.left(), box.right() + 1, h.breakChance, scatter,
                     [&](double a, double b) { p.drawLine(QPointF(a, row), QPointF(b, row)); });
    }
    p.restore();
}

void stipple(QPainter& p, const QPainterPath& area, double density, Scatter& scatter)
{
    const QRectF box = area.boundingRect();
    // Dots tried per 100 square pixels of the box: 20 by 10 at 18 tries 36, and only those inside
    // the area are drawn.
    const int count = int(box.width() * box.height() * density / 100.0);
    p.save();
    p.resetTransform();
    p.setPen(hairline());
    for (int i = 0; i < count; ++i) {
        // Drawn one by one, y before x: in an argument list the order is the
        // compiler's, and the picture would change with it.
        const double y = scatter.uniform(box.top(), box.bottom());
        const QPointF dot(scatter.uniform(box.left(), box.right()), y);
        if (area.contains(dot))
            p.drawPoint(QPoint(int(dot.x()), int(dot.y())));
    }
    p.restore();
}

void whiteOut(QPainter& p, const QPainterPath& area)
{
    p.save();
    p.resetTransform();
    p.fillPath(area, Qt::white);
    p.restore();
}

} // namespace house
