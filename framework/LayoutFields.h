#pragma once

#include "framework/WindowSpec.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QString>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

// Raised when a stored layout does not follow the format; the message names
// the window and, where it applies, the control.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Readers of the layout format's values. Each gives nothing when the value is
// not of its form.
namespace layoutValue {
// The numbers layouts hold (coordinates, sizes, indexes) are whole numbers
// within the range of an int.
std::optional<int> wholeNumber(const QJsonValue& value);
constexpr int widestLine = 5;                            // pixels; lines are 1 to 5 pixels wide
std::optional<LineStyle> lineStyle(const QString& name); // "solid" (or empty), "dash", "dot", "dashdot"
} // namespace layoutValue

// The whole numbers a reader takes, from `least` to `most`.
struct WholeRange {
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();
};

// Every place and size a layout holds, in twips: what a page can hold (about
// 1.7 m either way), far inside an int, so that sums such as a rectangle's
// right edge or the i-th stroke of a hatch cannot overflow.
constexpr WholeRange pageTwips{-100'000, 100'000};

// Reads the typed values of one JSON object of a layout (a window, a control,
// a figure). A value that is missing where required, or not of its form,
// fails with a LayoutError that says where it lies and which key it is, so
// that a mistake in a layout file shows at load time.
class LayoutFields {
public:
    // `where` opens every message ("layout Form22, control Label2"); empty
    // when the caller adds it. Every whole number read lies in `numbers`.
    LayoutFields(QJsonObject object, QString where, WholeRange numbers = {});

    // Fails on any key not in `keys`, calling it an unknown `noun`.
    void allowOnly(const QSet<QString>& keys, const char* noun = "property") const;

    bool has(const char* key) const { return m_object.contains(QLatin1String(key)); }
    QString text(const char* key) const;
    QString text(const char* key, const QString& fallback) const;
    bool flag(const char* key, bool fallback) const;
    int number(const char* key) const;
    int number(const char* key, int fallback) const;
    int number(const char* key, WholeRange range) const; // within both ranges
    double real(const char* key, double fallback) const;
    double real(const char* key, double fallback, double least, double most) const;
    // A colour written "&H00BBGGRR&"; an empty text is no colour.
    std::optional<QColor> colour(const char* key, std::optional<QColor> fallback) const;
    LineStyle lineStyle(const char* key, LineStyle fallback) const;
    std::vector<int> numbers(const char* key, int count) const;
    std::vector<int> numbers(const char* key, int count, std::vector<int> fallback) const;
    QPoint point(const char* key) const;
    QLine segment(const char* key) const;
    QRect rect(const char* key) const; // [left, top, width, height]
    QJsonArray list(const char* key) const;

    // Items of lists, named by `what` ("a segment").
    std::vector<int> numbersOf(const QJsonValue& v, int minCount, int maxCount, const QString& what) const;
    QLine segmentOf(const QJsonValue& v, const QString& what) const;

    [[noreturn]] void fail(const QString& what) const;

private:
    QJsonValue required(const char* key) const;
    int wholeNumber(const QJsonValue& v, const QString& what, WholeRange range) const;
    int wholeNumber(const QJsonValue& v, const QString& what) const { return wholeNumber(v, what, m_numbers); }

    QJsonObject m_object;
    QString m_where;
    WholeRange m_numbers;
};
