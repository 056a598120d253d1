/*
 * Evaluates a sheet's formulas on what its boxes currently hold, and lists the controls a sheet
 * reads and writes; the Enter handlers of the binding call these.
 */
#include "sheets/Sheet.h"

double rowQuantity(const MaterialRow& row, const ReadBox& box)
{
    return row.quantity(box);
}

double rowCost(const MaterialRow& row, const ReadBox& box)
{
    if (row.cost)
        return row.cost(box);
    // Without a cost formula of its own, a row runs its quantity formula again and multiplies it
    // by the price read at this moment.
    return row.quantity(box) * box(row.priceBox);
}

double sheetTotal(const SheetSpec& sheet, const ReadBox& box)
{
    // totalOrder must not be empty, and at() throws std::out_of_range for a position past the last
    // row. The first listed cost starts the sum and each next one is added in turn, so {0, 1}
    // gives cost0 + cost1.
    double total = rowCost(sheet.rows.at(size_t(sheet.totalOrder.front())), box);
    for (size_t i = 1; i < sheet.totalOrder.size(); ++i)
        total = total + rowCost(sheet.rows.at(size_t(sheet.totalOrder[i])), box);
    return total;
}

QStringList SheetSpec::inputBoxes() const
{
    QStringList boxes = dimensionBoxes;
    for (const MaterialRow& row : rows)
        boxes << row.priceBox;
    return boxes;
}

QStringList SheetSpec::resultCells() const
{
    QStringList cells;
    for (const MaterialRow& row : rows)
        cells << row.quantityCell;
    for (const MaterialRow& row : rows)
        cells << row.costCell;
    cells << totalCell;
    return cells;
}
