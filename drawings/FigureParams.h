#pragma once

#include "framework/LayoutFields.h"

#include <QJsonObject>
#include <QSet>
#include <QString>

// A rectangle given by its edges in twips, as the pages give boxes and boards.
struct Corners {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Which sides of a rectangle a figure draws ("top right bottom left").
struct Sides {
    bool top = true, right = true, bottom = true, left = true;
};

// Reads a figure's parameters. Its messages name the parameter; the loader
// adds the window and the figure.
//
// Figures compute with their numbers (the i-th stroke of a hatch lies i steps
// on, a stake's tip lies its depth and taper away), so every number is kept to
// what a page can hold, where such sums stay far inside an int, and every
// count to what a page draws; a layout beyond them fails to load.
class FigureParams : public LayoutFields {
public:
    static constexpr WholeRange strokeCount{0, 1'000};
    static constexpr double largestPoints = 100;

    // `own` lists the keys this figure takes besides those of every figure.
    FigureParams(const QJsonObject& figure, const QSet<QString>& own);

    double points(double fallback) const; // the "points" of a figure's text

    Corners corners(const char* key) const; // [x1, y1, x2, y2], any two opposite corners
    Sides sides(const char* key) const;     // all four when not given
};
