#pragma once

#include <memory>

class Desktop;
class PrintFailureNotice;

// Sheet printing: the print copies of the four quantity sheets, the mirroring
// that keeps them current, and the print confirmations whose "OK" prints a
// sheet's copy on the default printer. A failed print is told to the user by a
// message box, and the confirmation closes all the same.
void bindPrinting(Desktop& desktop);
// The same, telling print failures through `notice`.
void bindPrinting(Desktop& desktop, const std::shared_ptr<PrintFailureNotice>& notice);
