#include "printing/Printing.h"

#include "app/framework/Desktop.h"
#include "app/framework/WindowRenderer.h"
#include "printing/Mirroring.h"
#include "printing/PrintCopyLayout.h"
#include "printing/PrintFailureNotice.h"
#include "printing/PrintedSheets.h"
#include "printing/WindowPrinter.h"
#include "ui/ConfirmationDialog.h"

#include <QDebug>

namespace {

// Prints the sheet's copy as it is now, creating it (hidden, its boxes and
// cells empty) if the sheet never wrote into it.
void printCopy(Desktop& desktop, const PrintedSheet& sheet, PrintFailureNotice& notice)
{
    try {
        const Window& copy = desktop.ensure(sheet.copy);
        const WindowRenderer renderer(desktop.pictures(), desktop.fonts(), TextTarget::Paper);
        printOnDefaultPrinter(copy, renderer, sheet.jobName);
    } catch (const std::exception& error) {
        qWarning().noquote() << "printing" << sheet.copy << "failed:" << error.what();
        notice.tell();
    }
}

} // namespace

void bindPrinting(Desktop& desktop)
{
    bindPrinting(desktop, std::make_shared<PrintFailureMessageBox>());
}

void bindPrinting(Desktop& desktop, std::shared_ptr<PrintFailureNotice> notice)
{
    addPrintCopies(desktop.layouts());
    bindMirroring(desktop);
    for (const PrintedSheet& sheet : printedSheets())
        bindConfirmation(desktop, sheet.confirmation,
                         [&desktop, sheet, notice] { printCopy(desktop, sheet, *notice); });
}
