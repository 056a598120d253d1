// The stone pictures: stone tiles, gravel and pebbles, each stone a rounded
// polygon outlined stroke by stroke, some with dots inside.
#include "drawings/TextureMakers.h"
#include "drawings/TextureShapes.h"

#include <cmath>

namespace {

// Stones packed in rows over a frame. Every other row is shifted by half a
// stone, so that stones at the ends of those rows are cut by the frame's edges.
struct StoneField {
    QSize frame;
    int rows, columns;
    int outlineStrokes; // the sides of every stone together
    int dots = 0;       // dots inside the stones, together
    double fill = 0.46; // stone radius as a part of its cell
    QColor colour;
    QColor otherColour; // a few strokes of one stone in another colour
    int otherStrokes = 0;
    unsigned seed = 1;
};

Texture stones(const StoneField& f)
{
    Scatter scatter(f.seed);
    const int count = f.rows * f.columns;
    const std::vector<int> sides = splitCount(f.outlineStrokes, count, 4, 20, scatter);
    const std::vector<int> dots =
        f.dots ? splitCount(f.dots, count, 0, 1000, scatter) : std::vector<int>(size_t(count), 0);
    const double cellW = double(f.frame.width()) / f.columns, cellH = double(f.frame.height()) / f.rows;

    std::vector<QLine> outlines;
    std::vector<QPoint> inside;
    size_t otherFrom = 0; // the first stroke of the stone drawn partly in the other colour
    for (int i = 0; i < count; ++i) {
        const int row = i / f.columns, column = i % f.columns;
        const double shift = (row % 2) ? 0.5 : 0.0;
        // Drawn one by one, y before x: in an argument list the order is the
        // compiler's, and the picture would change with it.
        const double y = (row + 0.5) * cellH + scatter.between(-0.08, 0.08) * cellH;
        const QPointF centre((column + 0.5 + shift) * cellW + scatter.between(-0.08, 0.08) * cellW, y);
        const double rx = cellW * f.fill * scatter.between(0.85, 1.05),
                     ry = cellH * f.fill * scatter.between(0.85, 1.05);
        if (i == count / 2)
            otherFrom = outlines.size();
        addOutline(outlines, stoneCorners(centre, rx, ry, sides[size_t(i)], scatter));
        for (int d = 0; d < dots[size_t(i)]; ++d) {
            const double angle = scatter.between(0, 2 * M_PI), reach = std::sqrt(scatter.unit()) * 0.6;
            inside.push_back(
                QPointF(centre.x() + rx * reach * std::cos(angle), centre.y() + ry * reach * std::sin(angle))
                    .toPoint());
        }
    }

    Texture t{f.frame, {}};
    if (f.otherStrokes > 0) {
        const auto from = outlines.begin() + long(otherFrom);
        t.ink(f.otherColour).strokes.assign(from, from + f.otherStrokes);
        outlines.erase(from, from + f.otherStrokes);
    }
    TextureInk& main = t.ink(f.colour);
    main.strokes = std::move(outlines);
    main.dots = std::move(inside);
    return t;
}

constexpr QColor black = colour::fromBgr(0x00000000);
constexpr QColor grey = colour::fromBgr(0x00808080);

} // namespace

// About twenty stones, 148 strokes, four of them grey.
Texture smallStoneTileTexture()
{
    return stones({QSize(2428, 1628), 4, 5, 148, 0, 0.44, black, grey, 4, 1628});
}

// About twenty larger stones, 152 strokes, four of them black.
Texture largeStoneTileTexture()
{
    return stones({QSize(2428, 1947), 4, 5, 152, 0, 0.47, grey, black, 4, 1947});
}

// Five hundred small stones packed edge to edge: 5,953 strokes.
Texture gravelFieldTexture()
{
    return stones({QSize(2428, 1947), 20, 25, 5953, 0, 0.5, black, {}, 0, 5953});
}

// A band of thirty stones with a few dots in each: 291 sides and 666 dots.
Texture gravelSectionTexture()
{
    return stones({QSize(2428, 646), 3, 10, 957 - 666, 666, 0.46, black, {}, 0, 957});
}

// One row of small stones: 556 strokes.
Texture fillGravelStripTexture()
{
    return stones({QSize(2428, 154), 1, 46, 556, 0, 0.46, black, {}, 0, 556});
}

// A band of pebbles outlined, with dots: 2,992 sides and 1,464 dots.
Texture gravelStripTexture()
{
    return stones({QSize(2428, 295), 6, 61, 4456 - 1464, 1464, 0.45, grey, {}, 0, 4456});
}
