/*
 * Tests displayNumber, which turns a double into two texts. The raw text has up to 15 significant
 * digits and switches to an E exponent for very large and very small magnitudes. The shown text
 * has two decimals, rounded half away from zero from the raw text, and is never in exponent form.
 * The separator argument replaces the decimal point in both texts. twoDecimalText makes the shown
 * text from a given raw text. Infinities and NaN give outOfRangeText() as both texts.
 */
#include "QStringPrinting.h"
#include "sheets/NumberDisplay.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Decimal separators passed to displayNumber and twoDecimalText.
const QString point = QStringLiteral(".");
const QString comma = QStringLiteral(",");

// A value with its expected raw text and shown text.
struct Display {
    double value;
    const char* raw;
    const char* shown;
};

TEST(NumberDisplay, RawTextThenTwoDecimals)
{
    // Rounding works on the 15-digit raw text, not on the double. The double nearest 0.495 is
    // slightly below it, yet its raw text "0.495" rounds to "0.50". 237.30499999999952 gives the
    // raw text "237.305" and is shown as "237.31", while 237.3049999999995 gives
    // "237.304999999999" and is shown as "237.30".
    const Display cases[] = {
        {15.4, "15.4", "15.40"},
        {22.5, "22.5", "22.50"},
        {0.88, "0.88", "0.88"},
        {411.83, "411.83", "411.83"},
        {20, "20", "20.00"},
        {0, "0", "0.00"},
        {0.5, "0.5", "0.50"},
        // Halves go away from zero, on the decimal text.
        {1.125, "1.125", "1.13"},
        {9.625, "9.625", "9.63"},
        {0.495, "0.495", "0.50"}, // held as 0.49499999999999999555...
        {-0.176, "-0.176", "-0.18"},
        {-1.125, "-1.125", "-1.13"},
        {0.005, "0.005", "0.01"},
        {0.0049, "0.0049", "0.00"},
        {99.995, "99.995", "100.00"},
        {-9.999, "-9.999", "-10.00"},
        // 15 significant digits.
        {0.1 + 0.2, "0.3", "0.30"},
        {1.0 / 3, "0.333333333333333", "0.33"},
        {2.0 / 3, "0.666666666666667", "0.67"},
        {123456.789012345678, "123456.789012346", "123456.79"},
        {237.30499999999952, "237.305", "237.31"},
        {237.3049999999995, "237.304999999999", "237.30"},
        // Exponent forms keep the 15 digits; the shown text never has one.
        {1e15, "1E+15", "1000000000000000.00"},
        {123456789012345678.0, "1.23456789012346E+17", "123456789012346000.00"},
        {-2.5e16, "-2.5E+16", "-25000000000000000.00"},
        {999999999999999.4, "999999999999999", "999999999999999.00"},
        {999999999999999.9, "1E+15", "1000000000000000.00"},
        {0.0001, "0.0001", "0.00"},
        {0.00001, "1E-05", "0.00"},
        {0.000051, "5.1E-05", "0.00"},
        {1e-300, "1E-300", "0.00"},
        // No sign on a zero, nor on what rounds to 0.00.
        {-0.0, "0", "0.00"},
        {-0.004, "-0.004", "0.00"},
        {-0.00001, "-1E-05", "0.00"},
        {-0.0088, "-0.0088", "-0.01"},
    };
    // Streaming the value labels any failure with the number being formatted.
    for (const Display& c : cases) {
        const DisplayedNumber texts = displayNumber(c.value, point);
        EXPECT_EQ(texts.raw, QString::fromLatin1(c.raw)) << c.value;
        EXPECT_EQ(texts.shown, QString::fromLatin1(c.shown)) << c.value;
    }
}

TEST(NumberDisplay, LargestDoubleShowsAllItsDigits)
{
    // The largest double keeps 15 digits in its raw text. Its shown text writes those 15 digits
    // followed by 294 zeros: exponent 308 means 309 digits before the point, and 309 - 15 = 294.
    const DisplayedNumber texts = displayNumber(std::numeric_limits<double>::max(), point);
    EXPECT_EQ(texts.raw, "1.79769313486232E+308");
    EXPECT_EQ(texts.shown, QStringLiteral("179769313486232") + QString(294, u'0') + QStringLiteral(".00"));
}

TEST(NumberDisplay, RegionalSeparatorInBothTexts)
{
    // The comma also replaces the point inside an exponent form's digits, as in "1,5E-05".
    const Display cases[] = {
        {15.4, "15,4", "15,40"},
        {1.125, "1,125", "1,13"},
        {-0.176, "-0,176", "-0,18"},
        {20, "20", "20,00"},
        {1e15, "1E+15", "1000000000000000,00"},
        {1.5e-5, "1,5E-05", "0,00"},
    };
    for (const Display& c : cases) {
        const DisplayedNumber texts = displayNumber(c.value, comma);
        EXPECT_EQ(texts.raw, QString::fromLatin1(c.raw)) << c.value;
        EXPECT_EQ(texts.shown, QString::fromLatin1(c.shown)) << c.value;
    }
}

// The shown text is made from the raw text as written, with its separator.
TEST(NumberDisplay, TwoDecimalsFromTheRawText)
{
    // twoDecimalText reads the separator it is given and also reads exponent forms. "1,5E-02" is
    // 0,015, and half away from zero gives "0,02".
    EXPECT_EQ(twoDecimalText(QStringLiteral("0,495"), comma), "0,50");
    EXPECT_EQ(twoDecimalText(QStringLiteral("1,5E-02"), comma), "0,02");
    EXPECT_EQ(twoDecimalText(QStringLiteral("9.995"), point), "10.00");
    EXPECT_EQ(twoDecimalText(QStringLiteral("-0.005"), point), "-0.01");
}

TEST(NumberDisplay, BeyondTheRangeShowsOneClearText)
{
    const double infinity = std::numeric_limits<double>::infinity();
    // Infinity of either sign and NaN produce no digits, only the out-of-range text in both
    // fields.
    for (double value : {infinity, -infinity, std::nan("")}) {
        const DisplayedNumber texts = displayNumber(value, comma);
        EXPECT_EQ(texts.raw, outOfRangeText());
        EXPECT_EQ(texts.shown, outOfRangeText());
    }
    EXPECT_EQ(outOfRangeText(), "Hors limite");
}

} // namespace
