#pragma once

#include <QString>
#include <vector>

// Each quantity sheet with the windows that print it: the hidden print copy
// that follows the sheet's texts, and the confirmation its "Imprimer" opens.
struct PrintedSheet {
    QString sheet;
    QString copy;
    QString confirmation;
    QString jobName; // the print job's title, as the printer queue lists it
};

std::vector<PrintedSheet> printedSheets();
