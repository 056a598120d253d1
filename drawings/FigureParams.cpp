#include "drawings/FigureParams.h"

#include "framework/Colour.h"

#include <algorithm>
#include <utility>

namespace {

const QSet<QString> everyFigure = {QStringLiteral("kind"), QStringLiteral("figure"), QStringLiteral("name"),
                                   QStringLiteral("container"), QStringLiteral("comment")};

int requireWholeNumber(const QJsonValue& v, const QString& what)
{
    const std::optional<int> n = layoutValue::wholeNumber(v);
    if (!n)
        FigureParams::fail(QStringLiteral("%1 must be a whole number").arg(what));
    return *n;
}

QString quoted(const char* key)
{
    return QStringLiteral("\"%1\"").arg(QLatin1String(key));
}

} // namespace

FigureParams::FigureParams(const QJsonObject& figure, QSet<QString> own) : m_o(figure)
{
    own += everyFigure;
    for (auto it = m_o.begin(); it != m_o.end(); ++it)
        if (!own.contains(it.key()))
            fail(QStringLiteral("unknown parameter \"%1\"").arg(it.key()));
}

void FigureParams::fail(const QString& what)
{
    throw LayoutError(what.toStdString());
}

QJsonValue FigureParams::required(const char* key) const
{
    QJsonValue v = m_o.value(QLatin1String(key));
    if (v.isUndefined())
        fail(QStringLiteral("missing %1").arg(quoted(key)));
    return v;
}

int FigureParams::number(const char* key) const
{
    return requireWholeNumber(required(key), quoted(key));
}

int FigureParams::number(const char* key, int fallback) const
{
    return has(key) ? number(key) : fallback;
}

double FigureParams::real(const char* key, double fallback) const
{
    if (!has(key))
        return fallback;
    const QJsonValue v = m_o.value(QLatin1String(key));
    if (!v.isDouble())
        fail(QStringLiteral("%1 must be a number").arg(quoted(key)));
    return v.toDouble();
}

bool FigureParams::flag(const char* key, bool fallback) const
{
    if (!has(key))
        return fallback;
    const QJsonValue v = m_o.value(QLatin1String(key));
    if (!v.isBool())
        fail(QStringLiteral("%1 must be true or false").arg(quoted(key)));
    return v.toBool();
}

QString FigureParams::text(const char* key) const
{
    const QJsonValue v = required(key);
    if (!v.isString())
        fail(QStringLiteral("%1 must be a string").arg(quoted(key)));
    return v.toString();
}

QString FigureParams::text(const char* key, const QString& fallback) const
{
    return has(key) ? text(key) : fallback;
}

std::optional<QColor> FigureParams::colour(const char* key, std::optional<QColor> fallback) const
{
    if (!has(key))
        return fallback;
    const QString written = text(key);
    if (written.isEmpty())
        return std::nullopt;
    const std::optional<QColor> parsed = ::colour::parse(written);
    if (!parsed)
        fail(QStringLiteral("%1 is not a colour like &H00BBGGRR&: %2").arg(quoted(key), written));
    return parsed;
}

LineStyle FigureParams::lineStyle(const char* key, LineStyle fallback) const
{
    if (!has(key))
        return fallback;
    const std::optional<LineStyle> style = layoutValue::lineStyle(text(key));
    if (!style)
        fail(QStringLiteral("%1 must be solid, dash, dot or dashdot").arg(quoted(key)));
    return *style;
}

std::vector<int> FigureParams::numbersOf(const QJsonValue& v, int minCount, int maxCount, const QString& what)
{
    const QJsonArray a = v.toArray();
    if (!v.isArray() || a.size() < minCount || a.size() > maxCount)
        fail(minCount == maxCount
                 ? QStringLiteral("%1 must be %2 whole numbers").arg(what).arg(minCount)
                 : QStringLiteral("%1 must be %2 to %3 whole numbers").arg(what).arg(minCount).arg(maxCount));
    std::vector<int> out;
    for (const QJsonValue n : a)
        out.push_back(requireWholeNumber(n, what));
    return out;
}

QLine FigureParams::segmentOf(const QJsonValue& v, const QString& what)
{
    const auto n = numbersOf(v, 4, 4, what);
    return QLine(n[0], n[1], n[2], n[3]);
}

std::vector<int> FigureParams::numbers(const char* key, int count) const
{
    return numbersOf(required(key), count, count, quoted(key));
}

std::vector<int> FigureParams::numbers(const char* key, int count, std::vector<int> fallback) const
{
    return has(key) ? numbers(key, count) : std::move(fallback);
}

QPoint FigureParams::point(const char* key) const
{
    const auto n = numbers(key, 2);
    return QPoint(n[0], n[1]);
}

QLine FigureParams::segment(const char* key) const
{
    return segmentOf(required(key), quoted(key));
}

QRect FigureParams::rect(const char* key) const
{
    const auto n = numbers(key, 4);
    return QRect(n[0], n[1], n[2], n[3]);
}

Corners FigureParams::corners(const char* key) const
{
    const auto n = numbers(key, 4);
    return {std::min(n[0], n[2]), std::min(n[1], n[3]), std::max(n[0], n[2]), std::max(n[1], n[3])};
}

QJsonArray FigureParams::list(const char* key) const
{
    const QJsonValue v = required(key);
    if (!v.isArray())
        fail(QStringLiteral("%1 must be a list").arg(quoted(key)));
    return v.toArray();
}

Sides FigureParams::sides(const char* key) const
{
    if (!has(key))
        return {};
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
