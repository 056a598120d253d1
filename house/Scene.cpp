#include "house/Scene.h"

#include <QPolygonF>
#include <cmath>

namespace house {

Vec3 wingPoint(const Wing& wing, double along, double out, double height)
{
    const double sign = wing.side == Side::Left ? -1.0 : 1.0;
    const double c = std::cos(kWingTurn);
    const double s = std::sin(kWingTurn);
    // Along the facade: sideways and away; out of it: sideways and toward the viewer.
    return {sign * (along * c + out * s), height, along * s - out * c};
}

QPointF project(const Vec3& p)
{
    const double depth = p.z + kEyeDistance;
    // The camera stands aside of the corner; the corner keeps its place in the picture.
    const double across = (p.x - kEyeAside) / depth + kEyeAside / kEyeDistance;
    return {kCornerColumn + kFocalPixels * across, kHorizonRow - kFocalPixels * (p.y - kEyeHeight) / depth};
}

double pixelsPerMetre(const Vec3& p)
{
    return kFocalPixels / (p.z + kEyeDistance);
}

double cornerAlong(double out)
{
    return -out * std::tan(kWingTurn);
}

namespace {

// The transform that takes four points of a plane to where they appear.
template <typename ToScene> QTransform planeTransform(const QPolygonF& planeQuad, ToScene toScene)
{
    QPolygonF picture;
    for (const QPointF& q : planeQuad)
        picture << project(toScene(q));
    QTransform t;
    QTransform::quadToQuad(planeQuad, picture, t);
    return t;
}

const QPolygonF kReferenceQuad({QPointF(0, 0), QPointF(10, 0), QPointF(10, 4), QPointF(0, 4)});

} // namespace

QTransform facadePlane(const Wing& wing)
{
    return planeTransform(kReferenceQuad, [&](QPointF q) { return wingPoint(wing, q.x(), 0, q.y()); });
}

double roofHeightAt(double out)
{
    // The slope runs straight from the tile ends up to the ridge over the middle of the wing.
    const double ridgeOut = -kWingDepth / 2;
    return kEaveHeight + (kEaveOverhang - out) / (kEaveOverhang - ridgeOut) * (kRidgeHeight - kEaveHeight);
}

QTransform roofPlane(const Wing& wing)
{
    return planeTransform(kReferenceQuad.translated(0, -3),
                          [&](QPointF q) { return wingPoint(wing, q.x(), q.y(), roofHeightAt(q.y())); });
}

QTransform levelPlane(const Wing& wing, double height)
{
    return planeTransform(kReferenceQuad, [&](QPointF q) { return wingPoint(wing, q.x(), q.y(), height); });
}

std::uint32_t Scatter::next()
{
    // xorshift32: tiny, fast and the same everywhere.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state;
}

double Scatter::uniform(double low, double high)
{
    return low + (high - low) * (next() / 4294967296.0);
}

int Scatter::below(int count)
{
    return count <= 0 ? 0 : int(next() % std::uint32_t(count));
}

bool Scatter::chance(double probability)
{
    return uniform(0, 1) < probability;
}

} // namespace house
