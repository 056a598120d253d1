#pragma once

#include "sheets/Sheet.h"

class Desktop;

// The four quantity sheets, each given as data in its own file.
SheetSpec slabOnGroundSheet(); // Form18
SheetSpec screedSheet();       // Form37
SheetSpec slabOnFillSheet();   // Form17
SheetSpec paverSheet();        // Form64

std::vector<SheetSpec> allSheets();

// Binds every sheet; the result cells use the system's regional decimal separator.
void bindSheets(Desktop& desktop);
// The same with a given decimal separator.
void bindSheets(Desktop& desktop, const QString& decimalSeparator);
