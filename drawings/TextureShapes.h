#pragma once

#include "drawings/Texture.h"
#include "framework/Colour.h" // colour::fromBgr, the makers' colours

#include <QPointF>
#include <QString>
#include <cstdint>
#include <random>
#include <vector>

// Helpers shared by the texture makers. Every texture is made from a fixed
// seed, so that every run of the program draws the same pictures.

// A random source whose sequence is the same on every platform (the standard
// distributions are not).
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : m_engine(seed) {}

    int below(int n) { return n <= 0 ? 0 : int(m_engine() % std::uint32_t(n)); }
    double unit() { return double(m_engine()) / 4294967296.0; }
    double between(double a, double b) { return a + (b - a) * unit(); }

private:
    std::mt19937 m_engine;
};

// Splits `total` into `parts` whole numbers between `least` and `most`, about
// equal but not all the same (stones of differing side counts).
std::vector<int> splitCount(int total, int parts, int least, int most, Scatter& scatter);

// The closed outline through `corners`, one stroke per side.
void addOutline(std::vector<QLine>& strokes, const std::vector<QPoint>& corners);

// A rounded stone: `sides` corners around an ellipse of radii rx, ry, each
// corner a little nearer or farther, so that no two stones look alike.
std::vector<QPoint> stoneCorners(QPointF centre, double rx, double ry, int sides, Scatter& scatter);

// `count` dots scattered over the frame, never two within `spacing` of each
// other across and down, so that in a box of some size each shows as a dot of its own.
std::vector<QPoint> scatterDots(QSize frame, int count, Scatter& scatter);

// A blade or ground stroke from a to b, rounded to whole logical units.
inline QLine stroke(QPointF a, QPointF b)
{
    return QLine(a.toPoint(), b.toPoint());
}
