/*
 * Builds the name lists that tie each sheet to its print copy. mirrorTables() returns four
 * MirrorTable values, each naming a sheet, its copy, its material rows, dimension boxes, total
 * cell and any fixed captions. The three list methods flatten one table into ordered name lists,
 * and boundControls() joins the other two with the captions. Every name is a plain string, so a
 * misspelt one simply matches no control.
 */
#include "printing/MirrorTables.h"

QStringList MirrorTable::inputBoxes() const
{
    // Dimensions come before prices. For slabOnGround this gives txtsurf, then txttrei, txtcim,
    // txtmél, txtsab, txtgra: six names.
    QStringList boxes = dimensionBoxes;
    for (const MirroredRow& row : rows)
        boxes << row.priceBox;
    return boxes;
}

QStringList MirrorTable::resultCells() const
{
    QStringList cells;
    // Two passes over the rows, so that every quantity cell precedes every cost cell. slabOnGround
    // yields Label2 to Label6, then Label21 to Label25, then Label26: eleven cells.
    for (const MirroredRow& row : rows)
        cells << row.quantityCell;
    for (const MirroredRow& row : rows)
        cells << row.costCell;
    cells << totalCell;
    return cells;
}

QStringList MirrorTable::boundControls() const
{
    // Names are only joined, so a name listed twice would stay twice.
    return inputBoxes() + resultCells() + staticLabels;
}

std::vector<MirrorTable> mirrorTables()
{
    // The four empty braces are rows, dimension boxes, total cell and static labels, filled in
    // just below.
    MirrorTable slabOnGround{QStringLiteral("Form18"), QStringLiteral("Form44"), {}, {}, {}, {}};
    slabOnGround.rows = {
        {QStringLiteral("Label2"), QStringLiteral("txttrei"), QStringLiteral("Label21")}, // Treillis soudé
        {QStringLiteral("Label3"), QStringLiteral("txtcim"), QStringLiteral("Label22")},  // Ciment
        {QStringLiteral("Label4"), QStringLiteral("txtmél"), QStringLiteral("Label23")},  // Mélangé béton
        {QStringLiteral("Label5"), QStringLiteral("txtsab"), QStringLiteral("Label24")},  // Sable
        {QStringLiteral("Label6"), QStringLiteral("txtgra"), QStringLiteral("Label25")},  // Gravillon
    };
    slabOnGround.dimensionBoxes = {QStringLiteral("txtsurf")};
    slabOnGround.totalCell = QStringLiteral("Label26");

    // The same name can turn up in two tables, such as Label21 here and in slabOnGround, in a
    // different role. Each table's names refer to controls on its own sheet and copy.
    MirrorTable slabOnFill{QStringLiteral("Form17"), QStringLiteral("Form43"), {}, {}, {}, {}};
    slabOnFill.rows = {
        {QStringLiteral("Label8"), QStringLiteral("txttrei"), QStringLiteral("Label33")},  // Treillis soudé
        {QStringLiteral("Label9"), QStringLiteral("txtcim"), QStringLiteral("Label34")},   // Ciment
        {QStringLiteral("Label10"), QStringLiteral("txtmél"), QStringLiteral("Label35")},  // Mélangé béton
        {QStringLiteral("Label13"), QStringLiteral("txtsab"), QStringLiteral("Label36")},  // Sable
        {QStringLiteral("Label1"), QStringLiteral("txtgra"), QStringLiteral("Label37")},   // Gravillon
        {QStringLiteral("Label21"), QStringLiteral("txttou"), QStringLiteral("Label38")},  // Tout venant
    };
    slabOnFill.dimensionBoxes = {QStringLiteral("txtlong"), QStringLiteral("txtlarg"), QStringLiteral("txthaut")};
    slabOnFill.totalCell = QStringLiteral("Label39");

    MirrorTable screed{QStringLiteral("Form37"), QStringLiteral("Form10"), {}, {}, {}, {}};
    // Row order sets the result order. Here it gives Label5, Label3, Label24, Label22, Label26.
    screed.rows = {
        {QStringLiteral("Label5"), QStringLiteral("txtsab"), QStringLiteral("Label24")}, // Sable
        {QStringLiteral("Label3"), QStringLiteral("txtcim"), QStringLiteral("Label22")}, // Ciment
    };
    screed.dimensionBoxes = {QStringLiteral("txtsurf")};
    screed.totalCell = QStringLiteral("Label26");

    MirrorTable pavers{QStringLiteral("Form64"), QStringLiteral("Form65"), {}, {}, {}, {}};
    pavers.rows = {
        {QStringLiteral("Label8"), QStringLiteral("txtpavé"), QStringLiteral("Label33")}, // Pavé auto-bloquant
        {QStringLiteral("Label7"), QStringLiteral("txtbord"), QStringLiteral("Label16")}, // Bordure
        {QStringLiteral("Label9"), QStringLiteral("txtcim"), QStringLiteral("Label34")},  // Ciment
        {QStringLiteral("Label13"), QStringLiteral("txtsab"), QStringLiteral("Label36")}, // Sable
        {QStringLiteral("Label1"), QStringLiteral("txtgra"), QStringLiteral("Label37")},  // Gravillon
    };
    pavers.dimensionBoxes = {QStringLiteral("txtlong"), QStringLiteral("txtlarg"), QStringLiteral("txthaut")};
    pavers.totalCell = QStringLiteral("Label39");
    // "Largeur" and the names of the cement, sand and gravel rows.
    pavers.staticLabels = {QStringLiteral("Label24"), QStringLiteral("Label3"), QStringLiteral("Label5"),
                           QStringLiteral("Label6")};

    // Only pavers sets static labels; the other three keep theirs empty.
    return {slabOnGround, slabOnFill, screed, pavers};
}
