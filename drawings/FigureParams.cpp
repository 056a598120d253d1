/*
 * Reads a figure's parameters within page limits and accepts only its own keys plus the keys every
 * figure may carry. Corners are put in order, so any two opposite corners give the same rectangle.
 * Sides are read from a list of words separated by spaces.
 */
#include "drawings/FigureParams.h"

#include <algorithm>

namespace {

const QSet<QString> everyFigure = {QStringLiteral("kind"), QStringLiteral("figure"), QStringLiteral("name"),
                                   QStringLiteral("container"), QStringLiteral("comment")};

} // namespace

FigureParams::FigureParams(const QJsonObject& figure, const QSet<QString>& own) : LayoutFields(figure, {}, pageTwips)
{
    // Any other key makes the load fail, and the message calls it a "parameter".
    allowOnly(own + everyFigure, "parameter");
}

double FigureParams::points(double fallback) const
{
    return real("points", fallback, 1, largestPoints);
}

Corners FigureParams::corners(const char* key) const
{
    const auto n = numbers(key, 4);
    // For example, [500, 900, 100, 300] gives left 100, top 300, right 500, bottom 900.
    return {std::min(n[0], n[2]), std::min(n[1], n[3]), std::max(n[0], n[2]), std::max(n[1], n[3])};
}

Sides FigureParams::sides(const char* key) const
{
    if (!has(key))
        return {};
    // Once "sides" is given, only the named sides are drawn, so an empty string draws none; a
    // repeated word does no harm.
    Sides s{false, false, false, false};
    for (const QString& side : text(key).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (side == QLatin1String("top"))
            s.top = true;
        else if (side == QLatin1String("right"))
            s.right = true;
        else if (side == QLatin1String("bottom"))
            s.bottom = true;
        else if (side == QLatin1String("left"))
            s.left = true;
        else
            fail(QStringLiteral("unknown side \"%1\"").arg(side));
    }
    return s;
}
