#pragma once

#include <QString>
#include <stdexcept>

class QPrinter;
class Window;
class WindowRenderer;

// Why a window could not be printed.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Prints the inner area of a window on one page of the system's default
// printer, as a job named `jobName`. Throws PrintError when there is no
// default printer, or when the printer does not take or refuses the job.
void printOnDefaultPrinter(const Window& window, const WindowRenderer& renderer, const QString& jobName);

// Prints the inner area of a window on one page of `printer`. The image is
// drawn by `renderer` from the window's own contents, so a window that was
// never shown prints as it would look on screen. It is placed at the top left
// of the printable area, at its true size where it fits (see PagePlacement.h).
// Throws PrintError when the printer does not take the job.
void printWindow(QPrinter& printer, const Window& window, const WindowRenderer& renderer);
