// The shrubs at both ends of the house: heaps of rounded clumps, each with a
// leafy scalloped edge, lit from the upper left and shaded on its lower right.
#include "house/Elements.h"
#include "house/Ink.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace house {

namespace {

struct Shrub {
    QPointF foot; // the middle of its base on the ground, in pixels
    double width;
    double height;
    std::uint32_t seed;
};

// They hide the gable ends of the two wings.
constexpr Shrub kShrubs[] = {
    {{78, 276}, 180, 170, 101u},
    {{1078, 284}, 150, 160, 103u},
};

constexpr int kClumps = 48;         // rounded clumps make up each shrub
constexpr double kLeafBump = 2.6;   // the radius of the scallops on a clump's edge
constexpr double kShadeShift = 0.4; // how much of a clump, toward the lower right, is in shade

struct Clump {
    QPointF centre;
    double radius;
};

// Clumps heaped into a dome on the foot; the ones in front come later.
std::vector<Clump> heapClumps(const Shrub& shrub, Scatter& scatter)
{
    std::vector<Clump> clumps;
    for (int i = 0; i < kClumps; ++i) {
        const double angle = scatter.uniform(0.1, std::numbers::pi - 0.1);
        const double reach = std::sqrt(scatter.uniform(0.05, 1));
        const double radius = scatter.uniform(0.07, 0.13) * shrub.width;
        const QPointF centre =
            shrub.foot + QPointF(std::cos(angle) * reach * (shrub.width / 2 - radius),
                                 -std::sin(angle) * reach * (shrub.height - 1.6 * radius) - radius * 0.6);
        clumps.push_back({centre, radius});
    }
    std::sort(clumps.begin(), clumps.end(), [](const Clump& a, const Clump& b) { return a.centre.y() < b.centre.y(); });
    return clumps;
}

QPainterPath clumpShape(const Clump& c)
{
    QPainterPath path;
    path.addEllipse(c.centre, c.radius, c.radius * 0.88);
    return path;
}

void drawClump(QPainter& p, const Clump& c, double groundRow, Scatter& scatter)
{
    const QPainterPath shape = clumpShape(c);
    whiteOut(p, shape);

    // The shaded side: the clump less a copy of it moved toward the light.
    QPainterPath lit;
    lit.addEllipse(c.centre - QPointF(c.radius * kShadeShift, c.radius * kShadeShift), c.radius, c.radius * 0.88);
    p.save();
    p.setClipRect(QRectF(0, 0, kPictureWidth, groundRow));
    hatchHorizontal(p, shape.subtracted(lit), {2, 0.3}, scatter);
    hatchVertical(p, shape.subtracted(lit), {4, 0.5}, scatter);

    // The edge: a ring of small leaves bulging outward.
    p.setPen(hairline());
    const double step = 1.7 * kLeafBump / c.radius;
    for (double a = scatter.uniform(0, step); a < 2 * std::numbers::pi; a += step) {
        const QPointF at = c.centre + QPointF(std::cos(a) * c.radius, -std::sin(a) * c.radius * 0.88);
        const double r = kLeafBump * scatter.uniform(0.8, 1.25);
        const double degrees = a * 180 / std::numbers::pi;
        p.drawArc(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), int((degrees - 80) * 16), 160 * 16);
    }
    // A few leaves inside, more toward the shade.
    const int leaves = int(c.radius * 0.9);
    for (int i = 0; i < leaves; ++i) {
        const double a = scatter.uniform(0, 2 * std::numbers::pi);
        const double d = std::sqrt(scatter.uniform(0, 0.7)) * c.radius;
        const QPointF at = c.centre + QPointF(std::cos(a) * d, std::sin(a) * d * 0.88);
        const double r = scatter.uniform(1.5, 2.8);
        p.drawArc(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), int(scatter.uniform(0, 120)) * 16, 150 * 16);
    }
    p.restore();
}

// The shrub's shadow falls on the ground toward the lower right.
void drawShadowOnGround(QPainter& p, const Shrub& shrub, Scatter& scatter)
{
    p.setPen(hairline());
    for (int row = 0; row < 4; ++row) {
        const double y = shrub.foot.y() + 1 + 2 * row;
        const double from = shrub.foot.x() - shrub.width * (0.4 - 0.08 * row);
        const double to = shrub.foot.x() + shrub.width * (0.55 - 0.1 * row);
        for (double x = from; x < to; x += scatter.uniform(8, 16))
            p.drawLine(QPointF(x, y), QPointF(std::min(to, x + scatter.uniform(5, 12)), y));
    }
}

} // namespace

void drawShrubs(QPainter& p)
{
    for (const Shrub& shrub : kShrubs) {
        Scatter scatter(shrub.seed);
        drawShadowOnGround(p, shrub, scatter);
        for (const Clump& clump : heapClumps(shrub, scatter))
            drawClump(p, clump, shrub.foot.y(), scatter);
    }
}

} // namespace house
