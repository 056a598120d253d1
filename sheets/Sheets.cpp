/*
 * Gathers the four sheet specs and binds each one to a desktop. When no separator is given, the
 * result cells use the system's regional one.
 */
#include "sheets/Sheets.h"

#include "sheets/NumberDisplay.h"
#include "sheets/SheetBinding.h"

std::vector<SheetSpec> allSheets()
{
    return {slabOnGroundSheet(), screedSheet(), slabOnFillSheet(), paverSheet()};
}

void bindSheets(Desktop& desktop)
{
    bindSheets(desktop, systemDecimalSeparator());
}

void bindSheets(Desktop& desktop, const QString& decimalSeparator)
{
    // allSheets() returns a temporary that lives until the loop ends; bindSheet keeps its own copy
    // of each spec.
    for (const SheetSpec& sheet : allSheets())
        bindSheet(desktop, sheet, decimalSeparator);
}
