#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Which controls of a sheet its print copy follows. Every change of one of
// them is written, unchanged, into the control of the same name on the copy.

// One material row: its quantity cell, unit-price box and cost cell.
struct MirroredRow {
    QString quantityCell;
    QString priceBox;
    QString costCell;
};

struct MirrorTable {
    QString sheet;
    QString copy;
    std::vector<MirroredRow> rows; // top to bottom
    QStringList dimensionBoxes;
    QString totalCell;
    // Captions that nothing changes; bound all the same, so their bindings never act.
    QStringList staticLabels;

    QStringList inputBoxes() const;   // dimension boxes, then price boxes
    QStringList resultCells() const;  // quantity cells, cost cells, total cell
    QStringList boundControls() const; // everything mirrored
};

std::vector<MirrorTable> mirrorTables();
