#pragma once

#include <QStringView>

// Reads the number that begins a typed text, the way every box of the
// quantity sheets is read:
//  - spaces, tabs and line feeds are ignored wherever they stand ("1 250" is 1250);
//  - an optional "+" or "-", digits with at most one "." (whatever the regional
//    settings: "12,5" is 12), then an optional exponent "E"/"e" with its own
//    sign and digits;
//  - reading stops at the first character that cannot continue the number;
//  - a text that does not begin with a number is 0.
// It never fails. A number too large for a double reads as an infinity of its
// sign (the sheet then shows its out-of-range text), one too small reads as 0.
double readNumber(QStringView text);
