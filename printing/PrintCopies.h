#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

struct SheetSpec;

// What a print copy has of its own. Everything else comes from its sheet: the
// sheet's description (sheets/Sheet.h) names the copy, its boxes and result
// cells, and the sheet's layout gives the controls the copy lays out for paper.
struct PrintCopySpec {
    QString window;  // the name the sheet gives its copy
    QString jobName; // the print job's title, as the printer queue lists it
    QRect inner;     // twips
    bool framed = false;
    QPoint offset;                          // twips, moves every control of the sheet
    std::map<QString, QPoint> ownOffsets{}; // controls moved otherwise than by `offset`
    QColor boxInk;                          // text of the input boxes and result cells
    // Captions of the sheet that the copy follows like its boxes and cells,
    // although nothing ever changes them.
    QStringList followedCaptions{};
};

std::vector<PrintCopySpec> printCopies();

// The copy a sheet names. Throws std::logic_error when no copy has that name.
PrintCopySpec printCopyOf(const SheetSpec& sheet);

// Every control of the sheet whose changes its copy follows: the input boxes,
// the result cells and the copy's followed captions.
QStringList mirroredControls(const SheetSpec& sheet);
