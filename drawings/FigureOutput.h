#pragma once

#include "framework/FontSpec.h"
#include "framework/WindowSpec.h"

#include <QColor>
#include <QJsonObject>
#include <QLine>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

class FigureParams;
struct Corners;
struct Sides;

// How a line of a figure looks; no colour keeps the lines' default, black.
struct LineLook {
    std::optional<QColor> color;
    int width = 1; // pixels, 1 to 5
    LineStyle style = LineStyle::Solid;

    // The same look with the figure's own "color", "width" and "style", where given.
    LineLook overriddenBy(const FigureParams& params) const;
};

namespace lineLook {
inline LineLook plain(std::optional<QColor> color = std::nullopt)
{
    return {color, 1, LineStyle::Solid};
}
inline LineLook thick(int width, std::optional<QColor> color = std::nullopt)
{
    return {color, width, LineStyle::Solid};
}
inline LineLook dashDot()
{
    return {std::nullopt, 1, LineStyle::DashDot};
}
} // namespace lineLook

// Collects the controls a figure expands into. Its lines form one control
// array named after the figure's "name", numbered in the order they are made;
// every control goes into the figure's "container" when it has one.
class FigureOutput {
public:
    explicit FigureOutput(const QJsonObject& figure);

    // `container` puts this one line in a picture box ("Picture1(3)").
    void line(const QLine& twips, const LineLook& look, const QString& container = {});
    void line(int x1, int y1, int x2, int y2, const LineLook& look) { line(QLine(x1, y1, x2, y2), look); }
    void control(ControlSpec c);
    // The sides named of a rectangle, in the order top, right, bottom, left.
    void sides(const Corners& r, const Sides& which, const LineLook& look);

    // A transparent label named as the page gives it ("Label3", "Label2(0)"),
    // ready for the caller to add its look.
    static ControlSpec label(const QString& nameAndIndex, const QRect& rect, const QString& caption);

    const std::vector<ControlSpec>& controls() const { return m_controls; }

private:
    QString m_lines;
    std::optional<ControlKey> m_container;
    std::vector<ControlSpec> m_controls;
    int m_next = 0;
};

// The pages' one face, MS Sans Serif, at a size and with its flags.
FontSpec sansSerif(double points, bool bold, bool italic = false);
