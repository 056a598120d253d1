/*
 * Turns a SheetSpec into live handlers. bindSheet copies the spec into one shared BoundSheet that
 * every handler of that sheet holds. Each Enter handler reads boxes through boxReader, runs the
 * arithmetic of Sheet.cpp and writes the results with show.
 */
#include "sheets/SheetBinding.h"

#include "framework/Desktop.h"
#include "sheets/NumberDisplay.h"
#include "sheets/NumberReading.h"
#include "ui/CloseButton.h"

#include <memory>

namespace {

constexpr int enterKey = 13;

ControlKey control(const QString& name)
{
    // Index -1 names a plain control rather than a member of a control array.
    return ControlKey{name, -1};
}

// Everything a handler of one sheet needs, shared by its handlers.
struct BoundSheet {
    Desktop& desktop;
    SheetSpec sheet;
    QString decimalSeparator;

    ReadBox boxReader() const
    {
        // Capturing this is valid because the BoundSheet lives as long as any handler that holds
        // its shared pointer. Each call reads the box's text afresh.
        return [this](const QString& box) { return readNumber(desktop.text(sheet.window, control(box))); };
    }

    void show(const QString& cell, double value) const
    {
        const DisplayedNumber texts = displayNumber(value, decimalSeparator);
        desktop.setText(sheet.window, control(cell), texts.raw);
        desktop.setText(sheet.window, control(cell), texts.shown);
    }

    void writeQuantities() const
    {
        for (const MaterialRow& row : sheet.rows)
            show(row.quantityCell, rowQuantity(row, boxReader()));
    }

    void writeCostAndTotal(const MaterialRow& row) const
    {
        show(row.costCell, rowCost(row, boxReader()));
        // The total reruns every row's cost, so it follows every price box's current text, not
        // only this row's.
        show(sheet.totalCell, sheetTotal(sheet, boxReader()));
    }
};

// A key-press handler that acts on Enter alone; the key itself is left to the box.
Handler onEnter(std::function<void()> action)
{
    return [action = std::move(action)](const Event& event) {
        if (event.keyCode == enterKey)
            action();
    };
}

} // namespace

void bindSheet(Desktop& desktop, const SheetSpec& sheet, const QString& decimalSeparator)
{
    const auto bound = std::make_shared<const BoundSheet>(BoundSheet{desktop, sheet, decimalSeparator});
    const QString& window = bound->sheet.window;

    desktop.on(window, sheet.quantityBox, EventKind::KeyPress, onEnter([bound] { bound->writeQuantities(); }));
    // Loops over the copy in bound, not over the caller's sheet. The handlers keep &row, and that
    // address stays valid because each handler also holds bound. bindSheets passes elements of a
    // temporary vector.
    for (const MaterialRow& row : bound->sheet.rows)
        desktop.on(window, row.priceBox, EventKind::KeyPress,
                   onEnter([bound, &row] { bound->writeCostAndTotal(row); }));

    desktop.on(window, sheet.printButton, EventKind::Click,
               [&desktop, target = sheet.printConfirmation](const Event&) { desktop.show(target); });
    bindCloseButton(desktop, window, sheet.closeButton);
}
