#pragma once

#include "framework/LayoutLoader.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

// A rectangle given by its edges in twips, as the pages give boxes and boards.
struct Corners {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Which sides of a rectangle a figure draws ("top right bottom left").
struct Sides {
    bool top = true, right = true, bottom = true, left = true;
};

// Reads a figure's parameters, failing with a LayoutError that names the
// parameter, so that a typing mistake in a page file shows at load time.
class FigureParams {
public:
    // `own` lists the keys this figure takes besides those of every figure.
    FigureParams(const QJsonObject& figure, QSet<QString> own);

    bool has(const char* key) const { return m_o.contains(QLatin1String(key)); }
    int number(const char* key) const;
    int number(const char* key, int fallback) const;
    double real(const char* key, double fallback) const;
    bool flag(const char* key, bool fallback) const;
    QString text(const char* key) const;
    QString text(const char* key, const QString& fallback) const;
    // A colour written "&H00BBGGRR&"; an empty text is no colour.
    std::optional<QColor> colour(const char* key, std::optional<QColor> fallback) const;
    LineStyle lineStyle(const char* key, LineStyle fallback) const;
    QPoint point(const char* key) const;
    QLine segment(const char* key) const;
    QRect rect(const char* key) const;      // [left, top, width, height]
    Corners corners(const char* key) const; // [x1, y1, x2, y2], any two opposite corners
    Sides sides(const char* key) const;     // all four when not given
    std::vector<int> numbers(const char* key, int count) const;
    std::vector<int> numbers(const char* key, int count, std::vector<int> fallback) const;
    QJsonArray list(const char* key) const;

    // Helpers for items of lists.
    static std::vector<int> numbersOf(const QJsonValue& v, int minCount, int maxCount, const QString& what);
    static QLine segmentOf(const QJsonValue& v, const QString& what);

    [[noreturn]] static void fail(const QString& what);

private:
    QJsonValue required(const char* key) const;

    QJsonObject m_o;
};
