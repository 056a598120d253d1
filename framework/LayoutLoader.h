#pragma once

#include "framework/WindowSpec.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

// Raised when a stored layout does not follow the format; the message names
// the window and, where it applies, the control.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A figure is a shorthand in a layout for a recurring group of controls
// ({"kind": "figure", "figure": "<name>", ...}). Its expander reads the
// figure's parameters and makes the controls it stands for, which then take
// its place in the stored order. Expanders throw LayoutError on bad parameters.
using FigureExpander = std::function<std::vector<ControlSpec>(const QJsonObject& figure)>;
using FigureExpanders = std::map<QString, FigureExpander>;

// Readers of the layout format's values, shared with the figures' parameters.
// Each gives nothing when the value is not of its form.
namespace layoutValue {
// The numbers layouts hold (coordinates, sizes, indexes) are whole numbers
// within the range of an int.
std::optional<int> wholeNumber(const QJsonValue& value);
constexpr int widestLine = 5;                            // pixels; lines are 1 to 5 pixels wide
std::optional<LineStyle> lineStyle(const QString& name); // "solid" (or empty), "dash", "dot", "dashdot"
} // namespace layoutValue

// Reads one window layout (JSON, see assets/FORMAT.md) into a WindowSpec.
class LayoutLoader {
public:
    explicit LayoutLoader(const FigureExpanders* figures = nullptr) : m_figures(figures) {}

    WindowSpec load(const QByteArray& json, const QString& sourceName) const;
    WindowSpec load(const QJsonObject& window, const QString& sourceName) const;

private:
    const FigureExpanders* m_figures;
};
