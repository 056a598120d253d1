#pragma once

#include "app/framework/WindowSpec.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

// Raised when a stored layout does not follow the format; the message names
// the window and, where it applies, the control.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The numbers layouts hold (coordinates, sizes, indexes) are whole numbers
// within the range of an int; anything else in their place is nothing.
std::optional<int> wholeNumber(const QJsonValue& value);

// A figure is a shorthand in a layout for a recurring group of controls
// ({"kind": "figure", "figure": "<name>", ...}). Its expander turns the
// figure's object into the control objects it stands for, which then take its
// place in the stored order. Expanders throw LayoutError on bad parameters.
using FigureExpander = std::function<QJsonArray(const QJsonObject& figure)>;
using FigureExpanders = std::map<QString, FigureExpander>;

// Reads one window layout (JSON, see assets/FORMAT.md) into a WindowSpec.
class LayoutLoader {
public:
    explicit LayoutLoader(const FigureExpanders* figures = nullptr) : m_figures(figures) {}

    WindowSpec load(const QByteArray& json, const QString& sourceName) const;
    WindowSpec load(const QJsonObject& window, const QString& sourceName) const;

private:
    const FigureExpanders* m_figures;
};
