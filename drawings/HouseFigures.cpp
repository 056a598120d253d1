// The house as the pages show it: its wall seen from above along the top of a
// plan, and its profile cut at the right edge of a section.
#include "drawings/FigureOutput.h"
#include "drawings/FigureParams.h"
#include "drawings/Figures.h"

#include <algorithm>

namespace {

// Hatch strokes stand 480 twips apart along each run.
constexpr int hatchStep = 480;
constexpr int hatchReach = 240; // each stroke rises 240 to the left

// Expands a wall seen from above: the face line, outer lines broken at the door, two door jambs
// from the face up to the uppermost outer line, hatch strokes, and dash-dot break lines.
std::vector<ControlSpec> houseWallFigure(const QJsonObject& figure)
{
    const FigureParams params(figure, {"face", "door", "outer", "hatch", "breaks"});
    const auto face = params.numbers("face", 3); // x1, x2, y
    const auto door = params.numbers("door", 2);
    const int left = face[0], right = face[1], faceY = face[2];
    const LineLook look = lineLook::plain();

    FigureOutput out(figure);
    out.line(left, faceY, right, faceY, look);
    int uppermost = faceY;
    for (const QJsonValue v : params.list("outer")) {
        const auto o = params.numbersOf(v, 1, 3, QStringLiteral("an outer line"));
        const int y = o[0];
        // An outer line given as [y] alone spans the whole face, from left to right.
        const int from = o.size() > 1 ? o[1] : left;
        const int to = o.size() > 2 ? o[2] : right;
        // Each outer line is split in two, leaving the gap between door[0] and door[1].
        out.line(from, y, door[0], y, look);
        out.line(door[1], y, to, y, look);
        // A smaller y lies higher on the page, so the minimum is the outermost line that the jambs
        // must reach.
        uppermost = std::min(uppermost, y);
    }
    // With no outer lines, uppermost stays faceY and each jamb is a zero-length line.
    out.line(door[0], uppermost, door[0], faceY, look);
    out.line(door[1], uppermost, door[1], faceY, look);
    // A stroke that would reach past the wall's left end stops there, shorter.
    for (const QJsonValue v : params.list("hatch")) {
        const auto run = params.numbersOf(v, 2, 2, QStringLiteral("a hatch run"));
        for (int x = run[0]; x <= run[1]; x += hatchStep) {
            // For example, with left 1000, a stroke at x 1100 reaches only 100 and ends at (1000,
            // faceY - 100); a stroke at x = left has no length.
            const int reach = std::min(hatchReach, x - left);
            out.line(x, faceY, x - reach, faceY - reach, look);
        }
    }
    const QJsonArray breaks = params.list("breaks");
    for (const QJsonValue v : breaks) {
        const auto b = params.numbersOf(v, 3, 3, QStringLiteral("a break line"));
        out.line(b[0], b[1], b[0], b[2], lineLook::dashDot());
    }
    return out.controls();
}

// Expands the section profile: the outer and inner wall faces, the threshold and floor lines out
// to the right edge, a footing rectangle, and two dash-dot break lines.
std::vector<ControlSpec> houseProfileFigure(const QJsonObject& figure)
{
    const FigureParams params(figure, {"wall", "top", "sill", "base", "right", "footing", "breaks", "splitThreshold"});
    const int wall = params.number("wall"), top = params.number("top"), sill = params.number("sill");
    const int base = params.number("base"), right = params.number("right");
    // The inner face lies 480 twips inside the outer one, and the floor lies 240 below the
    // threshold.
    const int inner = wall + 480, floor = sill + 240;
    // By default the footing runs from 240 outside the wall to 720 inside it, down to 480 below
    // the base; for example, wall 3000 and base 5000 give [2760, 3720, 5480].
    const auto footing = params.numbers("footing", 3, {wall - 240, wall + 720, base + 480});
    // By default the breaks run across the top and across the bottom of the footing.
    std::vector<std::vector<int>> breaks = {{wall - 840, wall + 1200, top}, {wall - 960, wall + 1200, footing[2]}};
    if (params.has("breaks")) {
        const QJsonArray given = params.list("breaks");
        // Both given breaks replace the defaults by position, so exactly two are required.
        if (given.size() != 2)
            params.fail(QStringLiteral("\"breaks\" must be two [x1, x2, y]"));
        for (int i = 0; i < 2; ++i)
            breaks[size_t(i)] = params.numbersOf(given[i], 3, 3, QStringLiteral("a break line"));
    }
    const LineLook look = lineLook::plain();

    FigureOutput out(figure);
    out.line(wall, top, wall, base, look);
    out.line(inner, top, inner, sill, look); // the inner face stops between threshold and floor
    out.line(inner, floor, inner, base, look);
    // When split, the threshold is two lines that meet at the inner face, not one line.
    if (params.flag("splitThreshold", false)) { // across the wall, then on from its inner face
        out.line(wall, sill, inner, sill, look);
        out.line(inner, sill, right, sill, look);
    } else {
        out.line(wall, sill, right, sill, look);
    }
    out.line(inner, floor, right, floor, look);
    // The footing's four sides, drawn top, right, bottom, left.
    out.line(footing[0], base, footing[1], base, look);
    out.line(footing[1], base, footing[1], footing[2], look);
    out.line(footing[0], footing[2], footing[1], footing[2], look);
    out.line(footing[0], base, footing[0], footing[2], look);
    for (const auto& b : breaks)
        out.line(b[0], b[2], b[1], b[2], lineLook::dashDot());
    return out.controls();
}

} // namespace

// Registers both house expanders under the names the layouts use.
void addHouseFigures(FigureExpanders& figures)
{
    figures[QStringLiteral("houseWall")] = houseWallFigure;
    figures[QStringLiteral("houseProfile")] = houseProfileFigure;
}
