// Figures that are groups of lines only: plain groups, break lines, the ground
// line, hatching, formwork boards and stakes.
#include "drawings/FigureOutput.h"
#include "drawings/FigureParams.h"
#include "drawings/Figures.h"
#include "drawings/PageColours.h"

#include <cmath>

namespace {

// A group of segments sharing one look; a segment may carry a fifth item, the
// picture box that holds that one line.
std::vector<ControlSpec> segmentsFigure(const QJsonObject& figure, const LineLook& defaultLook)
{
    const FigureParams params(figure, {"segments", "color", "width", "style"});
    const LineLook look = defaultLook.overriddenBy(params);
    FigureOutput out(figure);
    for (const QJsonValue v : params.list("segments")) {
        QJsonArray item = v.toArray();
        QString box;
        if (item.size() == 5 && item.last().isString())
            box = item.takeAt(4).toString();
        out.line(params.segmentOf(item, QStringLiteral("a segment")), look, box);
    }
    return out.controls();
}

std::vector<ControlSpec> hatchFigure(const QJsonObject& figure, const LineLook& defaultLook,
                                     const std::vector<int>& defaultStep)
{
    const FigureParams params(figure, {"from", "to", "step", "count", "color", "width"});
    const LineLook look = defaultLook.overriddenBy(params);
    const QLine first(params.point("from"), params.point("to"));
    const auto step = defaultStep.empty() ? params.numbers("step", 2) : params.numbers("step", 2, defaultStep);
    const int count = params.number("count", FigureParams::strokeCount);
    FigureOutput out(figure);
    for (int i = 0; i < count; ++i)
        out.line(first.translated(i * step[0], i * step[1]), look);
    return out.controls();
}

std::vector<ControlSpec> boardFigure(const QJsonObject& figure)
{
    const FigureParams params(figure, {"rect", "sides"});
    const Corners r = params.corners("rect");
    const Sides sides = params.sides("sides");
    const LineLook board = lineLook::thick(2);
    FigureOutput out(figure);
    out.sides(r, sides, board);
    return out.controls();
}

// A stake is drawn in its own frame, (along the board, away from it), then
// turned to the side of the board where its tip lies.
std::vector<ControlSpec> stakeFigure(const QJsonObject& figure)
{
    const FigureParams params(figure, {"span", "face", "points", "depth", "taper", "tip", "square", "squareFrom"});
    const auto span = params.numbers("span", 2);
    const int face = params.number("face");
    const QString points = params.text("points");
    const int depth = params.number("depth", 120);
    const int taper = params.number("taper", 480);
    const int tipGap = params.number("tip", 120);
    const int square = params.number("square", 120);
    const int squareFrom = params.number("squareFrom", 120);

    int away = 0; // +1 when the tip lies at growing coordinates
    bool alongX = true;
    if (points == QLatin1String("down") || points == QLatin1String("up")) {
        away = points == QLatin1String("down") ? 1 : -1;
    } else if (points == QLatin1String("right") || points == QLatin1String("left")) {
        away = points == QLatin1String("right") ? 1 : -1;
        alongX = false;
    } else {
        params.fail(QStringLiteral("\"points\" must be up, down, left or right"));
    }
    // (a, d): a along the board, d the distance from the board's face.
    auto at = [&](double a, double d) {
        const int along = int(std::lround(a));
        const int across = face + away * int(std::lround(d));
        return alongX ? QPoint(along, across) : QPoint(across, along);
    };
    const LineLook look = lineLook::thick(2);
    FigureOutput out(figure);
    auto stroke = [&](double a1, double d1, double a2, double d2) { out.line(QLine(at(a1, d1), at(a2, d2)), look); };

    const double a1 = span[0], a2 = span[1], mid = (a1 + a2) / 2;
    const double tipAt = depth + taper;
    stroke(a1, 0, a1, depth); // the bracket against the board
    stroke(a1, depth, a2, depth);
    stroke(a2, depth, a2, 0);
    stroke(a1, depth, mid - tipGap / 2.0, tipAt); // tapering to the tip
    stroke(a2, depth, mid + tipGap / 2.0, tipAt);
    const double near = tipAt - squareFrom - square, far = tipAt - squareFrom;
    const double s1 = mid - square / 2.0, s2 = mid + square / 2.0;
    stroke(s1, near, s2, near); // the square near the tip
    stroke(s2, near, s2, far);
    stroke(s1, far, s2, far);
    stroke(s1, near, s1, far);
    return out.controls();
}

} // namespace

void addLineFigures(FigureExpanders& figures)
{
    figures[QStringLiteral("lines")] = [](const QJsonObject& f) { return segmentsFigure(f, lineLook::plain()); };
    figures[QStringLiteral("breakLine")] = [](const QJsonObject& f) { return segmentsFigure(f, lineLook::dashDot()); };
    figures[QStringLiteral("groundLine")] = [](const QJsonObject& f) {
        return segmentsFigure(f, lineLook::plain(pageColour::lightOrange));
    };
    figures[QStringLiteral("hatch")] = [](const QJsonObject& f) { return hatchFigure(f, lineLook::plain(), {}); };
    figures[QStringLiteral("groundHatch")] = [](const QJsonObject& f) {
        return hatchFigure(f, lineLook::plain(pageColour::orange), {120, 0});
    };
    figures[QStringLiteral("board")] = boardFigure;
    figures[QStringLiteral("stake")] = stakeFigure;
}
