#pragma once

// The house of the title picture is built in metres and seen through a simple
// pinhole camera, so that the two wings, the roofs and the terrace share one
// consistent perspective. Each element is drawn on a flat plane of the scene
// (a facade, a roof slope, the ground) through the projective transform of
// that plane, which keeps the drawing code in plain metres.

#include <QPointF>
#include <QTransform>
#include <cstdint>
#include <numbers>

namespace house {

struct Vec3 {
    double x = 0; // to the right
    double y = 0; // up from the ground
    double z = 0; // away from the viewer
};

// The picture itself.
constexpr int kPictureWidth = 1136;
constexpr int kPictureHeight = 382;

// The camera: the house corner nearest to the viewer stands on the view axis.
constexpr double kEyeHeight = 3.0;      // metres above the ground
constexpr double kEyeDistance = 25.0;   // metres in front of the corner
constexpr double kEyeAside = -2.5;      // metres to the right of the corner: a little to its left
constexpr double kFocalPixels = 1130.0; // pixels per metre at one metre's distance
constexpr double kCornerColumn = 672.0; // where the corner appears across the picture
constexpr double kHorizonRow = 146.0;   // where the eye level appears down the picture

// The house: two wings whose facades meet in a corner that juts toward the
// viewer; each facade turns away from the picture plane by this angle.
constexpr double kWingTurn = 30.0 * std::numbers::pi / 180.0;
constexpr double kPlinthHeight = 0.6;  // the low stone base, also the floor level
constexpr double kWallHeight = 3.3;    // ground to the top of the walls
constexpr double kWingDepth = 6.0;     // facade to back wall
constexpr double kEaveOverhang = 0.45; // how far the tiles reach past the walls
constexpr double kEaveHeight = 3.22;   // the tile ends, just below the wall top
constexpr double kRidgeHeight = 4.95;

enum class Side { Left = -1, Right = 1 };

struct Wing {
    Side side;
    double length;           // along the facade, from the corner to the gable end
    double windowCentres[2]; // along the facade, the two French windows
    double terraceLength;    // how far the terrace runs along this wing
};

constexpr Wing kLeftWing{Side::Left, 20.5, {4.6, 9.6}, 10.5};
constexpr Wing kRightWing{Side::Right, 16.0, {4.6, 9.6}, 10.5};

// The terrace slab in front of both wings.
constexpr double kTerraceWidth = 6.5; // from the facades out to the front edges
constexpr double kSlabTop = 0.2;      // the slab stands this far above the ground

// A point given in a wing's own measures: along its facade from the corner,
// out from the facade toward the viewer, and up from the ground.
Vec3 wingPoint(const Wing& wing, double along, double out, double height);

// Where a point of the scene appears in the picture.
QPointF project(const Vec3& p);

// How many pixels one metre measures at a point of the scene (across the view axis).
double pixelsPerMetre(const Vec3& p);

// Where the corner of two planes offset by the same amount from the facades
// lies along each wing: the corner line of the house seen in plan.
double cornerAlong(double out);

// Projective transforms from a plane's own coordinates to the picture.
// The facade: (along, height), metres, height going up.
QTransform facadePlane(const Wing& wing);
// The roof slope above a wing: (along, out); the height follows from the slope.
QTransform roofPlane(const Wing& wing);
double roofHeightAt(double out);
// A level plane at a given height: (along, out) of a wing.
QTransform levelPlane(const Wing& wing, double height);

// A small deterministic random source: the same picture on every machine and
// with every standard library.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : m_state(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t next();
    double uniform(double low, double high);
    int below(int count);
    bool chance(double probability);

private:
    std::uint32_t m_state;
};

} // namespace house
