// Figures that mark or name something on a drawing: the page title with its
// underline, level markers, dimension marks, section markers and detail callouts.
#include "drawings/FigureOutput.h"
#include "drawings/FigureParams.h"
#include "drawings/Figures.h"
#include "drawings/PageColours.h"

#include <cstdlib>

namespace {

// Expands a bold title label, 18 points unless "points" is given, with a 2-pixel underline "drop"
// twips below the label's top, 480 by default.
std::vector<ControlSpec> pageTitleFigure(const QJsonObject& figure)
{
    const FigureParams params(figure, {"label", "rect", "caption", "underline", "points", "drop"});
    const QRect rect = params.rect("rect");
    const auto underline = params.numbers("underline", 2);
    const int y = rect.top() + params.number("drop", 480);
    FigureOutput out(figure);
    ControlSpec label = FigureOutput::label(params.text("label"), rect, params.text("caption"));
    label.font = sansSerif(params.points(18), true);
    // The label is added before the underline, so it is the figure's first control.
    out.control(label);
    out.line(underline[0], y, underline[1], y, lineLook::thick(2));
    return out.controls();
}

// The leader goes from the end of the bar nearer to the point marked; straight
// down it ends in a triangle on the level (open at the top on some pages),
// slanted in one stroke across its tip.
std::vector<ControlSpec> levelMarkerFigure(const QJsonObject& figure)
{
    // The bar, the leader and the label are all magenta, and the label is bold 8.25 points.
    const FigureParams params(figure, {"label", "rect", "caption", "bar", "to", "open"});
    const QRect rect = params.rect("rect");
    const auto bar = params.numbers("bar", 2);
    const QPoint to = params.point("to");
    // The bar lies 240 twips below the top of the label's rect.
    const int barY = rect.top() + 240;
    // On a tie the bar's first end wins; for example, bar [1000, 2000] with to.x 1500 picks 1000.
    const int start = std::abs(to.x() - bar[0]) <= std::abs(to.x() - bar[1]) ? bar[0] : bar[1];
    const LineLook look = lineLook::plain(pageColour::magenta);

    FigureOutput out(figure);
    ControlSpec label = FigureOutput::label(params.text("label"), rect, params.text("caption"));
    label.foreColor = pageColour::magenta;
    label.font = sansSerif(8.25, true);
    out.control(label);
    out.line(bar[0], barY, bar[1], barY, look);
    out.line(start, barY, to.x(), to.y(), look);
    // A leader straight down ends in a triangle 240 twips wide, with its apex on the marked point.
    if (to.x() == start) {
        // When "open" is true, the triangle's top edge is left out.
        if (!params.flag("open", false))
            out.line(to.x() - 120, to.y() - 120, to.x() + 120, to.y() - 120, look);
        out.line(to.x() - 120, to.y() - 120, to.x(), to.y(), look);
        out.line(to.x() + 120, to.y() - 120, to.x(), to.y(), look);
    } else {
        // The stroke starts 120 past the tip, on the side away from the bar; for example, start
        // 1000 and to (1400, 3000) give back -120, a stroke from (1280, 3000) to (1400, 2880).
        const int back = to.x() < start ? 120 : -120;
        out.line(to.x() + back, to.y(), to.x(), to.y() - 120, look);
    }
    return out.controls();
}

// Expands a dimension mark along one axis: the measured line, optional extension bars across its
// ends, a 45-degree tick through each end, and an optional bold label.
std::vector<ControlSpec> dimensionMarkFigure(const QJsonObject& figure)
{
    const FigureParams params(figure, {"from", "to", "extensions", "extension", "label", "rect", "caption"});
    const QPoint a = params.point("from"), z = params.point("to");
    // "extension" is the bar's full length; each bar reaches half of it on either side of the end,
    // 120 by default.
    const int half = params.number("extension", 240) / 2;
    const QString extensions = params.text("extensions", QStringLiteral("both"));
    // Diagonal marks fail; a zero-length mark counts as vertical.
    if (a.x() != z.x() && a.y() != z.y())
        params.fail(QStringLiteral("a dimension mark measures along x or along y"));
    if (!QStringList{"both", "start", "end", "none"}.contains(extensions))
        params.fail(QStringLiteral("\"extensions\" must be both, start, end or none"));
    const bool vertical = a.x() == z.x();
    const LineLook look = lineLook::plain();

    FigureOutput out(figure);
    // The label is made only when "label" or "caption" is given, and only then is "rect" read.
    if (params.has("label") || params.has("caption")) {
        ControlSpec label = FigureOutput::label(params.text("label"), params.rect("rect"), params.text("caption"));
        label.font = sansSerif(8.25, true);
        out.control(label);
    }
    out.line(QLine(a, z), look);
    // Extension bars cross the measured direction: horizontal on a vertical mark, vertical on a
    // horizontal one.
    auto extension = [&](QPoint end) {
        if (vertical)
            out.line(end.x() - half, end.y(), end.x() + half, end.y(), look);
        else
            out.line(end.x(), end.y() - half, end.x(), end.y() + half, look);
    };
    if (extensions == QLatin1String("both") || extensions == QLatin1String("start"))
        extension(a);
    if (extensions == QLatin1String("both") || extensions == QLatin1String("end"))
        extension(z);
    // Both ends get their tick whatever "extensions" says; each tick reaches 120 twips each way in
    // x and y.
    for (QPoint end : {a, z})
        out.line(end.x() + 120, end.y() + 120, end.x() - 120, end.y() - 120, look);
    return out.controls();
}

// Both arrows point at the cut line: on a vertical cut they come from the
// right, on a horizontal one from below.
std::vector<ControlSpec> sectionMarkerFigure(const QJsonObject& figure)
{
    // Expands a section marker: the dash-dot cut line, two 3-pixel ticks on it, and at each arrow
    // position a shaft with a two-stroke head at the cut.
    const FigureParams params(figure, {"cut", "arrows", "length", "ticks", "within"});
    const QLine cut = params.segment("cut");
    const bool vertical = cut.x1() == cut.x2();
    if (!vertical && cut.y1() != cut.y2())
        params.fail(QStringLiteral("a cut line is vertical or horizontal"));
    const auto arrows = params.numbers("arrows", 2);
    // Shafts default to 840 twips on a vertical cut and 480 on a horizontal one.
    const int length = params.number("length", vertical ? 840 : 480);
    const int before = 240, after = vertical ? 120 : 240;
    // Each default tick runs from 240 before its arrow to 120 after it on a vertical cut, or 240
    // after on a horizontal one; for example, arrow 2000 on a vertical cut gives [1760, 2120].
    std::vector<std::vector<int>> ticks = {{arrows[0] - before, arrows[0] + after},
                                           {arrows[1] - before, arrows[1] + after}};
    if (params.has("ticks")) {
        const QJsonArray given = params.list("ticks");
        // Given ticks replace the defaults by position, so exactly two are required.
        if (given.size() != 2)
            params.fail(QStringLiteral("\"ticks\" must be two [start, end] pairs"));
        for (int i = 0; i < 2; ++i)
            ticks[size_t(i)] = params.numbersOf(given[i], 2, 2, QStringLiteral("a tick"));
    }
    // A point at `along` on the cut line, moved `across` to the arrows' side.
    const int line = vertical ? cut.x1() : cut.y1();
    // `across` is added to the cut's own coordinate, so positive values go right of a vertical cut
    // or below a horizontal one.
    auto at = [&](int along, int across) {
        return vertical ? QPoint(line + across, along) : QPoint(along, line + across);
    };

    FigureOutput out(figure);
    out.line(cut, lineLook::dashDot());
    for (const auto& t : ticks)
        out.line(QLine(at(t[0], 0), at(t[1], 0)), lineLook::thick(3));
    for (int a : arrows) {
        // The shaft runs from the cut out to `length`; each head stroke goes 120 along the cut and
        // 120 out from the point on it.
        out.line(QLine(at(a, 0), at(a, length)), lineLook::plain());
        out.line(QLine(at(a, 0), at(a - 120, 120)), lineLook::plain());
        out.line(QLine(at(a, 0), at(a + 120, 120)), lineLook::plain());
    }
    // Each "within" piece is one more dash-dot segment, placed in the picture box it names.
    for (const QJsonValue v : params.has("within") ? params.list("within") : QJsonArray()) {
        const QJsonObject piece = v.toObject();
        if (!piece.value(QLatin1String("box")).isString())
            params.fail(QStringLiteral("each piece \"within\" needs its \"box\""));
        out.line(params.segmentOf(piece.value(QLatin1String("segment")), QStringLiteral("a piece's \"segment\"")),
                 lineLook::dashDot(), piece.value(QLatin1String("box")).toString());
    }
    return out.controls();
}

// Expands a blue callout box: the chosen sides of a rectangle, 1 pixel wide unless "width" is
// given, plus an optional plain blue leader.
std::vector<ControlSpec> detailCalloutFigure(const QJsonObject& figure)
{
    const FigureParams params(figure, {"box", "sides", "width", "leader"});
    const Corners r = params.corners("box");
    const LineLook side = lineLook::thick(params.number("width", 1), pageColour::blue);
    const Sides sides = params.sides("sides");
    FigureOutput out(figure);
    out.sides(r, sides, side);
    if (params.has("leader"))
        out.line(params.segment("leader"), lineLook::plain(pageColour::blue));
    return out.controls();
}

} // namespace

// Registers the marker expanders under the names the layouts use.
void addMarkerFigures(FigureExpanders& figures)
{
    figures[QStringLiteral("pageTitle")] = pageTitleFigure;
    figures[QStringLiteral("levelMarker")] = levelMarkerFigure;
    figures[QStringLiteral("dimensionMark")] = dimensionMarkFigure;
    figures[QStringLiteral("sectionMarker")] = sectionMarkerFigure;
    figures[QStringLiteral("detailCallout")] = detailCalloutFigure;
}
