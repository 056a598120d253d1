#include "QStringPrinting.h"
#include "sheets/NumberReading.h"

#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

struct Reading {
    const char* text;
    double value;
};

TEST(NumberReading, ReadsTheNumberThatBeginsTheText)
{
    const Reading cases[] = {
        {"20", 20},
        {"12.5", 12.5},
        {"-3", -3},
        {"+7", 7},
        {".5", 0.5},
        {"5.", 5},
        {"-.25", -0.25},
        {"0.1", 0.1},
        {"007", 7},
        // Blanks, tabs and line feeds are ignored anywhere.
        {"1 250", 1250},
        {"  42  ", 42},
        {"\t1\n2", 12},
        {"- 4", -4},
        {"1 e 3", 1000},
        // Exponents.
        {"2E3", 2000},
        {"2e3", 2000},
        {"1.5E-2", 0.015},
        {"1e+2", 100},
        {"2E", 2},
        {"2E+", 2},
        {"2E-x", 2},
        // Reading stops at the first character that cannot continue the number.
        {"12,5", 12},
        {"20 m2", 20},
        {"3.5.1", 3.5},
        {"1-2", 1},
        {"4+", 4},
        {"1e2e3", 100},
        {"7\r", 7},
        // Anything else is 0.
        {"", 0},
        {"abc", 0},
        {"m2 20", 0},
        {"-", 0},
        {"+", 0},
        {".", 0},
        {"-.", 0},
        {"e5", 0},
        {".e5", 0},
        {",5", 0},
        {"&H10", 0},
        {"1D3", 1},
        // Beyond the range of a double: an infinity of the sign, or zero.
        {"1e309", infinity},
        {"-1e309", -infinity},
        {"1e99999999999999999999", infinity},
        {"1e-400", 0},
        {"0.000e999999", 0},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"4.9406564584124654e-324", 4.9406564584124654e-324},
        {"0.00000000000000000000000000000000000001e38", 1},
    };
    for (const Reading& c : cases)
        EXPECT_EQ(readNumber(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
}

// The conversion is the correctly rounded one, also for long inputs.
TEST(NumberReading, RoundsToTheNearestDouble)
{
    EXPECT_EQ(readNumber(u"0.1000000000000000055511151231257827"), 0.1);
    EXPECT_EQ(readNumber(u"88.53173333333288"), 88.53173333333288);
    EXPECT_EQ(readNumber(u"9007199254740993"), 9007199254740992.0); // a tie, to even
    const QString threeHundredNines = QString(309, u'9');
    EXPECT_EQ(readNumber(threeHundredNines), infinity);
    EXPECT_EQ(readNumber(QString(300, u'9')), 1e300);
}

TEST(NumberReading, KeepsTheSignOfZero)
{
    EXPECT_TRUE(std::signbit(readNumber(u"-0")));
    EXPECT_FALSE(std::signbit(readNumber(u"-")));
}

} // namespace
