// The welded mesh in section: alone as a strip, inside a concrete slab, and
// one wire as a symbol.
#include "drawings/TextureMakers.h"
#include "drawings/TextureShapes.h"

#include <cmath>

namespace {

constexpr QColor meshOrange = colour::fromBgr(0x00003FFF);
constexpr int wireCount = 19;
constexpr int ringSize = 30;

// The bar's top edge rises in a straight line from `leftTop` to `rightTop`.
struct Bar {
    int width;
    double leftTop, rightTop, thickness;

    double topAt(double x) const { return leftTop + (rightTop - leftTop) * x / width; }
};

// The filled bar and, just below it, the cross wires: rings with a dot at their centre.
void addMesh(TextureInk& ink, const Bar& bar)
{
    ink.fills.push_back(
        QPolygon({QPoint(0, int(bar.leftTop)), QPoint(bar.width, int(bar.rightTop)),
                  QPoint(bar.width, int(bar.rightTop + bar.thickness)), QPoint(0, int(bar.leftTop + bar.thickness))}));
    for (int i = 0; i < wireCount; ++i) {
        const double x = (i + 0.5) * bar.width / wireCount;
        const int top = int(std::lround(bar.topAt(x) + bar.thickness + 3));
        const int left = int(std::lround(x)) - ringSize / 2;
        ink.rings.push_back(QRect(left, top, ringSize, ringSize));
        ink.dots.push_back(QPoint(left + ringSize / 2, top + ringSize / 2));
    }
}

} // namespace

// The concrete band, its top edge rising from 80 to 0 and its bottom from 210
// to 123, outlined in grey and filled with grey aggregate; the mesh inside it.
Texture slabSectionTexture()
{
    Scatter scatter(238);
    Texture t{QSize(2428, 238), {}};
    const double width = t.frame.width();
    auto topAt = [&](double x) { return 80 - 80 * x / width; };
    auto bottomAt = [&](double x) { return 210 - 87 * x / width; };
    TextureInk& grey = t.ink(colour::fromBgr(0x00808080));
    grey.strokes = {QLine(0, 80, 2428, 0), QLine(2428, 0, 2428, 123), QLine(2428, 123, 0, 210), QLine(0, 210, 0, 80)};
    // Aggregate: small stones along the band, kept clear of its edges.
    for (int i = 0; i < 60; ++i) {
        const double x = (i + 0.5) * width / 60 + scatter.between(-10, 10);
        const double top = topAt(x) + 18, bottom = bottomAt(x) - 18;
        const QPointF centre(x, scatter.between(top, bottom));
        addOutline(grey.strokes, stoneCorners(centre, 14, 10, 5 + scatter.below(3), scatter));
    }
    addMesh(t.ink(meshOrange), Bar{2428, 134, 54, 12});
    return t;
}

// The mesh alone: the bar 13 thick rising from 60 to 0, and its 19 cross wires.
Texture meshSectionTexture()
{
    Texture t{QSize(2428, 129), {}};
    addMesh(t.ink(meshOrange), Bar{2428, 60, 0, 13});
    return t;
}

// One wire: a disc filling the frame, with the circle of three quarters of its
// diameter inside it (the ring and the inner disc are both filled).
Texture meshWireTexture()
{
    Texture t{QSize(2428, 2428), {}};
    TextureInk& ink = t.ink(meshOrange);
    ink.discs.push_back(QRect(0, 0, 2428, 2428));
    ink.rings.push_back(QRect(303, 303, 1821, 1821));
    return t;
}
