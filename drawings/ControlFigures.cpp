// Figures that stand for one kind of control with the look the pages give it:
// link labels, nail marks, the close button and rows of texture boxes.
#include "drawings/FigureOutput.h"
#include "drawings/FigureParams.h"
#include "drawings/Figures.h"
#include "drawings/PageColours.h"

namespace {

// The figure's "name" becomes the control's name; an absent or empty one is reported through
// params.fail.
QString nameOf(const FigureParams& params)
{
    QString name = params.text("name", {});
    if (name.isEmpty())
        params.fail(QStringLiteral("missing \"name\""));
    return name;
}

std::vector<ControlSpec> linkFigure(const QJsonObject& figure)
{
    const FigureParams params(figure, {"rect", "caption", "points", "italic"});
    // A link is a label in the page blue with the link cursor. It defaults to 9.75 points and
    // italic unless the figure sets "points" or "italic".
    ControlSpec label = FigureOutput::label(nameOf(params), params.rect("rect"), params.text("caption"));
    label.foreColor = pageColour::blue;
    label.font = sansSerif(params.points(9.75), true, params.flag("italic", true));
    label.linkCursor = true;
    FigureOutput out(figure);
    out.control(label);
    return out.controls();
}

// The 24-point nail heads are regular; the larger and smaller ones bold.
std::vector<ControlSpec> nailMarkFigure(const QJsonObject& figure)
{
    const FigureParams params(figure, {"rect", "caption", "points"});
    const double points = params.points(24);
    ControlSpec label = FigureOutput::label(nameOf(params), params.rect("rect"), params.text("caption"));
    label.foreColor = pageColour::red;
    label.font = sansSerif(points, points != 24);
    FigureOutput out(figure);
    out.control(label);
    return out.controls();
}

std::vector<ControlSpec> closeButtonFigure(const QJsonObject& figure)
{
    const FigureParams params(figure, {"at", "bold"});
    const QPoint at = params.point("at");
    ControlSpec button;
    button.kind = ControlKind::Button;
    button.key = ControlKey::parse(nameOf(params));
    // The button's size is fixed at 1095 by 375 layout units; only its top-left corner comes from
    // "at".
    button.rect = QRect(at.x(), at.y(), 1095, 375);
    button.caption = QStringLiteral("Fermer");
    button.font = sansSerif(9.75, params.flag("bold", false));
    button.tabIndex = 0;
    FigureOutput out(figure);
    out.control(std::move(button));
    return out.controls();
}

// Each entry is [index, left, top] or [index, left, top, width, height].
std::vector<ControlSpec> textureBoxesFigure(const QJsonObject& figure)
{
    const FigureParams params(figure, {"picture", "boxes", "size", "backColor", "tab"});
    const QString picture = params.text("picture");
    const std::optional<QColor> back = params.colour("backColor", pageColour::white);
    const int tab = params.number("tab", 1);
    // This records whether "size" was given at all. numbers() falls back to {0, 0}, so a missing
    // size could not otherwise be told from a zero one.
    const bool sized = params.has("size");
    const auto size = params.numbers("size", 2, {0, 0});
    FigureOutput out(figure);
    for (const QJsonValue v : params.list("boxes")) {
        const auto n = params.numbersOf(v, 3, 5, QStringLiteral("a box"));
        // Four numbers fit neither form, and three need a shared "size". For example, [2, 100,
        // 200] fails without "size", while [2, 100, 200, 300, 150] is accepted either way.
        if (n.size() == 4 || (n.size() == 3 && !sized))
            params.fail(
                QStringLiteral("a box is [index, left, top] with a \"size\", or [index, left, top, width, height]"));
        // A five-number entry's own width and height take the place of the shared size.
        const int width = n.size() == 5 ? n[3] : size[0];
        const int height = n.size() == 5 ? n[4] : size[1];
        ControlSpec box;
        box.kind = ControlKind::Picture;
        // Every box carries the figure's name and differs only by its index n[0], so the boxes
        // form one indexed group under that name.
        box.key = {nameOf(params), n[0]};
        box.rect = QRect(n[1], n[2], width, height);
        box.border = false;
        box.picture = picture;
        box.tabIndex = tab;
        box.backColor = back;
        out.control(std::move(box));
    }
    return out.controls();
}

} // namespace

// Registers the four control figures under the names a layout gives in its "figure" field.
void addControlFigures(FigureExpanders& figures)
{
    figures[QStringLiteral("link")] = linkFigure;
    figures[QStringLiteral("nailMark")] = nailMarkFigure;
    figures[QStringLiteral("closeButton")] = closeButtonFigure;
    figures[QStringLiteral("textureBoxes")] = textureBoxesFigure;
}
