#pragma once

// What each of the 41 drawing pages is made of, one row a page: its lines
// counted by colour, width and style, its labels, its picture boxes and
// whether its "Fermer" is bold. The rows are also the list of the drawing
// pages for the tests that walk over every one.
#include "framework/WindowSpec.h"

#include <QStringList>
#include <map>
#include <string>
#include <vector>

namespace drawing_census {

// A line's look, as the census counts it: "&H00FF0000& width 2 dot".
std::string look(const QString& colour, int width, LineStyle style = LineStyle::Solid);

using Census = std::map<std::string, int>;

struct PageMakeUp {
    const char* page;
    Census lines;
    int labels;
    int pictures;
    bool boldClose;
};

// One row a drawing page.
const std::vector<PageMakeUp>& makeUps();

} // namespace drawing_census

// The drawing pages, in the order of their rows.
QStringList drawingPages();
