#pragma once

#include "framework/LayoutFields.h"
#include "framework/WindowSpec.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <functional>
#include <map>
#include <vector>

// A figure is a shorthand in a layout for a recurring group of controls
// ({"kind": "figure", "figure": "<name>", ...}). Its expander reads the
// figure's parameters and makes the controls it stands for, which then take
// its place in the stored order. Expanders throw LayoutError on bad parameters.
using FigureExpander = std::function<std::vector<ControlSpec>(const QJsonObject& figure)>;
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
