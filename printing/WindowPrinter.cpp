/*
 * Prints a window's inner area on one printer page. printOnDefaultPrinter picks and checks the
 * system default printer, names the job and hands it to printWindow. printWindow scales the
 * window's image to the page and paints it through the renderer. Every failure becomes a
 * PrintError, including a refusal that lastCupsFailure reports after the page is sent.
 */
#include "printing/WindowPrinter.h"

#include "framework/Twips.h"
#include "framework/Window.h"
#include "framework/WindowRenderer.h"
#include "printing/CupsJobStatus.h"
#include "printing/PagePlacement.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

void printOnDefaultPrinter(const Window& window, const WindowRenderer& renderer, const QString& jobName)
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        throw PrintError("there is no default printer");
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    if (!printer.isValid())
        throw PrintError("the default printer cannot be used: " + defaultPrinter.printerName().toStdString());
    printer.setDocName(jobName);
    printWindow(printer, window, renderer);
    if (const auto refusal = lastCupsFailure())
        throw PrintError("the printer refused the job: " + refusal->toStdString());
}

void printWindow(QPrinter& printer, const Window& window, const WindowRenderer& renderer)
{
    printer.setFullPage(false); // the painter's origin is the printable area's top-left corner
    QPainter painter;
    if (!painter.begin(&printer))
        throw PrintError("the printer did not take the job");

    const QRect inner = window.spec().inner;
    const QSize image(twips::toPixels(inner.width()), twips::toPixels(inner.height()));
    // The page rectangle in device pixels is the printable area in printer dots, the same unit as
    // printer.resolution().
    const double scale =
        printerDotsPerImagePixel(image, printer.resolution(), printer.pageRect(QPrinter::DevicePixel).size());
    painter.scale(scale, scale);
    renderer.paint(painter, window);

    // end() finishes the page; a failed end or a printer in its error state both count as a failed
    // print.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw PrintError("the printer failed while printing");
}
