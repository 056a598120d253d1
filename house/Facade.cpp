// The facades: hatched walls, the eave courses under the tiles, the French
// windows with their stone surrounds, the open louvred shutters and the low
// stone base.
#include "house/Elements.h"
#include "house/Ink.h"

#include <cmath>

namespace house {

namespace {

// French windows, in metres on the facade.
constexpr double kWindowWidth = 1.3;
constexpr double kWindowSill = kPlinthHeight; // they open at floor level
constexpr double kWindowHead = 2.75;
constexpr double kSurround = 0.16;   // dressed stone around the opening
constexpr double kFrame = 0.07;      // the fixed wooden frame
constexpr double kStile = 0.06;      // the frame of each opening leaf
constexpr double kBottomPanel = 0.5; // the solid panel at the foot of each leaf
constexpr double kMuntin = 0.035;    // the bars between the panes
constexpr int kPaneColumns = 2;      // in each leaf
constexpr int kPaneRows = 4;
constexpr double kQuoinHeight = 0.36; // the jamb stones

// Shutters, folded back flat against the wall beside the surround.
constexpr double kShutterWidth = kWindowWidth / 2;
constexpr double kShutterGap = 0.04; // between the surround and the folded leaf
constexpr double kShutterFrame = 0.07;
constexpr double kShutterRail = 0.09;
constexpr double kLouvrePitch = 0.075;

// The wall, its shaded band under the eave and the eave courses.
constexpr double kEaveShadowDepth = 0.55;
constexpr double kEaveCourseHeight = 0.13; // each course of tile ends under the eave
constexpr int kEaveCourses = 2;
constexpr double kEaveTileWidth = 0.2;

// The stone base.
constexpr double kBaseCourse = kPlinthHeight / 2;
constexpr double kLedgeHeight = 0.06; // the dressed band topping the base
constexpr double kShortestStone = 0.32;
constexpr double kLongestStone = 0.85;

// Light comes from the upper left: the left wing faces it, the right wing turns away.
Hatching wallHatching(const Wing& wing)
{
    return wing.side == Side::Left ? Hatching{4, 0.12} : Hatching{2, 0.04};
}

QPainterPath onFacade(const Wing& wing, const QRectF& r)
{
    return facadePlane(wing).map(rectPath(r));
}

// Plane rectangles are given as (along from, height from, along to, height to).
QRectF span(double along0, double height0, double along1, double height1)
{
    return QRectF(QPointF(std::min(along0, along1), std::min(height0, height1)),
                  QPointF(std::max(along0, along1), std::max(height0, height1)));
}

QRectF surroundOf(double centre)
{
    return span(centre - kWindowWidth / 2 - kSurround, kWindowSill, centre + kWindowWidth / 2 + kSurround,
                kWindowHead + kSurround);
}

QRectF shutterBeside(double centre, double towardAlong)
{
    const double hinge = centre + towardAlong * (kWindowWidth / 2 + kSurround + kShutterGap);
    return span(hinge, kWindowSill, hinge + towardAlong * kShutterWidth, kWindowHead);
}

// The lower part of a stone in shade, to round it, and a dark line of mortar under it.
void shadeStone(QPainter& p, const Wing& wing, const QRectF& stone, Scatter& scatter)
{
    const QRectF lower = stone.adjusted(0.03, 0.02, -0.03, -stone.height() * 0.55);
    stipple(p, onFacade(wing, lower), 18, scatter);
    hatchHorizontal(p, onFacade(wing, QRectF(stone.left(), stone.top(), stone.width(), 0.05)), {2, 0.3}, scatter);
}

// The joint between two stones, never quite plumb.
void drawStoneJoint(QPainter& p, const Wing& wing, double along, double bottom, Scatter& scatter)
{
    const double lean = scatter.uniform(-0.04, 0.04);
    p.save();
    p.setTransform(facadePlane(wing));
    p.setPen(hairline());
    p.drawLine(QPointF(along - lean, bottom), QPointF(along + lean, bottom + kBaseCourse));
    p.restore();
}

} // namespace

void drawWallHatching(QPainter& p, const Wing& wing)
{
    Scatter scatter(wing.side == Side::Left ? 11u : 13u);
    QPainterPath wall = onFacade(wing, span(0, kPlinthHeight + kLedgeHeight, wing.length, kWallHeight));
    for (double centre : wing.windowCentres) {
        wall = wall.subtracted(onFacade(wing, surroundOf(centre)));
        wall = wall.subtracted(onFacade(wing, shutterBeside(centre, -1)));
        wall = wall.subtracted(onFacade(wing, shutterBeside(centre, +1)));
    }
    const Hatching h = wallHatching(wing);
    hatchVertical(p, wall, h, scatter);
    // The eave keeps the top of the wall in shadow: strokes in between the others.
    // (The band overshoots the wall and is cut by clipping: path operations
    // are unreliable along shared edges.)
    p.save();
    p.setClipPath(wall);
    const QPainterPath band =
        onFacade(wing, span(-1, kWallHeight - kEaveShadowDepth, wing.length + 1, kWallHeight + 1));
    if (wing.side == Side::Left)
        hatchVertical(p, band, {4, 0.1, 2}, scatter);
    else
        hatchHorizontal(p, band, {3, 0.2}, scatter);
    p.restore();
    p.setPen(hairline());
    p.drawPath(onFacade(wing, span(0, 0, wing.length, kWallHeight)));
}

void drawEaveCourses(QPainter& p, const Wing& wing)
{
    // Rows of tile ends set in mortar under the eave, each row staggered on the one below.
    const double bottom = kWallHeight - kEaveCourses * kEaveCourseHeight;
    const QTransform plane = facadePlane(wing);
    whiteOut(p, onFacade(wing, span(0, bottom, wing.length, kWallHeight)));
    p.save();
    p.setClipPath(onFacade(wing, span(0, bottom, wing.length, kWallHeight)));
    p.setTransform(plane);
    p.setPen(hairline());
    for (int row = 0; row < kEaveCourses; ++row) {
        const double base = bottom + row * kEaveCourseHeight;
        const double offset = (row % 2) * kEaveTileWidth / 2;
        p.drawLine(QPointF(0, base), QPointF(wing.length, base));
        for (double along = offset; along < wing.length; along += kEaveTileWidth) {
            QPainterPath arch;
            arch.moveTo(along, base);
            arch.cubicTo(along, base + kEaveCourseHeight * 1.2, along + kEaveTileWidth, base + kEaveCourseHeight * 1.2,
                         along + kEaveTileWidth, base);
            p.drawPath(arch);
        }
    }
    p.restore();
    // The hollows of the tile ends are in deep shadow.
    Scatter scatter(wing.side == Side::Left ? 17u : 19u);
    hatchVertical(p, onFacade(wing, span(0, bottom, wing.length, bottom + kEaveCourseHeight * 0.5)), {2, 0}, scatter);
}

void drawFrenchWindow(QPainter& p, const Wing& wing, double centre)
{
    Scatter scatter(wing.side == Side::Left ? 23u : 31u);
    const QTransform plane = facadePlane(wing);
    const double left = centre - kWindowWidth / 2;
    const double right = centre + kWindowWidth / 2;

    // The dressed stone surround: lintel on top, quoins down both jambs.
    const QRectF surround = surroundOf(centre);
    whiteOut(p, onFacade(wing, surround));
    p.save();
    p.setTransform(plane);
    p.setPen(hairline());
    p.drawRect(surround);
    const double lintelThird = surround.width() / 3;
    p.drawLine(QPointF(surround.left() + lintelThird, kWindowHead),
               QPointF(surround.left() + lintelThird, surround.bottom()));
    p.drawLine(QPointF(surround.right() - lintelThird, kWindowHead),
               QPointF(surround.right() - lintelThird, surround.bottom()));
    for (double h = kWindowSill + kQuoinHeight; h < kWindowHead - 0.1; h += kQuoinHeight) {
        p.drawLine(QPointF(surround.left(), h), QPointF(left, h));
        p.drawLine(QPointF(right, h), QPointF(surround.right(), h));
    }

    // The fixed frame, and the two leaves meeting in the middle.
    p.drawRect(span(left, kWindowSill, right, kWindowHead));
    const QRectF inner = span(left + kFrame, kWindowSill, right - kFrame, kWindowHead - kFrame);
    p.drawRect(inner);
    p.restore();

    for (int leaf = 0; leaf < 2; ++leaf) {
        const double leafLeft = leaf == 0 ? inner.left() : centre;
        const double leafRight = leaf == 0 ? centre : inner.right();
        const QRectF leafRect = span(leafLeft, inner.top(), leafRight, inner.bottom());
        const QRectF glazing =
            span(leafLeft + kStile, kWindowSill + kBottomPanel, leafRight - kStile, inner.bottom() - kStile);
        const QRectF panel =
            span(leafLeft + kStile, kWindowSill + kStile, leafRight - kStile, kWindowSill + kBottomPanel - kStile);
        p.save();
        p.setTransform(plane);
        p.setPen(hairline());
        p.drawRect(leafRect);
        p.drawRect(panel);
        p.drawRect(panel.adjusted(0.05, 0.05, -0.05, -0.05));
        p.restore();

        // Small panes of dark glass between white bars.
        const double paneWidth = (glazing.width() - (kPaneColumns - 1) * kMuntin) / kPaneColumns;
        const double paneHeight = (glazing.height() - (kPaneRows - 1) * kMuntin) / kPaneRows;
        for (int row = 0; row < kPaneRows; ++row) {
            for (int column = 0; column < kPaneColumns; ++column) {
                const double x = glazing.left() + column * (paneWidth + kMuntin);
                const double y = glazing.top() + row * (paneHeight + kMuntin);
                const QPainterPath pane = onFacade(wing, QRectF(x, y, paneWidth, paneHeight));
                hatchHorizontal(p, pane, {2, 0}, scatter);
                p.save();
                p.resetTransform();
                p.setPen(hairline());
                p.drawPath(pane);
                p.restore();
            }
        }
    }
}

void drawShutters(QPainter& p, const Wing& wing, double centre)
{
    Scatter scatter(wing.side == Side::Left ? 37u : 41u);
    const QTransform plane = facadePlane(wing);
    for (double toward : {-1.0, 1.0}) {
        const QRectF leaf = shutterBeside(centre, toward);
        whiteOut(p, onFacade(wing, leaf));
        const QRectF inside = leaf.adjusted(kShutterFrame, kShutterRail, -kShutterFrame, -kShutterRail);
        const double middle = (leaf.top() + leaf.bottom()) / 2;
        p.save();
        p.setTransform(plane);
        p.setPen(hairline());
        p.drawRect(leaf);
        const QRectF lower = span(inside.left(), inside.top(), inside.right(), middle - kShutterRail / 2);
        const QRectF upper = span(inside.left(), middle + kShutterRail / 2, inside.right(), inside.bottom());
        p.drawRect(lower);
        p.drawRect(upper);
        // The louvres: one line for each slat's shadowed edge.
        for (const QRectF& panel : {lower, upper}) {
            for (double h = panel.top() + kLouvrePitch; h < panel.bottom() - kLouvrePitch / 3; h += kLouvrePitch)
                p.drawLine(QPointF(panel.left(), h), QPointF(panel.right(), h));
        }
        p.restore();
        // The open leaf stands a little off the wall and shades a strip beside its free edge.
        const double freeEdge = toward > 0 ? leaf.right() : leaf.left();
        hatchVertical(p, onFacade(wing, span(freeEdge, leaf.top(), freeEdge + toward * 0.05, leaf.bottom())), {1, 0},
                      scatter);
    }
}

void drawStoneBase(QPainter& p, const Wing& wing)
{
    Scatter scatter(wing.side == Side::Left ? 43u : 47u);
    whiteOut(p, onFacade(wing, span(0, 0, wing.length, kPlinthHeight + kLedgeHeight)));
    p.save();
    p.setTransform(facadePlane(wing));
    p.setPen(hairline());
    // The ledge on top, the course line, the foot.
    p.drawRect(span(0, kPlinthHeight, wing.length, kPlinthHeight + kLedgeHeight));
    p.drawLine(QPointF(0, 0), QPointF(wing.length, 0));
    p.drawLine(QPointF(0, kBaseCourse), QPointF(wing.length, kBaseCourse));
    p.restore();

    // Rough stones of unequal length; each course breaks its joints on the one below.
    for (int course = 0; course < 2; ++course) {
        const double bottom = course * kBaseCourse;
        double start = 0;
        double end =
            course == 0 ? scatter.uniform(kShortestStone, kLongestStone) : scatter.uniform(0.1, kShortestStone);
        while (start < wing.length) {
            end = std::min(end, wing.length);
            shadeStone(p, wing, span(start, bottom, end, bottom + kBaseCourse), scatter);
            if (end < wing.length)
                drawStoneJoint(p, wing, end, bottom, scatter);
            start = end;
            end += scatter.uniform(kShortestStone, kLongestStone);
        }
    }
}

} // namespace house
