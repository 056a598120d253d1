#pragma once

#include <QSize>
#include <QSizeF>

// How large a window's image is printed: at its true size, where 96 of its
// pixels (1440 twips) make an inch on paper, when it fits the printable area;
// otherwise as large as fits, keeping its proportions.
// Returns how many printer dots one pixel of the image takes.
double printerDotsPerImagePixel(QSize imagePixels, int printerDotsPerInch, QSizeF printableDots);
