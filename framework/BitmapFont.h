#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

// One size of a Windows bitmap font (a FONT resource of a .fon file): glyphs
// for the code points 32 to 255 of Windows code page 1252.
struct BitmapStrike {
    int points = 0;
    int height = 0; // cell height in pixels
    int ascent = 0;
    int internalLeading = 0;
    int firstChar = 0;
    int defaultChar = 0;
    std::vector<int> widths;    // by code - firstChar
    std::vector<QImage> glyphs; // 1 bit per pixel masks (Format_Mono), by code - firstChar

    int index(QChar c) const; // glyph index for a character, the default glyph if missing
};

// Reads every FONT resource of a .fon (NE executable) file.
std::vector<BitmapStrike> readFonFile(const QByteArray& data);
