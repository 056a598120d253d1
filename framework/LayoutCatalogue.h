#pragma once

#include "framework/LayoutLoader.h"

#include <QStringList>
#include <functional>
#include <map>

// Where window layouts come from: the layout files compiled into the program
// (":/assets/layouts/<window>.json"), or, for a window whose layout is made
// from another one, the function that makes it.
class LayoutCatalogue {
public:
    using Derivation = std::function<WindowSpec(const LayoutCatalogue&)>;

    FigureExpanders& figures() { return m_figures; }
    void addDerived(const QString& window, Derivation make) { m_derived[window] = std::move(make); }

    bool has(const QString& window) const;
    WindowSpec layout(const QString& window) const; // throws LayoutError
    QStringList windows() const;                    // every window that has a layout, by number

private:
    FigureExpanders m_figures;
    std::map<QString, Derivation> m_derived;
};
