#pragma once

#include "app/framework/WindowSpec.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <map>
#include <vector>

class LayoutCatalogue;

// A print copy is its sheet laid out for paper: the same controls under the
// same names, less the command buttons, moved by an offset, in black on white,
// its boxes unframed and its result cells empty and unframed until the sheet
// writes into them. What differs from one copy to another is this data.
struct PrintCopyDifferences {
    QString copy;
    QString sheet;
    QRect inner; // twips
    bool framed = false;
    bool inTaskbar = false;
    QPoint offset; // twips, moves every control of the sheet
    std::map<QString, QPoint> ownOffsets; // controls moved otherwise than by `offset`
    QColor boxInk; // text of the input boxes and result cells
};

std::vector<PrintCopyDifferences> printCopyDifferences();

// The layout of a print copy from its sheet's layout. `resultCells` are the
// labels the sheet computes into.
WindowSpec printCopyOf(const WindowSpec& sheet, const PrintCopyDifferences& differences,
                       const QStringList& resultCells);

// Registers the four print copies, each made from its sheet's layout when created.
void addPrintCopies(LayoutCatalogue& layouts);
