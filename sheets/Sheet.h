#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// A quantity sheet as data: which boxes compute on Enter, its material rows
// with their formulas, where the results go and what its buttons do. One
// mechanism (SheetBinding) runs every sheet from this description.

// Reads a box of the sheet, by name, as a number; every call reads the box's
// current text again.
using ReadBox = std::function<double(const QString& box)>;

// A formula of the sheet, written as the plain C++ expression of its
// arithmetic over the boxes it reads. C++ groups + - * / exactly as written
// (left to right, * and / first), each operation rounded to double, and the
// build forbids fused multiply-adds (-ffp-contract=off): the last bit of a
// result depends on the grouping, so write each formula with its own grouping.
using Formula = double (*)(const ReadBox& box);

// One material row, by the controls its calculation reads and writes. Its
// name and unit are labels of the layout that nothing changes.
struct MaterialRow {
    QString quantityCell;
    QString priceBox;
    QString costCell;
    Formula quantity = nullptr;
    // The cost of the row with its price read from priceBox. When not given,
    // it is (the quantity formula) x (the price).
    Formula cost = nullptr;
};

struct SheetSpec {
    QString window;
    QStringList dimensionBoxes; // top to bottom
    // The dimension box whose Enter rewrites every quantity cell; the other
    // dimension boxes compute nothing.
    QString quantityBox;
    std::vector<MaterialRow> rows; // top to bottom, the order of the quantity writes
    QString totalCell;
    // The rows, by position in `rows`, in the order the total adds their costs.
    std::vector<int> totalOrder;
    QString printButton;
    QString closeButton;
    QString printConfirmation; // the window "Imprimer" shows
    // The hidden window laid out for paper that follows the sheet's boxes and
    // cells, and that the confirmation prints.
    QString printCopy;

    QStringList inputBoxes() const;  // dimension boxes, then price boxes
    QStringList resultCells() const; // quantity cells, cost cells, total cell
};

// The pure arithmetic of a sheet, from whatever the boxes hold.
double rowQuantity(const MaterialRow& row, const ReadBox& box);
double rowCost(const MaterialRow& row, const ReadBox& box);
// Every row's cost, each with its own price box, added one at a time in totalOrder.
double sheetTotal(const SheetSpec& sheet, const ReadBox& box);
