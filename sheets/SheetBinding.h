#pragma once

#include "sheets/Sheet.h"

class Desktop;

// Binds a sheet's handlers to its window:
//  - Enter (character code 13) in the quantity box writes every quantity cell,
//    top row first; Enter in a row's price box writes that row's cost cell,
//    then the total. Other keys, and every key in a box without a calculation,
//    are only typed. Nothing is computed at any other time.
//  - Each result is written twice through the desktop, raw text then shown
//    text. The cell's change event fires for each write that changes its
//    text, in that order: so not for the shown text when it equals the raw
//    one, nor for a raw text the cell already holds.
//  - Every operand is read again from its box's text when it is used; no
//    result cell is ever read.
//  - "Imprimer" shows the sheet's print confirmation; "Fermer" closes the sheet.
// `decimalSeparator` is the one the result cells write with.
void bindSheet(Desktop& desktop, const SheetSpec& sheet, const QString& decimalSeparator);
