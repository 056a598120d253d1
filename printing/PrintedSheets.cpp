#include "printing/PrintedSheets.h"

std::vector<PrintedSheet> printedSheets()
{
    // The paver sheet has no caption; its job takes the name the menu gives it.
    return {
        {QStringLiteral("Form18"), QStringLiteral("Form44"), QStringLiteral("Form19"),
         QStringLiteral("Terrasse coulée en pleine terre")},
        {QStringLiteral("Form17"), QStringLiteral("Form43"), QStringLiteral("Form7"),
         QStringLiteral("Terrasse coulée sur remblaie")},
        {QStringLiteral("Form37"), QStringLiteral("Form10"), QStringLiteral("Form38"),
         QStringLiteral("Chape au mortier sur terrasse béton")},
        {QStringLiteral("Form64"), QStringLiteral("Form65"), QStringLiteral("Form66"),
         QStringLiteral("Terrasse en pavé auto-bloquant")},
    };
}
