/*
 * Chooses the print scale: printer dots per image pixel at true size, lowered to the largest scale
 * that fits the printable area.
 */
#include "printing/PagePlacement.h"

#include "framework/Twips.h"

#include <algorithm>

double printerDotsPerImagePixel(QSize imagePixels, int printerDotsPerInch, QSizeF printableDots)
{
    const double trueSize = printerDotsPerInch / double(twips::pixelsPerInch);
    // An empty image has nothing to fit, and this guards the divisions below.
    if (imagePixels.isEmpty())
        return trueSize;
    const double fitting =
        std::min(printableDots.width() / imagePixels.width(), printableDots.height() / imagePixels.height());
    return std::min(trueSize, fitting);
}
