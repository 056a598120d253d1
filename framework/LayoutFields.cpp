/*
 * Implements the typed readers over one JSON object of a layout. Every failed check goes through
 * fail, which puts the location first and throws LayoutError, so a reader either returns a valid
 * value or does not return at all. Optional readers test has first and use their fallback when the
 * key is missing. Required readers go through required, which fails when the key is missing. Whole
 * numbers are bounded by the object's range m_numbers.
 */
#include "framework/LayoutFields.h"

#include "framework/Colour.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace {

QString quoted(const char* key)
{
    return QStringLiteral("\"%1\"").arg(QLatin1String(key));
}

} // namespace

std::optional<int> layoutValue::wholeNumber(const QJsonValue& value)
{
    // JSON has only one number type, so any number is a double here; strings, booleans and the
    // rest give nothing.
    if (!value.isDouble())
        return std::nullopt;
    // A NaN fails the range test below, because every comparison with it is false; 2.5 fails the
    // truncation test, and 7.0 gives 7.
    const double d = value.toDouble();
    // The range first: converting a number beyond it to an integer is undefined.
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) || d != std::trunc(d))
        return std::nullopt;
    return int(d);
}

std::optional<LineStyle> layoutValue::lineStyle(const QString& name)
{
    static const std::map<QString, LineStyle> styles = {{QString(), LineStyle::Solid},
                                                        {QStringLiteral("solid"), LineStyle::Solid},
                                                        {QStringLiteral("dash"), LineStyle::Dash},
                                                        {QStringLiteral("dot"), LineStyle::Dot},
                                                        {QStringLiteral("dashdot"), LineStyle::DashDot}};
    // The lookup is case-sensitive, so "Dash" is not a style.
    const auto it = styles.find(name);
    if (it == styles.end())
        return std::nullopt;
    return it->second;
}

LayoutFields::LayoutFields(QJsonObject object, QString where, WholeRange numbers)
    : m_object(std::move(object)), m_where(std::move(where)), m_numbers(numbers)
{
}

void LayoutFields::fail(const QString& what) const
{
    // An empty m_where gives the bare message, for callers that add the location themselves.
    const QString message = m_where.isEmpty() ? what : QStringLiteral("%1: %2").arg(m_where, what);
    throw LayoutError(message.toStdString());
}

void LayoutFields::allowOnly(const QSet<QString>& keys, const char* noun) const
{
    for (auto it = m_object.begin(); it != m_object.end(); ++it)
        if (!keys.contains(it.key()))
            fail(QStringLiteral("unknown %1 \"%2\"").arg(QLatin1String(noun), it.key()));
}

QJsonValue LayoutFields::required(const char* key) const
{
    // Only a missing key is undefined. A JSON null is present and passes here, and is then
    // rejected by the caller's type check.
    QJsonValue v = m_object.value(QLatin1String(key));
    if (v.isUndefined())
        fail(QStringLiteral("missing %1").arg(quoted(key)));
    return v;
}

int LayoutFields::wholeNumber(const QJsonValue& v, const QString& what, WholeRange range) const
{
    const std::optional<int> n = layoutValue::wholeNumber(v);
    // With the full int range, the message leaves out the bounds; with a narrower range it states
    // them. For example, with range 1 to 5 the value 7 gives "... from 1 to 5".
    const bool anyInt = range.least == std::numeric_limits<int>::min() && range.most == std::numeric_limits<int>::max();
    if (!n && anyInt)
        fail(QStringLiteral("%1 must be a whole number").arg(what));
    if (!n || *n < range.least || *n > range.most)
        fail(QStringLiteral("%1 must be a whole number from %2 to %3").arg(what).arg(range.least).arg(range.most));
    return *n;
}

QString LayoutFields::text(const char* key) const
{
    const QJsonValue v = required(key);
    if (!v.isString())
        fail(QStringLiteral("%1 must be a string").arg(quoted(key)));
    return v.toString();
}

QString LayoutFields::text(const char* key, const QString& fallback) const
{
    // A key that is present but of the wrong type fails; it does not fall back.
    return has(key) ? text(key) : fallback;
}

bool LayoutFields::flag(const char* key, bool fallback) const
{
    if (!has(key))
        return fallback;
    const QJsonValue v = m_object.value(QLatin1String(key));
    if (!v.isBool())
        fail(QStringLiteral("%1 must be true or false").arg(quoted(key)));
    return v.toBool();
}

int LayoutFields::number(const char* key) const
{
    return wholeNumber(required(key), quoted(key));
}

int LayoutFields::number(const char* key, int fallback) const
{
    return has(key) ? number(key) : fallback;
}

int LayoutFields::number(const char* key, WholeRange range) const
{
    // The call's range is narrowed to lie within the object's range. For example, pageTwips
    // combined with {0, max} gives 0 to 100000. If the two ranges do not overlap, least exceeds
    // most and every value fails.
    range.least = std::max(range.least, m_numbers.least);
    range.most = std::min(range.most, m_numbers.most);
    return wholeNumber(required(key), quoted(key), range);
}

double LayoutFields::real(const char* key, double fallback) const
{
    if (!has(key))
        return fallback;
    const QJsonValue v = m_object.value(QLatin1String(key));
    if (!v.isDouble())
        fail(QStringLiteral("%1 must be a number").arg(quoted(key)));
    return v.toDouble();
}

double LayoutFields::real(const char* key, double fallback, double least, double most) const
{
    // The fallback is checked against [least, most] too, so an out-of-range fallback fails even
    // when the key is missing.
    const double n = real(key, fallback);
    if (!(n >= least && n <= most))
        fail(QStringLiteral("%1 must be a number from %2 to %3").arg(quoted(key)).arg(least).arg(most));
    return n;
}

std::optional<QColor> LayoutFields::colour(const char* key, std::optional<QColor> fallback) const
{
    if (!has(key))
        return fallback;
    const QString written = text(key);
    // An empty text gives no colour, while a missing key gives the fallback, which may be a
    // colour.
    if (written.isEmpty())
        return std::nullopt;
    const std::optional<QColor> parsed = ::colour::parse(written);
    if (!parsed)
        fail(QStringLiteral("%1 is not a colour like &H00BBGGRR&: %2").arg(quoted(key), written));
    return parsed;
}

LineStyle LayoutFields::lineStyle(const char* key, LineStyle fallback) const
{
    if (!has(key))
        return fallback;
    const std::optional<LineStyle> style = layoutValue::lineStyle(text(key));
    if (!style)
        fail(QStringLiteral("%1 must be solid, dash, dot or dashdot").arg(quoted(key)));
    return *style;
}

std::vector<int> LayoutFields::numbersOf(const QJsonValue& v, int minCount, int maxCount, const QString& what) const
{
    // toArray turns a non-array into an empty array, hence the separate isArray test.
    const QJsonArray a = v.toArray();
    if (!v.isArray() || a.size() < minCount || a.size() > maxCount)
        fail(minCount == maxCount
                 ? QStringLiteral("%1 must be %2 whole numbers").arg(what).arg(minCount)
                 : QStringLiteral("%1 must be %2 to %3 whole numbers").arg(what).arg(minCount).arg(maxCount));
    std::vector<int> out;
    // Each item is checked against the object's range m_numbers, and any failure names the whole
    // list by `what`.
    for (const QJsonValue n : a)
        out.push_back(wholeNumber(n, what));
    return out;
}

QLine LayoutFields::segmentOf(const QJsonValue& v, const QString& what) const
{
    const auto n = numbersOf(v, 4, 4, what);
    return QLine(n[0], n[1], n[2], n[3]);
}

std::vector<int> LayoutFields::numbers(const char* key, int count) const
{
    return numbersOf(required(key), count, count, quoted(key));
}

std::vector<int> LayoutFields::numbers(const char* key, int count, std::vector<int> fallback) const
{
    // The fallback is returned as given, without checking its length against `count`.
    return has(key) ? numbers(key, count) : std::move(fallback);
}

QPoint LayoutFields::point(const char* key) const
{
    const auto n = numbers(key, 2);
    return QPoint(n[0], n[1]);
}

QLine LayoutFields::segment(const char* key) const
{
    return segmentOf(required(key), quoted(key));
}

QRect LayoutFields::rect(const char* key) const
{
    const auto n = numbers(key, 4);
    return QRect(n[0], n[1], n[2], n[3]);
}

QJsonArray LayoutFields::list(const char* key) const
{
    const QJsonValue v = required(key);
    if (!v.isArray())
        fail(QStringLiteral("%1 must be a list").arg(quoted(key)));
    return v.toArray();
}
