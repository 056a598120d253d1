// Figures that stand for one kind of control with the look the pages give it:
// link labels, nail marks, the close button and rows of texture boxes.
#include "drawings/FigureOutput.h"
#include "drawings/FigureParams.h"
#include "drawings/Figures.h"
#include "drawings/PageColours.h"

#include "app/framework/WindowSpec.h"

namespace {

QString nameOf(const QJsonObject& figure)
{
    const QString name = figure.value(QLatin1String("name")).toString();
    if (name.isEmpty())
        FigureParams::fail(QStringLiteral("missing \"name\""));
    return name;
}

QJsonArray linkFigure(const QJsonObject& figure)
{
    const FigureParams params(figure, {"rect", "caption", "points", "italic"});
    QJsonObject label = FigureOutput::label(nameOf(figure), params.rect("rect"), params.text("caption"));
    label.insert(QStringLiteral("foreColor"), pageColour::blue);
    label.insert(QStringLiteral("font"), sansSerif(params.real("points", 9.75), true, params.flag("italic", true)));
    label.insert(QStringLiteral("cursor"), QStringLiteral("link"));
    FigureOutput out(figure);
    out.control(label);
    return out.controls();
}

// The 24-point nail heads are regular; the larger and smaller ones bold.
QJsonArray nailMarkFigure(const QJsonObject& figure)
{
    const FigureParams params(figure, {"rect", "caption", "points"});
    const double points = params.real("points", 24);
    QJsonObject label = FigureOutput::label(nameOf(figure), params.rect("rect"), params.text("caption"));
    label.insert(QStringLiteral("foreColor"), pageColour::red);
    label.insert(QStringLiteral("font"), sansSerif(points, points != 24));
    FigureOutput out(figure);
    out.control(label);
    return out.controls();
}

QJsonArray closeButtonFigure(const QJsonObject& figure)
{
    const FigureParams params(figure, {"at", "bold"});
    const QPoint at = params.point("at");
    const ControlKey key = ControlKey::parse(nameOf(figure));
    QJsonObject button{{QStringLiteral("kind"), QStringLiteral("button")},
                       {QStringLiteral("name"), key.name},
                       {QStringLiteral("rect"), QJsonArray{at.x(), at.y(), 1095, 375}},
                       {QStringLiteral("caption"), QStringLiteral("Fermer")},
                       {QStringLiteral("font"), sansSerif(9.75, params.flag("bold", false))},
                       {QStringLiteral("tab"), 0}};
    if (key.index >= 0)
        button.insert(QStringLiteral("index"), key.index);
    FigureOutput out(figure);
    out.control(button);
    return out.controls();
}

// Each entry is [index, left, top] or [index, left, top, width, height].
QJsonArray textureBoxesFigure(const QJsonObject& figure)
{
    const FigureParams params(figure, {"picture", "boxes", "size", "backColor", "tab"});
    const QString picture = params.text("picture");
    const QString back = params.text("backColor", pageColour::white);
    const int tab = params.number("tab", 1);
    const bool sized = params.has("size");
    const auto size = params.numbers("size", 2, {0, 0});
    FigureOutput out(figure);
    for (const QJsonValue& v : params.list("boxes")) {
        const auto n = FigureParams::numbersOf(v, 3, 5, QStringLiteral("a box"));
        if (n.size() == 4 || (n.size() == 3 && !sized))
            FigureParams::fail(QStringLiteral("a box is [index, left, top] with a \"size\", or [index, left, top, width, height]"));
        const int width = n.size() == 5 ? n[3] : size[0];
        const int height = n.size() == 5 ? n[4] : size[1];
        QJsonObject box{{QStringLiteral("kind"), QStringLiteral("picture")},
                        {QStringLiteral("name"), nameOf(figure)},
                        {QStringLiteral("index"), n[0]},
                        {QStringLiteral("rect"), QJsonArray{n[1], n[2], width, height}},
                        {QStringLiteral("border"), QStringLiteral("none")},
                        {QStringLiteral("picture"), picture},
                        {QStringLiteral("tab"), tab}};
        if (!back.isEmpty())
            box.insert(QStringLiteral("backColor"), back);
        out.control(box);
    }
    return out.controls();
}

} // namespace

void addControlFigures(FigureExpanders& figures)
{
    figures[QStringLiteral("link")] = linkFigure;
    figures[QStringLiteral("nailMark")] = nailMarkFigure;
    figures[QStringLiteral("closeButton")] = closeButtonFigure;
    figures[QStringLiteral("textureBoxes")] = textureBoxesFigure;
}
