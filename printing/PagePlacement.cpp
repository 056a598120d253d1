#include "printing/PagePlacement.h"

#include <algorithm>

namespace {
constexpr double screenPixelsPerInch = 96.0;
}

double printerDotsPerImagePixel(QSize imagePixels, int printerDotsPerInch, QSizeF printableDots)
{
    const double trueSize = printerDotsPerInch / screenPixelsPerInch;
    if (imagePixels.isEmpty())
        return trueSize;
    const double fitting =
        std::min(printableDots.width() / imagePixels.width(), printableDots.height() / imagePixels.height());
    return std::min(trueSize, fitting);
}
