#pragma once

#include "framework/WindowSpec.h"

#include <QStringList>

class LayoutCatalogue;
struct PrintCopySpec;

// A print copy is its sheet laid out for paper: the same controls under the
// same names, less the command buttons, moved by an offset, in black on white,
// its boxes unframed and its result cells empty and unframed until the sheet
// writes into them. What differs from one copy to another is its PrintCopySpec.

// The layout of a print copy from its sheet's layout. `resultCells` are the
// labels the sheet computes into.
WindowSpec paperLayout(const WindowSpec& sheet, const PrintCopySpec& copy, const QStringList& resultCells);

// Registers the print copy of every sheet, each made from its sheet's layout when created.
void addPrintCopies(LayoutCatalogue& layouts);
