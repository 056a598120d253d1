/*
 * Sets up sheet printing on a desktop. It registers each sheet's print copy layout, starts
 * mirroring into the copies, and binds each sheet's print confirmation so that it prints that
 * copy. Print failures are caught here, logged and passed to the notice, so the confirmation's
 * action always returns normally.
 */
#include "printing/Printing.h"

#include "framework/Desktop.h"
#include "framework/WindowRenderer.h"
#include "printing/Mirroring.h"
#include "printing/PrintCopies.h"
#include "printing/PrintCopyLayout.h"
#include "printing/PrintFailureNotice.h"
#include "printing/WindowPrinter.h"
#include "sheets/Sheets.h"
#include "ui/ConfirmationDialog.h"

#include <QDebug>

namespace {

// Prints a sheet's copy as it is now, creating it (hidden, its boxes and
// cells empty) if the sheet never wrote into it.
void printCopy(Desktop& desktop, const PrintCopySpec& copySpec, PrintFailureNotice& notice)
{
    // Any std::exception, not only PrintError, leads to the warning and the notice.
    try {
        const Window& copy = desktop.ensure(copySpec.window);
        const WindowRenderer renderer(desktop.pictures(), desktop.fonts(), TextTarget::Paper);
        printOnDefaultPrinter(copy, renderer, copySpec.jobName);
    } catch (const std::exception& error) {
        qWarning().noquote() << "printing" << copySpec.window << "failed:" << error.what();
        notice.tell();
    }
}

} // namespace

void bindPrinting(Desktop& desktop)
{
    bindPrinting(desktop, std::make_shared<PrintFailureMessageBox>());
}

void bindPrinting(Desktop& desktop, const std::shared_ptr<PrintFailureNotice>& notice)
{
    addPrintCopies(desktop.layouts());
    bindMirroring(desktop);
    // Each action holds its own shared pointer to the notice, which keeps the notice alive as long
    // as any action exists.
    for (const SheetSpec& sheet : allSheets())
        bindConfirmation(desktop, sheet.printConfirmation,
                         [&desktop, copy = printCopyOf(sheet), notice] { printCopy(desktop, copy, *notice); });
}
