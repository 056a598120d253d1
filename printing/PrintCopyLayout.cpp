#include "printing/PrintCopyLayout.h"

#include "framework/LayoutCatalogue.h"
#include "printing/PrintCopies.h"
#include "sheets/Sheets.h"

namespace {

// The sheets' yellow (&H0000FFFF&) frames and headings would barely show on
// white paper; the copies draw them in black.
const QColor sheetYellow(0xFF, 0xFF, 0x00);
const QColor paperInk(Qt::black);
const QColor paperGround(Qt::white);

void inkForPaper(ControlSpec& control, const QStringList& resultCells, const QColor& boxInk)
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

void shiftControl(ControlSpec& control, QPoint by)
{
    if (control.container)
        return; // placed inside its picture box, which moves for it
    if (control.kind == ControlKind::Line)
        control.line.translate(by);
    else
        control.rect.translate(by);
}

} // namespace

WindowSpec paperLayout(const WindowSpec& sheet, const PrintCopySpec& copySpec, const QStringList& resultCells)
{
    WindowSpec copy = sheet;
    copy.name = copySpec.window;
    copy.caption.clear();
    copy.inner = copySpec.inner;
    copy.framed = copySpec.framed;
    copy.backColor = paperGround;
    copy.icon.clear();

    copy.controls.clear();
    for (ControlSpec control : sheet.controls) {
        if (control.kind == ControlKind::Button)
            continue; // "Imprimer" and "Fermer" belong to the screen
        const auto own = copySpec.ownOffsets.find(control.key.name);
        shiftControl(control, own != copySpec.ownOffsets.end() ? own->second : copySpec.offset);
        inkForPaper(control, resultCells, copySpec.boxInk);
        copy.controls.push_back(std::move(control));
    }
    return copy;
}

void addPrintCopies(LayoutCatalogue& layouts)
{
    for (const SheetSpec& sheet : allSheets()) {
        layouts.addDerived(sheet.printCopy, [sheetWindow = sheet.window, copy = printCopyOf(sheet),
                                             resultCells = sheet.resultCells()](const LayoutCatalogue& catalogue) {
            return paperLayout(catalogue.layout(sheetWindow), copy, resultCells);
        });
    }
}
