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
class FigureParams : public LayoutFields {
public:
    // `own` lists the keys this figure takes besides those of every figure.
    FigureParams(const QJsonObject& figure, QSet<QString> own);

    Corners corners(const char* key) const; // [x1, y1, x2, y2], any two opposite corners
    Sides sides(const char* key) const;     // all four when not given
};
