#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QLine>
#include <QRect>
#include <QString>

class FigureParams;
struct Corners;
struct Sides;

// How a line of a figure looks; empty strings keep the layout defaults
// (black, solid).
struct LineLook {
    QString color;
    int width = 1;
    QString style;

    // The same look with the figure's own "color", "width" and "style", where given.
    LineLook overriddenBy(const FigureParams& params) const;
};

namespace lineLook {
inline LineLook plain(const QString& color = {}) { return {color, 1, {}}; }
inline LineLook thick(int width, const QString& color = {}) { return {color, width, {}}; }
inline LineLook dashDot() { return {{}, 1, QStringLiteral("dashdot")}; }
} // namespace lineLook

// Collects the controls a figure expands into. Its lines form one control
// array named after the figure's "name", numbered in the order they are made;
// every control goes into the figure's "container" when it has one.
class FigureOutput {
public:
    explicit FigureOutput(const QJsonObject& figure);

    void line(const QLine& twips, const LineLook& look, const QString& container = {});
    void line(int x1, int y1, int x2, int y2, const LineLook& look) { line(QLine(x1, y1, x2, y2), look); }
    void control(QJsonObject c);
    // The sides named of a rectangle, in the order top, right, bottom, left.
    void sides(const Corners& r, const Sides& which, const LineLook& look);

    // A label control named as the figure's "label" (or another key), ready for
    // the caller to add its look.
    static QJsonObject label(const QString& nameAndIndex, const QRect& rect, const QString& caption);

    const QJsonArray& controls() const { return m_controls; }
    int lineCount() const { return m_next; }

private:
    QString m_lines;
    QString m_container;
    QJsonArray m_controls;
    int m_next = 0;
};

QJsonArray rectArray(const QRect& r);

// The pages' one face, as layouts write fonts: "MS Sans Serif 9.75 bold italic".
QString sansSerif(double points, bool bold, bool italic = false);
