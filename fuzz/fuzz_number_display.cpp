// Any double shows as the texts a plain second derivation gives, to the last
// digit: the raw text holds at most 15 significant digits and reads back to
// the value's own text of 15 significant digits; the shown text is that text
// rounded in decimal to two decimals, a half away from zero, with no sign on
// a zero; both use the decimal separator asked for and no other.
#include "sheets/NumberDisplay.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void fail(const char* what, double value, const QString& text, const std::string& expected = {})
{
    std::fprintf(stderr, "%s: %.17g shows as \"%s\"%s%s\n", what, value, qPrintable(text),
                 expected.empty() ? "" : ", not ", expected.c_str());
    std::abort();
}

// The value's text of 15 significant digits: "d.dddddddddddddde<exp>".
std::string fifteenDigits(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", value);
    return text;
}

// That text written out in full and rounded to two decimals, a half away
// from zero: "#0.00" with "." as separator.
std::string twoDecimals(const std::string& fifteen)
{
    const bool negative = fifteen[0] == '-';
    const size_t lead = negative ? 1 : 0;
    std::string digits = fifteen.substr(lead, 1) + fifteen.substr(lead + 2, 14);
    const int exponent = std::atoi(fifteen.c_str() + fifteen.find('e') + 1);
    // Integer digits before the point: exponent + 1, padded with zeros as needed.
    const int integerCount = exponent + 1;
    std::string integer, fraction;
    if (integerCount <= 0) {
        integer = "0";
        fraction = std::string(size_t(-integerCount), '0') + digits;
    } else if (size_t(integerCount) >= digits.size()) {
        integer = digits + std::string(size_t(integerCount) - digits.size(), '0');
    } else {
        integer = digits.substr(0, size_t(integerCount));
        fraction = digits.substr(size_t(integerCount));
    }
    fraction.resize(std::max<size_t>(fraction.size(), 3), '0');
    std::string kept = integer + fraction.substr(0, 2);
    if (fraction[2] >= '5') { // a half or more: one hundredth more, carried leftwards
        size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9')
            kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    std::string shown = kept.substr(0, kept.size() - 2);
    shown.erase(0, std::min(shown.find_first_not_of('0'), shown.size() - 1)); // one integer digit at least
    shown += "." + kept.substr(kept.size() - 2);
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    return (negative && !zero ? "-" : "") + shown;
}

int significantDigits(const QString& raw)
{
    QString mantissa = raw.section(u'E', 0, 0);
    mantissa.remove(u'-').remove(u'.').remove(u',');
    while (mantissa.startsWith(u'0') && mantissa.size() > 1)
        mantissa.remove(0, 1);
    while (mantissa.endsWith(u'0') && mantissa.size() > 1)
        mantissa.chop(1);
    return int(mantissa.size());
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
    if (!rawForm.match(shown.raw).hasMatch() || shown.raw.contains(other))
        fail("raw text form", value, shown.raw);
    if (significantDigits(shown.raw) > 15)
        fail("more than 15 significant digits", value, shown.raw);

    const std::string fifteen = fifteenDigits(value);
    QString raw = shown.raw;
    raw.replace(separator, QStringLiteral("."));
    if (std::strtod(raw.toLatin1().constData(), nullptr) != std::strtod(fifteen.c_str(), nullptr))
        fail("raw text does not read back", value, shown.raw, fifteen);

    QString expected = QString::fromStdString(twoDecimals(fifteen));
    expected.replace(QStringLiteral("."), separator);
    if (shown.shown != expected)
        fail("two-decimal text", value, shown.shown, expected.toStdString());
    return 0;
}
