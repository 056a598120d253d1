/*
 * Finds window layouts, either from a derivation registered under the window's name or from the
 * JSON resource named after it. A derivation is preferred over a file of the same name. Files are
 * read by LayoutLoader with the catalogue's figure expanders. The window list is ordered by the
 * number in each name.
 */
#include "framework/LayoutCatalogue.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace {
QString pathOf(const QString& window)
{
    return QStringLiteral(":/assets/layouts/%1.json").arg(window);
}

int numberOf(const QString& window)
{
    // Skips the first four characters of the name, so "Form22" gives 22; a name with no number
    // there gives 0.
    return window.mid(4).toInt();
}
} // namespace

bool LayoutCatalogue::has(const QString& window) const
{
    return m_derived.count(window) || QFile::exists(pathOf(window));
}

WindowSpec LayoutCatalogue::layout(const QString& window) const
{
    if (const auto it = m_derived.find(window); it != m_derived.end())
        return it->second(*this);
    QFile file(pathOf(window));
    if (!file.open(QIODevice::ReadOnly))
        throw LayoutError(QStringLiteral("layout %1: no such window").arg(window).toStdString());
    WindowSpec spec = LayoutLoader(&m_figures).load(file.readAll(), window);
    if (spec.name != window)
        throw LayoutError(QStringLiteral("layout %1: file names window %2").arg(window, spec.name).toStdString());
    return spec;
}

QStringList LayoutCatalogue::windows() const
{
    QStringList names;
    for (const QString& file : QDir(QStringLiteral(":/assets/layouts")).entryList({QStringLiteral("Form*.json")}))
        names << file.chopped(5);
    for (const auto& [name, make] : m_derived)
        if (!names.contains(name))
            names << name;
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return numberOf(a) < numberOf(b); });
    return names;
}
