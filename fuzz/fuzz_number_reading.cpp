// Any text typed into a sheet's box reads as a number: never a failure, never
// an undefined value; a number beyond a double reads as an infinity of its sign.
#include "sheets/NumberReading.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const double value = readNumber(text);
    if (std::isnan(value))
        std::abort();
    // A minus sign before a number only changes its sign.
    if (!text.isEmpty() && text.front().isDigit()) {
        const double negated = readNumber(QStringLiteral("-") + text);
        if (negated != -value)
            std::abort();
    }
    return 0;
}
