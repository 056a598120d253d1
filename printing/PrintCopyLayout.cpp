#include "printing/PrintCopyLayout.h"

#include "app/framework/LayoutCatalogue.h"
#include "printing/MirrorTables.h"

namespace {

// The sheets' yellow (&H0000FFFF&) frames and headings would barely show on
// white paper; the copies draw them in black.
const QColor sheetYellow(0xFF, 0xFF, 0x00);
const QColor paperInk(Qt::black);
const QColor paperGround(Qt::white);
const QColor blueInk(0x00, 0x00, 0xFF); // &H00FF0000&

void lookForPaper(ControlSpec& control, const QStringList& resultCells, const QColor& boxInk)
{
    switch (control.kind) {
    case ControlKind::Line:
        control.foreColor = paperInk;
        break;
    case ControlKind::TextBox:
        control.border = false;
        control.foreColor = boxInk;
        break;
    case ControlKind::Label:
        if (resultCells.contains(control.key.name)) {
            // Empty until the sheet writes a result: the placeholder "00.00"
            // is the sheet's, never printed.
            control.caption.clear();
            control.border = false;
            control.transparent = true;
            control.foreColor = boxInk;
        } else if (control.foreColor == sheetYellow) {
            control.foreColor = paperInk;
        }
        break;
    default:
        break;
    }
}

void move(ControlSpec& control, QPoint by)
{
    if (control.container)
        return; // placed inside its picture box, which moves for it
    if (control.kind == ControlKind::Line)
        control.line.translate(by);
    else
        control.rect.translate(by);
}

} // namespace

std::vector<PrintCopyDifferences> printCopyDifferences()
{
    return {
        {QStringLiteral("Form44"), QStringLiteral("Form18"), QRect(645, 1350, 10410, 6375), false, false,
         QPoint(0, 120), {}, blueInk},
        {QStringLiteral("Form43"), QStringLiteral("Form17"), QRect(270, 675, 11325, 7770), false, false,
         QPoint(-120, 120), {}, blueInk},
        // The screed copy sets its cement cost cell a little below its row, and its
        // "Prix T/Q" heading a little to the right.
        {QStringLiteral("Form10"), QStringLiteral("Form37"), QRect(585, 3345, 10200, 4545), false, false,
         QPoint(0, 360), {{QStringLiteral("Label22"), QPoint(0, 480)}, {QStringLiteral("Label27"), QPoint(120, 360)}},
         blueInk},
        // The paver copy keeps a frame and prints entirely in black.
        {QStringLiteral("Form65"), QStringLiteral("Form64"), QRect(660, 1080, 10650, 6945), true, true,
         QPoint(0, -240), {}, paperInk},
    };
}

WindowSpec printCopyOf(const WindowSpec& sheet, const PrintCopyDifferences& differences,
                       const QStringList& resultCells)
{
    WindowSpec copy = sheet;
    copy.name = differences.copy;
    copy.caption.clear();
    copy.inner = differences.inner;
    copy.framed = differences.framed;
    copy.inTaskbar = differences.inTaskbar;
    copy.backColor = paperGround;
    copy.icon.clear();

    copy.controls.clear();
    for (ControlSpec control : sheet.controls) {
        if (control.kind == ControlKind::Button)
            continue; // "Imprimer" and "Fermer" belong to the screen
        const auto own = differences.ownOffsets.find(control.key.name);
        move(control, own != differences.ownOffsets.end() ? own->second : differences.offset);
        lookForPaper(control, resultCells, differences.boxInk);
        copy.controls.push_back(std::move(control));
    }
    return copy;
}

void addPrintCopies(LayoutCatalogue& layouts)
{
    const std::vector<MirrorTable> tables = mirrorTables();
    for (const PrintCopyDifferences& differences : printCopyDifferences()) {
        QStringList resultCells;
        for (const MirrorTable& table : tables)
            if (table.copy == differences.copy)
                resultCells = table.resultCells();
        layouts.addDerived(differences.copy, [differences, resultCells](const LayoutCatalogue& catalogue) {
            return printCopyOf(catalogue.layout(differences.sheet), differences, resultCells);
        });
    }
}
