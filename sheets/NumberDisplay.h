#pragma once

#include <QString>

// How a computed value is shown in a result cell of a quantity sheet: two
// texts, written one after the other into the cell.
//  1. The raw text: the value to 15 significant digits, trailing zeros dropped,
//     the regional decimal separator, an exponent form ("1E+15", "1E-05")
//     outside 0.0001 <= |value| < 10^15.
//  2. The shown text: that raw text with two decimals ("#0.00"), rounded in
//     decimal with halves away from zero (a raw 0.495 shows 0.50), at least
//     one integer digit and no thousands separators.
// A zero shows no sign ("0", "0.00"), nor does a negative value that rounds to
// 0.00: a quantity of "-0.00" would only puzzle the reader.
// A value beyond the range of a double (an infinity, or the undefined result
// of one) shows outOfRangeText() in both texts.
struct DisplayedNumber {
    QString raw;
    QString shown;
};

QString outOfRangeText();

// `decimalSeparator` is the regional one; the program takes it from the system.
QString rawNumberText(double value, const QString& decimalSeparator);
QString twoDecimalText(const QString& rawText, const QString& decimalSeparator);
DisplayedNumber displayNumber(double value, const QString& decimalSeparator);

// The decimal separator of the system's regional settings (LC_ALL, LC_NUMERIC, LANG).
QString systemDecimalSeparator();
