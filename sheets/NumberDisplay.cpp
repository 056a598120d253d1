#include "sheets/NumberDisplay.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int significantDigits = 15;
// Powers of ten of the leading digit that are written without an exponent.
constexpr int plainFrom = -4;
constexpr int plainUpTo = significantDigits - 1;

// A decimal number as digits: value = 0.d1d2d3... x 10^pointAt, sign apart.
struct Decimal {
    bool negative = false;
    std::string digits; // no leading zero unless the number is 0
    int pointAt = 0;    // how many of `digits` stand before the decimal point
};

// The value rounded to 15 significant digits, trailing zeros dropped.
Decimal roundedToSignificantDigits(double value)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significantDigits - 1);
    const std::string text(buffer, result.ptr); // "-d.dddddddddddddde+XX"
    Decimal d;
    size_t i = 0;
    d.negative = text[i] == '-';
    if (d.negative)
        ++i;
    const size_t e = text.find('e');
    for (; i < e; ++i)
        if (text[i] != '.')
            d.digits.push_back(text[i]);
    d.pointAt = std::atoi(text.c_str() + e + 1) + 1;
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits == "0")
        d = Decimal{false, "0", 1};
    return d;
}

std::string exponentForm(const Decimal& d)
{
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1)
        text += "." + d.digits.substr(1);
    const int exponent = d.pointAt - 1;
    std::string power = std::to_string(std::abs(exponent));
    if (power.size() < 2)
        power.insert(0, "0");
    return text + (exponent < 0 ? "E-" : "E+") + power;
}

std::string plainForm(const Decimal& d)
{
    if (d.pointAt <= 0)
        return "0." + std::string(size_t(-d.pointAt), '0') + d.digits;
    if (size_t(d.pointAt) >= d.digits.size())
        return d.digits + std::string(size_t(d.pointAt) - d.digits.size(), '0');
    return d.digits.substr(0, size_t(d.pointAt)) + "." + d.digits.substr(size_t(d.pointAt));
}

// Reads back a raw text: "-", digits with "." as point, optional "E±n".
Decimal parseRaw(const std::string& text)
{
    Decimal d;
    size_t i = 0;
    d.negative = i < text.size() && text[i] == '-';
    if (d.negative)
        ++i;
    int integerDigits = 0;
    bool pointSeen = false;
    for (; i < text.size() && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            pointSeen = true;
            continue;
        }
        d.digits.push_back(text[i]);
        if (!pointSeen)
            ++integerDigits;
    }
    const int exponent = i < text.size() ? std::atoi(text.c_str() + i + 1) : 0;
    d.pointAt = integerDigits + exponent;
    return d;
}

// Adds one unit in the last place of a string of decimal digits.
void incrementDigits(std::string& digits)
{
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(0, "1");
}

std::string twoDecimals(const Decimal& d)
{
    // Digit at the power of ten p, 0 outside the written digits.
    auto digitAt = [&d](long p) -> char {
        const long index = long(d.pointAt) - 1 - p;
        return index >= 0 && index < long(d.digits.size()) ? d.digits[size_t(index)] : '0';
    };
    std::string kept; // every digit from the highest integer digit down to hundredths
    for (long p = std::max(long(d.pointAt) - 1, 0L); p >= -2; --p)
        kept.push_back(digitAt(p));
    if (digitAt(-3) >= '5') // a half or more goes away from zero
        incrementDigits(kept);
    const size_t firstNonZero = kept.find_first_not_of('0');
    const std::string integer = kept.substr(0, kept.size() - 2);
    const size_t integerStart = std::min(integer.find_first_not_of('0'), integer.size() - 1);
    const bool showsSign = d.negative && firstNonZero != std::string::npos;
    return (showsSign ? "-" : "") + integer.substr(integerStart) + "." + kept.substr(kept.size() - 2);
}

QString withSeparator(const std::string& text, const QString& decimalSeparator)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size())).replace(u'.', decimalSeparator);
}

} // namespace

QString outOfRangeText()
{
    return QStringLiteral("Hors limite");
}

QString rawNumberText(double value, const QString& decimalSeparator)
{
    if (!std::isfinite(value))
        return outOfRangeText();
    const Decimal d = roundedToSignificantDigits(value);
    const int lead = d.pointAt - 1;
    const std::string magnitude = lead >= plainFrom && lead <= plainUpTo ? plainForm(d) : exponentForm(d);
    return withSeparator((d.negative ? "-" : "") + magnitude, decimalSeparator);
}

QString twoDecimalText(const QString& rawText, const QString& decimalSeparator)
{
    if (rawText == outOfRangeText())
        return rawText;
    QString plain = rawText;
    plain.replace(decimalSeparator, QStringLiteral("."));
    return withSeparator(twoDecimals(parseRaw(plain.toStdString())), decimalSeparator);
}

DisplayedNumber displayNumber(double value, const QString& decimalSeparator)
{
    const QString raw = rawNumberText(value, decimalSeparator);
    return {raw, twoDecimalText(raw, decimalSeparator)};
}

QString systemDecimalSeparator()
{
    return QLocale::system().decimalPoint();
}
