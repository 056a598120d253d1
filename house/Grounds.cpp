// In front of the house: the terrace slab, seen from above in perspective, and
// the grass tufts scattered over the ground before it.
#include "house/Elements.h"
#include "house/Ink.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace house {

namespace {

constexpr double kJointSpacing = 2.2;    // cross joints, metres along each wing
constexpr double kRulingSpacing = 0.6;   // the faint strokes that give the slab its tone
constexpr double kRulingCoverage = 0.55; // how many of the strokes along a ruling line are inked
constexpr double kShadowWidth = 1.6;     // the house's shadow on the slab, before the shaded wing
constexpr double kShadowOffset = 0.9;    // the shadow of the corner falls this far along the wing

// One wing's half of the slab top in its level plane (along, out): from the
// wall out to the front edge, and from the mitre over the corner to the end.
QPolygonF slabHalf(const Wing& wing)
{
    return QPolygonF({QPointF(0, 0), QPointF(wing.terraceLength, 0), QPointF(wing.terraceLength, kTerraceWidth),
                      QPointF(cornerAlong(kTerraceWidth), kTerraceWidth)});
}

QPainterPath slabTopInPicture(const Wing& wing)
{
    QPainterPath path;
    path.addPolygon(levelPlane(wing, kSlabTop).map(slabHalf(wing)));
    path.closeSubpath();
    return path;
}

// The slab's front edge face, below the front edge of its top.
QPainterPath slabEdgeInPicture(const Wing& wing)
{
    const double from = cornerAlong(kTerraceWidth);
    QPainterPath face;
    face.moveTo(project(wingPoint(wing, from, kTerraceWidth, kSlabTop)));
    face.lineTo(project(wingPoint(wing, wing.terraceLength, kTerraceWidth, kSlabTop)));
    face.lineTo(project(wingPoint(wing, wing.terraceLength, kTerraceWidth, 0)));
    face.lineTo(project(wingPoint(wing, from, kTerraceWidth, 0)));
    face.closeSubpath();
    return face;
}

// Where nothing grows: the slab and the house, as separate outlines (path
// unions are unreliable along the edges these share).
std::vector<QPainterPath> builtOver()
{
    std::vector<QPainterPath> areas;
    for (const Wing& wing : {kLeftWing, kRightWing}) {
        areas.push_back(slabTopInPicture(wing));
        areas.push_back(slabEdgeInPicture(wing));
        areas.push_back(facadePlane(wing).map(rectPath(QRectF(0, -0.15, wing.length, kWallHeight))));
    }
    return areas;
}

void drawSlabHalf(QPainter& p, const Wing& wing, Scatter& scatter)
{
    const QTransform plane = levelPlane(wing, kSlabTop);
    const QPainterPath top = slabTopInPicture(wing);
    p.save();
    p.setClipPath(top);
    p.setTransform(plane);
    p.setPen(hairline());
    // Faint broken ruling, parallel to the wall, for the tone of the concrete.
    for (double out = kRulingSpacing; out < kTerraceWidth - 0.1; out += kRulingSpacing) {
        double along = cornerAlong(out) + scatter.uniform(0, 0.8);
        while (along < wing.terraceLength) {
            const double stroke = scatter.uniform(0.8, 2.6);
            if (scatter.chance(kRulingCoverage))
                p.drawLine(QPointF(along, out), QPointF(std::min(along + stroke, wing.terraceLength), out));
            along += stroke + scatter.uniform(0.15, 0.5);
        }
    }
    // The joints: across the slab at regular steps, and one along its middle.
    for (double along = kJointSpacing; along < wing.terraceLength - 0.5; along += kJointSpacing)
        p.drawLine(QPointF(along, 0), QPointF(along, kTerraceWidth));
    p.drawLine(QPointF(cornerAlong(kTerraceWidth / 2), kTerraceWidth / 2),
               QPointF(wing.terraceLength, kTerraceWidth / 2));
    p.restore();

    // The wing turned away from the light throws its shadow on the slab at its foot.
    if (wing.side == Side::Right) {
        QPolygonF shadow({QPointF(0, 0), QPointF(wing.terraceLength, 0), QPointF(wing.terraceLength, kShadowWidth),
                          QPointF(kShadowOffset + cornerAlong(kShadowWidth), kShadowWidth)});
        QPainterPath area;
        area.addPolygon(plane.map(shadow));
        area.closeSubpath();
        whiteOut(p, area);
        hatchVertical(p, area, {2, 0.1}, scatter);
        p.save();
        p.setTransform(plane);
        p.setPen(hairline());
        for (double along = kJointSpacing; along < wing.terraceLength - 0.5; along += kJointSpacing)
            p.drawLine(QPointF(along, 0), QPointF(along, kShadowWidth));
        p.restore();
    }

    const QPainterPath edge = slabEdgeInPicture(wing);
    whiteOut(p, edge);
    hatchVertical(p, edge, {2, 0}, scatter);
    p.setPen(hairline());
    p.drawPath(edge);
    p.drawPath(top);
}

struct Tuft {
    QPointF foot;
    int blades;
    double height;
};

void drawTuft(QPainter& p, const Tuft& tuft, Scatter& scatter)
{
    p.setPen(hairline());
    for (int i = 0; i < tuft.blades; ++i) {
        // Blades fan out from the foot, the outer ones leaning and curling further.
        const double spread = tuft.blades > 1 ? (double(i) / (tuft.blades - 1)) * 2 - 1 : 0;
        const double lean = spread * 0.9 + scatter.uniform(-0.2, 0.2);
        const double length = tuft.height * (1 - 0.35 * std::abs(spread)) * scatter.uniform(0.75, 1.1);
        const QPointF foot = tuft.foot + QPointF(spread * 2, 0);
        const QPointF tip = foot + QPointF(std::sin(lean) * length * 1.2, -std::cos(lean) * length);
        const QPointF bend = foot + QPointF(std::sin(lean) * length * 0.3, -length * 0.7);
        QPainterPath blade;
        blade.moveTo(foot);
        blade.quadTo(bend, tip);
        p.drawPath(blade);
    }
    // A short stroke of shadow on the ground under the tuft.
    p.drawLine(tuft.foot + QPointF(-tuft.height * 0.4, 1), tuft.foot + QPointF(tuft.height * 0.6, 1));
}

} // namespace

void drawTerrace(QPainter& p)
{
    Scatter scatter(53u);
    for (const Wing& wing : {kLeftWing, kRightWing})
        whiteOut(p, slabTopInPicture(wing));
    for (const Wing& wing : {kLeftWing, kRightWing})
        drawSlabHalf(p, wing, scatter);
}

void drawGrassTufts(QPainter& p)
{
    constexpr int kTufts = 95;
    constexpr double kClearance = 6; // keep the tufts off the slab's edge
    Scatter scatter(61u);
    const std::vector<QPainterPath> taken = builtOver();
    int drawn = 0;
    for (int attempt = 0; attempt < 2000 && drawn < kTufts; ++attempt) {
        // Drawn one by one, y before x: in an argument list the order is the
        // compiler's, and the picture would change with it.
        const double footY = scatter.uniform(250, kPictureHeight - 3);
        const QPointF foot(scatter.uniform(8, kPictureWidth - 8), footY);
        const QRectF room(foot.x() - kClearance, foot.y() - 3 * kClearance, 2 * kClearance, 4 * kClearance);
        if (std::any_of(taken.begin(), taken.end(), [&](const QPainterPath& a) { return a.intersects(room); }))
            continue;
        // Nearer the viewer, the tufts grow taller.
        const double nearness = (foot.y() - 250) / (kPictureHeight - 250);
        const Tuft tuft{foot, 4 + scatter.below(6), 5 + 12 * nearness * scatter.uniform(0.6, 1.2)};
        drawTuft(p, tuft, scatter);
        // Loose strokes on the ground between the tufts.
        if (scatter.chance(0.6)) {
            const double dashY = scatter.uniform(-4, 6);
            const QPointF dash = foot + QPointF(scatter.uniform(-40, 40), dashY);
            p.drawLine(dash, dash + QPointF(scatter.uniform(4, 14), 0));
        }
        ++drawn;
    }
}

} // namespace house
