// Any text typed into a sheet's box reads as the number a second, plain
// reading of the same rules finds, to the last bit: blanks, tabs and line
// feeds ignored anywhere, an optional sign, digits with at most one ".", an
// optional exponent, reading stopped at the first character that cannot go
// on, and no other prefix ("&H10" is no number). The plain reading writes the
// number it found in one canonical form and leaves the conversion, digits and
// exponent exactly as typed, to the C library's correctly rounded strtod.
#include "sheets/NumberReading.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

double plainReading(const QString& typed)
{
    QString s;
    for (QChar c : typed)
        if (c != u' ' && c != u'\t' && c != u'\n')
            s += c;
    std::string number;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        number += char(s[i++].unicode());
    bool anyDigit = false;
    for (; i < s.size() && isDigit(s[i]); ++i, anyDigit = true)
        number += char(s[i].unicode());
    if (i < s.size() && s[i] == u'.') {
        number += '.';
        for (++i; i < s.size() && isDigit(s[i]); ++i, anyDigit = true)
            number += char(s[i].unicode());
    }
    if (!anyDigit)
        return 0.0;
    // An exponent only counts with its digits.
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        std::string exponent = "e";
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            exponent += char(s[j++].unicode());
        const qsizetype firstDigit = j;
        for (; j < s.size() && isDigit(s[j]); ++j)
            exponent += char(s[j].unicode());
        if (j > firstDigit)
            number += exponent;
    }
    return std::strtod(number.c_str(), nullptr);
}

bool sameDouble(double a, double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const double value = readNumber(text);
    const double expected = plainReading(text);
    if (!sameDouble(value, expected)) {
        std::fprintf(stderr, "\"%s\" reads %.17g, not %.17g\n", qPrintable(text), value, expected);
        std::abort();
    }
    return 0;
}
