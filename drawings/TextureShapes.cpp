#include "drawings/TextureShapes.h"

#include <algorithm>
#include <cmath>

std::vector<int> splitCount(int total, int parts, int least, int most, Scatter& scatter)
{
    std::vector<int> out(size_t(parts), total / parts);
    for (int i = 0; i < total % parts; ++i)
        ++out[size_t(i)];
    // Move single units between random parts: the sum stays, the sizes vary.
    for (int i = 0; i < parts * 2; ++i) {
        const size_t from = size_t(scatter.below(parts)), to = size_t(scatter.below(parts));
        if (from != to && out[from] > least && out[to] < most) {
            --out[from];
            ++out[to];
        }
    }
    return out;
}

void addOutline(std::vector<QLine>& strokes, const std::vector<QPoint>& corners)
{
    for (size_t i = 0; i < corners.size(); ++i)
        strokes.emplace_back(corners[i], corners[(i + 1) % corners.size()]);
}

std::vector<QPoint> stoneCorners(QPointF centre, double rx, double ry, int sides, Scatter& scatter)
{
    std::vector<QPoint> corners;
    const double turn = 2 * M_PI / sides;
    const double start = scatter.between(0, turn);
    for (int i = 0; i < sides; ++i) {
        const double angle = start + i * turn + scatter.between(-0.2, 0.2) * turn;
        const double reach = scatter.between(0.85, 1.05);
        corners.push_back(
            QPointF(centre.x() + rx * reach * std::cos(angle), centre.y() + ry * reach * std::sin(angle)).toPoint());
    }
    return corners;
}

std::vector<QPoint> scatterDots(QSize frame, int count, Scatter& scatter)
{
    // Spacing: about a third of the mean distance between dots, which leaves
    // room enough for random placing to find free spots quickly. No two dots
    // are nearer than the spacing across and down, so a square cell of that
    // side holds at most one dot.
    const int spacing = std::max(1, int(0.3 * std::sqrt(double(frame.width()) * frame.height() / count)));
    const int columns = frame.width() / spacing + 1, rows = frame.height() / spacing + 1;
    std::vector<int> cellDot(size_t(columns) * size_t(rows), -1); // index of the dot in each cell
    std::vector<QPoint> dots;
    auto crowded = [&](QPoint p) {
        const int cx = p.x() / spacing, cy = p.y() / spacing;
        for (int y = std::max(0, cy - 1); y <= std::min(rows - 1, cy + 1); ++y)
            for (int x = std::max(0, cx - 1); x <= std::min(columns - 1, cx + 1); ++x) {
                const int i = cellDot[size_t(y) * size_t(columns) + size_t(x)];
                if (i >= 0 && std::abs(dots[size_t(i)].x() - p.x()) < spacing &&
                    std::abs(dots[size_t(i)].y() - p.y()) < spacing)
                    return true;
            }
        return false;
    };
    while (int(dots.size()) < count) {
        // Drawn one by one, y before x: in an argument list the order is the
        // compiler's, and the picture would change with it.
        const int y = scatter.below(frame.height());
        const QPoint p(scatter.below(frame.width()), y);
        if (crowded(p))
            continue;
        cellDot[size_t(p.y() / spacing) * size_t(columns) + size_t(p.x() / spacing)] = int(dots.size());
        dots.push_back(p);
    }
    return dots;
}
