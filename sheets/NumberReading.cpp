#include "sheets/NumberReading.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isIgnoredBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The text without its blanks: they may stand anywhere, even inside the digits.
std::u16string withoutBlanks(QStringView text)
{
    std::u16string kept;
    kept.reserve(size_t(text.size()));
    for (QChar c : text)
        if (!isIgnoredBlank(c))
            kept.push_back(c.unicode());
    return kept;
}

// The parts of the number at the start of a text, as decimal digits.
struct DecimalNumber {
    bool negative = false;
    std::string digits;     // integer digits then fraction digits, leading zeros included
    long long pointAt = 0;  // how many of `digits` stand before the decimal point
    long long exponent = 0; // saturated: far beyond any double either way
    bool found = false;     // at least one digit before the exponent
};

long long saturatingAppend(long long value, int digit)
{
    constexpr long long limit = 1'000'000'000'000LL;
    return value >= limit ? limit : value * 10 + digit;
}

DecimalNumber scan(const std::u16string& s)
{
    DecimalNumber n;
    size_t i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        n.negative = (s[i++] == u'-');
    for (; i < s.size() && isDigit(s[i]); ++i)
        n.digits.push_back(char(s[i]));
    n.pointAt = (long long)n.digits.size();
    if (i < s.size() && s[i] == u'.')
        for (++i; i < s.size() && isDigit(s[i]); ++i)
            n.digits.push_back(char(s[i]));
    n.found = !n.digits.empty();
    if (!n.found || i >= s.size() || (s[i] != u'e' && s[i] != u'E'))
        return n;
    // An exponent counts only when digits follow it: "2E" and "2E+" read 2.
    size_t j = i + 1;
    bool negativeExponent = false;
    if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
        negativeExponent = (s[j++] == u'-');
    long long exponent = 0;
    const size_t firstExponentDigit = j;
    for (; j < s.size() && isDigit(s[j]); ++j)
        exponent = saturatingAppend(exponent, s[j] - u'0');
    if (j > firstExponentDigit)
        n.exponent = negativeExponent ? -exponent : exponent;
    return n;
}

// Hands the significant digits to the standard correctly-rounded conversion,
// written in one plain form that it always accepts ("d.ddde<exp>"), and
// settles values beyond the range of a double itself.
double toDouble(const DecimalNumber& n)
{
    const size_t first = n.digits.find_first_not_of('0');
    const double signedZero = n.negative ? -0.0 : 0.0;
    if (first == std::string::npos)
        return signedZero;
    const double signedInfinity =
        n.negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    // Power of ten of the leading significant digit.
    const long long lead = n.pointAt - (long long)first - 1 + n.exponent;
    if (lead > 400)
        return signedInfinity;
    if (lead < -400)
        return signedZero;

    std::string plain;
    if (n.negative)
        plain.push_back('-');
    plain.push_back(n.digits[first]);
    plain.push_back('.');
    plain.append(n.digits, first + 1, std::string::npos);
    plain.push_back('e');
    plain.append(std::to_string(lead));

    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range)
        return lead > 0 ? signedInfinity : signedZero;
    return value;
}

} // namespace

double readNumber(QStringView text)
{
    const DecimalNumber n = scan(withoutBlanks(text));
    return n.found ? toDouble(n) : 0.0;
}
