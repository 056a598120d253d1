/*
 * Turns a figure's lines and other controls into ControlSpecs. Lines are checked for a name and a
 * width, then numbered in order under the figure's "name". Any control added without its own
 * container takes the figure's "container". label and sansSerif build pieces that the caller
 * finishes and passes to control.
 */
#include "drawings/FigureOutput.h"

#include "drawings/FigureParams.h"
#include "framework/LayoutLoader.h"

namespace {

std::optional<ControlKey> containerNamed(const QString& name)
{
    // An empty name means no container, so a figure without "container" gets nullopt instead of a
    // parse of an empty key.
    if (name.isEmpty())
        return std::nullopt;
    return ControlKey::parse(name);
}

} // namespace

LineLook LineLook::overriddenBy(const FigureParams& params) const
{
    LineLook look = *this;
    // A key the figure leaves out keeps the value already in this look, so a figure overrides only
    // what it names.
    look.color = params.colour("color", look.color);
    look.width = params.number("width", look.width);
    look.style = params.lineStyle("style", look.style);
    return look;
}

FigureOutput::FigureOutput(const QJsonObject& figure)
    : m_lines(figure.value(QLatin1String("name")).toString()),
      m_container(containerNamed(figure.value(QLatin1String("container")).toString()))
{
}

void FigureOutput::line(const QLine& twips, const LineLook& look, const QString& container)
{
    // A figure that makes no lines may leave out "name"; the check runs only when a line is
    // actually made.
    if (m_lines.isEmpty())
        FigureParams::fail(QStringLiteral("needs a \"name\" for its lines"));
    if (look.width < 1 || look.width > layoutValue::widestLine)
        FigureParams::fail(
            QStringLiteral("line width must be 1 to %1 pixels, not %2").arg(layoutValue::widestLine).arg(look.width));
    ControlSpec c;
    c.kind = ControlKind::Line;
    // Indices start at 0 and grow by one with each line, so the third line made gets index 2.
    c.key = {m_lines, m_next++};
    c.container = containerNamed(container);
    c.line = twips;
    c.foreColor = look.color;
    c.lineWidth = look.width;
    c.lineStyle = look.style;
    control(std::move(c));
}

void FigureOutput::control(ControlSpec c)
{
    // A container given for one line wins over the figure's own.
    if (m_container && !c.container)
        c.container = m_container;
    m_controls.push_back(std::move(c));
}

ControlSpec FigureOutput::label(const QString& nameAndIndex, const QRect& rect, const QString& caption)
{
    ControlSpec c;
    c.kind = ControlKind::Label;
    c.key = ControlKey::parse(nameAndIndex);
    c.rect = rect;
    c.caption = caption;
    c.transparent = true;
    return c;
}

FontSpec sansSerif(double points, bool bold, bool italic)
{
    FontSpec font;
    font.points = points;
    // 700 and 400 are the bold and normal font weights.
    font.weight = bold ? 700 : 400;
    font.italic = italic;
    return font;
}

void FigureOutput::sides(const Corners& r, const Sides& which, const LineLook& look)
{
    // The sides are drawn in the order top, right, bottom, left, which sets their indices in the
    // line array.
    if (which.top)
        line(r.left, r.top, r.right, r.top, look);
    if (which.right)
        line(r.right, r.top, r.right, r.bottom, look);
    if (which.bottom)
        line(r.left, r.bottom, r.right, r.bottom, look);
    if (which.left)
        line(r.left, r.top, r.left, r.bottom, look);
}
