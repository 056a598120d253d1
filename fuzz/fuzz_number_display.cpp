// Any double shows as a raw text that reads back to the value rounded to 15
// significant digits, and as a two-decimal text within half a hundredth of
// it, both with the decimal separator asked for and no other.
#include "sheets/NumberDisplay.h"
#include "sheets/NumberReading.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void fail(const char* what, double value, const QString& text)
{
    std::fprintf(stderr, "%s: %.17g shows as \"%s\"\n", what, value, qPrintable(text));
    std::abort();
}

// The value rounded to 15 significant digits, as the nearest double.
double roundedTo15Digits(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", value);
    return std::strtod(text, nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(double) + 1)
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const QString separator = (data[sizeof value] & 1) ? QStringLiteral(",") : QStringLiteral(".");
    const QString other = separator == QStringLiteral(",") ? QStringLiteral(".") : QStringLiteral(",");

    const DisplayedNumber shown = displayNumber(value, separator);
    if (!std::isfinite(value)) {
        if (shown.raw != outOfRangeText() || shown.shown != outOfRangeText())
            fail("out of range", value, shown.raw);
        return 0;
    }
    static const QRegularExpression rawForm(QStringLiteral("^-?[0-9]+([.,][0-9]+)?(E[+-][0-9]{2,3})?$"));
    static const QRegularExpression twoDecimalForm(QStringLiteral("^-?[0-9]+[.,][0-9]{2}$"));
    if (!rawForm.match(shown.raw).hasMatch() || shown.raw.contains(other))
        fail("raw text form", value, shown.raw);
    if (!twoDecimalForm.match(shown.shown).hasMatch() || shown.shown.contains(other))
        fail("two-decimal form", value, shown.shown);
    if (shown.shown.startsWith(u'-') && shown.shown.mid(1).count(u'0') == shown.shown.size() - 2)
        fail("a zero with a sign", value, shown.shown);

    QString raw = shown.raw;
    raw.replace(separator, QStringLiteral("."));
    const double readBack = readNumber(raw);
    const double rounded = roundedTo15Digits(value);
    if (readBack != rounded)
        fail("raw text does not read back", value, shown.raw);

    QString twoDecimals = shown.shown;
    twoDecimals.replace(separator, QStringLiteral("."));
    const double hundredths = readNumber(twoDecimals);
    if (std::isfinite(rounded) && !(std::fabs(hundredths - rounded) <= 0.005 + std::fabs(rounded) * 1e-15))
        fail("two-decimal text is not the raw value rounded", value, shown.shown);
    return 0;
}
