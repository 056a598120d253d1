/*
 * For each sheet, registers a change handler on every mirrored control that writes that control's
 * text into the same-named control of the sheet's print copy.
 */
#include "printing/Mirroring.h"

#include "framework/Desktop.h"
#include "printing/PrintCopies.h"
#include "sheets/Sheets.h"

void bindMirroring(Desktop& desktop)
{
    for (const SheetSpec& sheet : allSheets()) {
        for (const QString& control : mirroredControls(sheet)) {
            desktop.on(sheet.window, control, EventKind::Change,
                       [&desktop, window = sheet.window, copy = sheet.printCopy](const Event& event) {
                           // The text is read from the sheet when the event fires, so the copy
                           // gets the control's whole current text.
                           desktop.setText(copy, event.control, desktop.text(window, event.control));
                       });
        }
    }
}
