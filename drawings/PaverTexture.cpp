// The self-locking paver pattern: pavers with stepped outlines, each a quarter
// paver higher than its neighbour on the left, so that the rows climb toward
// the right.
#include "drawings/TextureMakers.h"
#include "drawings/TextureShapes.h"

#include <cmath>

namespace {

constexpr int strokesWanted = 10244;
constexpr int columns = 32;
constexpr int rows = 19;          // rows across the frame's height
constexpr int sidesPerPaver = 16; // an I shape (12 sides) whose top and bottom each step up once

// The corners of one paver whose top-left corner is at (x, y): notched at both
// ends, its top and bottom stepping up by `climb` halfway across.
std::vector<QPointF> paverCorners(double x, double y, double w, double h, double climb)
{
    const double notch = w * 0.15, upper = h * 0.35, lower = h * 0.65, half = w / 2;
    // clang-format off
    return {
        {x, y},                           {x + half, y},
        {x + half, y - climb},            {x + w, y - climb},
        {x + w, y + upper - climb},       {x + w - notch, y + upper - climb},
        {x + w - notch, y + lower - climb}, {x + w, y + lower - climb},
        {x + w, y + h - climb},           {x + half, y + h - climb},
        {x + half, y + h},                {x, y + h},
        {x, y + lower},                   {x + notch, y + lower},
        {x + notch, y + upper},           {x, y + upper},
    };
    // clang-format on
}

} // namespace

Texture paverTexture()
{
    Texture t{QSize(2428, 1353), {}};
    auto& strokes = t.ink(Qt::black).strokes;
    const double w = double(t.frame.width()) / columns, h = double(t.frame.height()) / rows;
    const double climb = h / 4;
    // The pavers that show in the frame: these columns and rows hold 640 of
    // them; the strokes beyond 16 a paver are drawn by giving a few pavers
    // one side in two pieces.
    std::vector<std::vector<QPointF>> pavers;
    for (int column = 0; column < columns; ++column)
        for (int row = -1; row <= rows + columns; ++row) {
            const double top = row * h + climb - column * climb; // of the paver's left half
            if (top + h > 0 && top - climb < t.frame.height())
                pavers.push_back(paverCorners(column * w, top, w, h, climb));
        }
    int extra = strokesWanted - int(pavers.size()) * sidesPerPaver;
    for (const auto& corners : pavers)
        for (size_t i = 0; i < corners.size(); ++i) {
            const QPointF a = corners[i], b = corners[(i + 1) % corners.size()];
            if (extra > 0 && i == 0) {
                const QPointF mid = (a + b) / 2;
                strokes.push_back(stroke(a, mid));
                strokes.push_back(stroke(mid, b));
                --extra;
            } else {
                strokes.push_back(stroke(a, b));
            }
        }
    return t;
}
