// The roofs: two slopes of canal tiles meeting over the corner in a hip, each
// ending in a gable at the far end of its wing, and the chimney standing where
// the two ridges meet.
#include "house/Elements.h"
#include "house/Ink.h"

#include <cmath>

namespace house {

namespace {

constexpr double kRidgeOut = -kWingDepth / 2; // the ridge runs over the middle of the wing
constexpr double kVergeOverhang = 0.3;        // the tiles reach past the gable wall
constexpr double kTilePitch = 0.26;           // from one cover course to the next
constexpr double kCoverHalfWidth = 0.085;     // half the width of a cover tile
constexpr double kTileRun = 0.42;             // how much of the slope one tile covers, in plan
constexpr double kTileBulge = 0.09;           // how far a tile's lower end curves down the slope
constexpr double kCapHeight = 0.17;           // ridge and hip tiles stand this high
constexpr double kCapLength = 0.38;           // one ridge tile
constexpr double kFirstCourse = 0.12;         // where the courses start, measured from the corner

// The chimney: a square stack set square to the view, a cap slab, and two
// canal tiles laid on the slab to keep the rain out.
constexpr double kChimneyHalfDiagonal = 0.6;
constexpr double kChimneyBottom = kRidgeHeight - 1.5; // hidden by the slopes in any case
constexpr double kChimneyTop = kRidgeHeight + 1.05;
constexpr double kCapSlabHalfDiagonal = 0.74;
constexpr double kCapSlabThickness = 0.1;
constexpr double kCapTileRise = 0.2;
constexpr double kCapTileRadius = 0.17;

double gableAlong(const Wing& wing)
{
    return wing.length + kVergeOverhang;
}

// The slope in its own plane (along, out): from the hip over the corner to the gable.
QPolygonF slopeInPlane(const Wing& wing)
{
    return QPolygonF({QPointF(cornerAlong(kEaveOverhang), kEaveOverhang), QPointF(gableAlong(wing), kEaveOverhang),
                      QPointF(gableAlong(wing), kRidgeOut), QPointF(cornerAlong(kRidgeOut), kRidgeOut)});
}

QPainterPath slopeInPicture(const Wing& wing)
{
    QPainterPath path;
    path.addPolygon(roofPlane(wing).map(slopeInPlane(wing)));
    path.closeSubpath();
    return path;
}

// The shadowed side of a cover tile: light comes from the upper left of the
// picture, and "along" runs leftward on the left wing.
double shadowSide(const Wing& wing)
{
    return wing.side == Side::Left ? -1.0 : 1.0;
}

double lastCourse(const Wing& wing)
{
    return gableAlong(wing) - 3 * kCoverHalfWidth;
}

// One course of cover tiles from the eave to the ridge, drawn in the slope's plane.
void drawCoverCourse(QPainter& p, const Wing& wing, double along, Scatter& scatter)
{
    // The two edges of the course.
    p.drawLine(QPointF(along - kCoverHalfWidth, kEaveOverhang), QPointF(along - kCoverHalfWidth, kRidgeOut));
    p.drawLine(QPointF(along + kCoverHalfWidth, kEaveOverhang), QPointF(along + kCoverHalfWidth, kRidgeOut));
    // The channel beside it lies in the cover's shadow.
    const double shadow = shadowSide(wing);
    const double channel = along + shadow * (kCoverHalfWidth + 0.04);
    p.drawLine(QPointF(channel, kEaveOverhang), QPointF(channel, kRidgeOut));
    if (wing.side == Side::Right) {
        // This slope is turned from the light: its channels are darker.
        const double deeper = channel + shadow * 0.04;
        p.drawLine(QPointF(deeper, kEaveOverhang), QPointF(deeper, kRidgeOut));
    }
    // The curved lower end of each tile; the tiles are laid in rows, not quite true.
    for (double out = kEaveOverhang - kTileRun; out > kRidgeOut; out -= kTileRun) {
        const double lipOut = out + scatter.uniform(-0.03, 0.03);
        QPainterPath lip;
        lip.moveTo(along - kCoverHalfWidth, lipOut);
        lip.quadTo(along, lipOut + 2 * kTileBulge, along + kCoverHalfWidth, lipOut);
        p.drawPath(lip);
    }
}

// Along the eave, the open ends of the cover tiles: small dark arches.
void drawTileEnds(QPainter& p, const Wing& wing)
{
    for (double along = kFirstCourse; along < lastCourse(wing); along += kTilePitch) {
        if (along - kCoverHalfWidth < cornerAlong(kEaveOverhang))
            continue; // cut off by the hip
        const Vec3 end = wingPoint(wing, along, kEaveOverhang, kEaveHeight);
        const QPointF at = project(end);
        const double r = kCoverHalfWidth * pixelsPerMetre(end);
        QPainterPath hollow;
        hollow.moveTo(at.x() - r, at.y());
        hollow.arcTo(QRectF(at.x() - r, at.y() - 1.6 * r, 2 * r, 3.2 * r), 180, -180);
        hollow.closeSubpath();
        p.fillPath(hollow, Qt::black);
    }
}

// A row of rounded capping tiles along a line, standing on it.
void drawCappingRow(QPainter& p, const Vec3& from, const Vec3& to)
{
    const double length = std::hypot(to.x - from.x, to.y - from.y, to.z - from.z);
    const int tiles = std::max(1, int(std::lround(length / kCapLength)));
    auto at = [&](double t, double lift) {
        return project(
            {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t + lift, from.z + (to.z - from.z) * t});
    };
    QPolygonF band;
    for (int i = 0; i <= tiles; ++i)
        band << at(double(i) / tiles, kCapHeight);
    for (int i = tiles; i >= 0; --i)
        band << at(double(i) / tiles, 0);
    QPainterPath bandPath;
    bandPath.addPolygon(band);
    bandPath.closeSubpath();
    whiteOut(p, bandPath);
    p.setPen(hairline());
    p.drawLine(at(0, kCapHeight), at(1, kCapHeight));
    p.drawLine(at(0, 0), at(1, 0));
    // Each tile's lower end shows as a small round lip.
    for (int i = 1; i < tiles; ++i) {
        const double t = double(i) / tiles;
        const QPointF top = at(t, kCapHeight);
        const QPointF bottom = at(t, 0);
        const QPointF ahead = at(t + 0.35 / tiles, kCapHeight * 0.5);
        QPainterPath lip;
        lip.moveTo(top);
        lip.quadTo(ahead, bottom);
        p.drawPath(lip);
    }
}

} // namespace

void drawRoofSlope(QPainter& p, const Wing& wing)
{
    whiteOut(p, slopeInPicture(wing));
    p.save();
    p.setTransform(roofPlane(wing));
    p.setPen(hairline());
    const QPolygonF slope = slopeInPlane(wing);
    p.drawLine(slope[0], slope[1]); // the eave
    p.drawLine(slope[1], slope[2]); // the verge over the gable
    // A verge course of tiles runs along the gable.
    p.drawLine(QPointF(gableAlong(wing) - 2 * kCoverHalfWidth, kEaveOverhang),
               QPointF(gableAlong(wing) - 2 * kCoverHalfWidth, kRidgeOut));
    p.restore();
}

void drawTiles(QPainter& p, const Wing& wing)
{
    Scatter scatter(wing.side == Side::Left ? 71u : 73u);
    p.save();
    p.setClipPath(slopeInPicture(wing));
    p.setTransform(roofPlane(wing));
    p.setPen(hairline());
    for (double along = kFirstCourse; along < lastCourse(wing); along += kTilePitch)
        drawCoverCourse(p, wing, along, scatter);
    p.restore();
    drawTileEnds(p, wing);
}

void drawRidge(QPainter& p, const Wing& wing)
{
    drawCappingRow(p, wingPoint(wing, gableAlong(wing), kRidgeOut, kRidgeHeight),
                   wingPoint(wing, cornerAlong(kRidgeOut), kRidgeOut, kRidgeHeight));
}

void drawHip(QPainter& p)
{
    drawCappingRow(p, wingPoint(kLeftWing, cornerAlong(kRidgeOut), kRidgeOut, kRidgeHeight),
                   wingPoint(kLeftWing, cornerAlong(kEaveOverhang), kEaveOverhang, kEaveHeight));
}

namespace {

// The chimney's corners in plan, at the given height: left, front, right.
struct ChimneyPlan {
    Vec3 left, front, right;
};

ChimneyPlan chimneyAt(double halfDiagonal, double height)
{
    // It stands where the two ridges meet, on the line through the house corner.
    const double centre = (kWingDepth / 2) / std::cos(kWingTurn);
    return {{-halfDiagonal, height, centre}, {0, height, centre - halfDiagonal}, {halfDiagonal, height, centre}};
}

QPainterPath faceBetween(const Vec3& a, const Vec3& b, double bottom, double top)
{
    QPainterPath face;
    face.moveTo(project({a.x, bottom, a.z}));
    face.lineTo(project({b.x, bottom, b.z}));
    face.lineTo(project({b.x, top, b.z}));
    face.lineTo(project({a.x, top, a.z}));
    face.closeSubpath();
    return face;
}

// One face of a block: blanked, outlined and hatched to its light.
void drawBlockFace(QPainter& p, const Vec3& a, const Vec3& b, double bottom, double top, const Hatching& h,
                   Scatter& scatter)
{
    const QPainterPath face = faceBetween(a, b, bottom, top);
    whiteOut(p, face);
    hatchVertical(p, face, h, scatter);
    p.setPen(hairline());
    p.drawPath(face);
}

} // namespace

void drawChimney(QPainter& p)
{
    Scatter scatter(29u);
    const Hatching lit{4, 0.15};
    const Hatching shaded{2, 0.05};
    const ChimneyPlan stack = chimneyAt(kChimneyHalfDiagonal, 0);
    drawBlockFace(p, stack.left, stack.front, kChimneyBottom, kChimneyTop, lit, scatter);
    drawBlockFace(p, stack.front, stack.right, kChimneyBottom, kChimneyTop, shaded, scatter);
    // The cap slab casts a band of shadow on the lit face just below it.
    hatchVertical(p, faceBetween(stack.left, stack.front, kChimneyTop - 0.2, kChimneyTop), {4, 0, 2}, scatter);

    const ChimneyPlan slab = chimneyAt(kCapSlabHalfDiagonal, 0);
    const double slabTop = kChimneyTop + kCapSlabThickness;
    drawBlockFace(p, slab.left, slab.front, kChimneyTop, slabTop, {100, 0}, scatter);
    drawBlockFace(p, slab.front, slab.right, kChimneyTop, slabTop, {2, 0}, scatter);

    // Two canal tiles on the slab, their open ends facing out on each side.
    p.setPen(hairline());
    for (const auto& [a, b] : {std::pair{slab.left, slab.front}, std::pair{slab.front, slab.right}}) {
        const Vec3 middle{(a.x + b.x) / 2, slabTop, (a.z + b.z) / 2};
        const QPointF foot = project(middle);
        const double r = kCapTileRadius * pixelsPerMetre(middle);
        const double rise = kCapTileRise * pixelsPerMetre(middle);
        QPainterPath tile;
        tile.moveTo(foot.x() - r, foot.y());
        tile.arcTo(QRectF(foot.x() - r, foot.y() - rise, 2 * r, 2 * rise), 180, -180);
        tile.closeSubpath();
        whiteOut(p, tile);
        p.drawPath(tile);
        const double hollow = r - 1.5;
        QPainterPath inside;
        inside.moveTo(foot.x() - hollow, foot.y());
        inside.arcTo(QRectF(foot.x() - hollow, foot.y() - rise + 1.5, 2 * hollow, 2 * (rise - 1.5)), 180, -180);
        inside.closeSubpath();
        p.fillPath(inside, Qt::black);
    }
}

void drawSkyStrokes(QPainter& p)
{
    // A few loose strokes along the top edge, where the engraver tried his burin.
    struct Stroke {
        int x, y, length, rise;
    };
    constexpr Stroke kStrokes[] = {
        {46, 6, 38, -2}, {58, 10, 22, -1}, {231, 4, 30, 1},  {402, 9, 44, -2}, {418, 13, 26, -1},
        {611, 3, 18, 0}, {770, 7, 40, 2},  {790, 11, 24, 1}, {948, 5, 34, -1}, {1062, 9, 28, 2},
    };
    p.setPen(hairline());
    for (const Stroke& s : kStrokes)
        p.drawLine(s.x, s.y, s.x + s.length, s.y + s.rise);
}

} // namespace house
