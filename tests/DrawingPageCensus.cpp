/*
 * Holds a census table per drawing page. Each row names a page and pairs look strings with counts,
 * then ends with two further integers and a flag. A look string is built by look from a colour, a
 * width and a line style. makeUps builds the table once and hands out a reference to it, and
 * drawingPages reads that same table to list the page names in row order. Every look in the table
 * goes through the one formatter, so equal colour, width and style always give the same text.
 */
#include "DrawingPageCensus.h"

namespace drawing_census {

namespace {

// look copies these strings verbatim into its result, so two looks agree on colour only when the
// strings match character for character. They are namespace-scope objects constructed during
// static initialisation. makeUps must therefore not run from another file's static initialiser,
// which could find them not yet constructed.
const QString black = QStringLiteral("&H00000000&");
const QString blue = QStringLiteral("&H00FF0000&");
const QString red = QStringLiteral("&H000000FF&");
const QString magenta = QStringLiteral("&H00FF00FF&");
const QString orange = QStringLiteral("&H000080FF&");
const QString lightOrange = QStringLiteral("&H0080C0FF&");
const QString palePeach = QStringLiteral("&H00C0E0FF&");
const QString darkBlue = QStringLiteral("&H00C00000&");
const QString brown = QStringLiteral("&H000040C0&");
const QString darkGrey = QStringLiteral("&H00808080&");
const QString lightGrey = QStringLiteral("&H00C0C0C0&");
const QString charcoal = QStringLiteral("&H00404040&");

// These are short names for LineStyle::Dot and LineStyle::DashDot as the table writes them. The
// table's single Dash entry, on Form62, spells the enumerator out in full.
const LineStyle dot = LineStyle::Dot;
const LineStyle dashDot = LineStyle::DashDot;

} // namespace

// Formats one look as the colour string, then " width ", then the width in decimal, then the
// style's name. For example, look(blue, 1, dashDot) gives the blue string followed by " width 1
// dashdot". The table's two-argument calls take the default style from the declaration in the
// header. Since all three parts appear in the text, looks that differ in any part give different
// strings.
std::string look(const QString& colour, int width, LineStyle style)
{
    // The array is indexed by the enumerator's integer value. Its four names must therefore stand
    // in the order of LineStyle's enumerators, and any style passed in must convert to an index
    // from 0 to 3.
    static const char* styles[] = {"solid", "dash", "dot", "dashdot"};
    // The chained arg calls fill %1, %2 and %3 in turn. Each later arg also scans text already
    // inserted, which these colour strings leave alone because they hold no %. QLatin1String wraps
    // the plain ASCII name, and toStdString converts the finished text to UTF-8.
    return QStringLiteral("%1 width %2 %3").arg(colour).arg(width).arg(QLatin1String(styles[int(style)])).toStdString();
}

// Builds the table on the first call, through the one-time initialisation of a function-local
// static, and returns the same object on every later call. The reference therefore stays valid for
// the rest of the program, and every caller shares one table rather than a copy. Each row gives a
// page name, a list of look and count pairs, then two integers and a bool, in PageMakeUp's member
// order. A row's pairs are not kept sorted by count; Form26, for instance, lists a 2 before a 3,
// so readers must not assume any order.
const std::vector<PageMakeUp>& makeUps()
{
    // clang-format off
    static const std::vector<PageMakeUp> rows = {
        {"Form22",
         {{look(black, 1), 33}, {look(black, 1, dashDot), 4}, {look(palePeach, 3), 4}, {look(black, 3), 2},
          {look(black, 2), 1}, {look(blue, 1), 1}},
         5, 32, true},
        {"Form23",
         {{look(orange, 1), 45}, {look(black, 1), 24}, {look(magenta, 1), 16}, {look(lightOrange, 1), 4},
          {look(black, 1, dashDot), 2}, {look(black, 2), 1}},
         9, 11, true},
        {"Form46",
         {{look(magenta, 1), 20}, {look(black, 1), 10}, {look(lightOrange, 1), 5}, {look(lightOrange, 1, dot), 3},
          {look(black, 1, dashDot), 3}},
         7, 20, false},
        {"Form24",
         {{look(black, 2), 84}, {look(black, 1), 33}, {look(blue, 1), 24}, {look(black, 3), 5},
          {look(black, 1, dashDot), 4}},
         7, 1, true},
        {"Form31",
         {{look(orange, 1), 37}, {look(black, 2), 27}, {look(magenta, 1), 10}, {look(black, 1), 10},
          {look(lightOrange, 1), 3}, {look(black, 1, dashDot), 2}},
         6, 1, false},
        {"Form9",
         {{look(black, 2), 55}, {look(black, 1), 12}, {look(black, 1, dashDot), 3}, {look(black, 1, dot), 2}},
         10, 26, false},
        {"Form25", {{look(black, 2), 48}, {look(black, 1), 9}, {look(black, 1, dashDot), 2}}, 12, 29, true},
        {"Form35",
         {{look(black, 2), 31}, {look(black, 1), 16}, {look(blue, 2), 4}, {look(red, 1), 4}, {look(blue, 1), 2},
          {look(black, 1, dashDot), 1}},
         13, 0, false},
        {"Form45", {{look(black, 2), 43}, {look(black, 1), 17}, {look(black, 1, dashDot), 3}, {look(red, 1), 1}}, 4, 0,
         false},
        {"Form33",
         {{look(black, 2), 85}, {look(black, 1), 31}, {look(blue, 1), 7}, {look(black, 1, dashDot), 4}, {look(black, 3), 3}},
         5, 1, true},
        {"Form34",
         {{look(black, 2), 27}, {look(orange, 1), 25}, {look(magenta, 1), 18}, {look(black, 1), 13},
          {look(lightOrange, 1), 2}, {look(black, 1, dashDot), 2}},
         9, 2, false},
        {"Form11",
         {{look(black, 1), 15}, {look(black, 2), 15}, {look(black, 1, dot), 12}, {look(lightGrey, 2), 3},
          {look(black, 1, dashDot), 2}, {look(lightGrey, 4), 1}, {look(lightGrey, 1, dot), 1}},
         7, 31, false},
        {"Form41",
         {{look(black, 2), 86}, {look(black, 1), 31}, {look(black, 1, dashDot), 4}, {look(black, 3), 4}, {look(blue, 1), 3},
          {look(blue, 3), 1}, {look(darkBlue, 3), 1}, {look(black, 2, dot), 1}},
         5, 13, false},
        {"Form36",
         {{look(orange, 1), 37}, {look(black, 2), 24}, {look(black, 1), 20}, {look(lightGrey, 2), 10},
          {look(magenta, 1), 10}, {look(darkGrey, 2), 4}, {look(black, 3), 2}, {look(black, 1, dashDot), 2},
          {look(lightOrange, 1), 1}},
         9, 2, false},
        {"Form40",
         {{look(black, 2), 7}, {look(lightGrey, 1, dot), 7}, {look(lightGrey, 2), 5}, {look(black, 1), 5},
          {look(black, 1, dashDot), 4}},
         3, 15, false},
        {"Form13",
         {{look(orange, 1), 37}, {look(black, 1), 19}, {look(magenta, 1), 10}, {look(darkGrey, 2), 4},
          {look(black, 1, dashDot), 2}, {look(lightOrange, 1), 1}, {look(black, 2), 1}},
         6, 1, false},
        {"Form26",
         {{look(black, 2), 85}, {look(brown, 1), 48}, {look(black, 1), 33}, {look(blue, 1), 5}, {look(black, 3), 2},
          {look(black, 1, dashDot), 3}},
         5, 0, true},
        {"Form27",
         {{look(orange, 1), 37}, {look(black, 2), 27}, {look(black, 1), 11}, {look(magenta, 1), 9},
          {look(lightOrange, 1), 5}, {look(black, 1, dashDot), 2}},
         7, 2, true},
        {"Form12",
         {{look(orange, 2), 28}, {look(lightOrange, 2), 27}, {look(black, 1), 14}, {look(black, 1, dashDot), 4}},
         5, 0, false},
        {"Form28",
         {{look(black, 2), 89}, {look(brown, 1), 74}, {look(black, 1), 29}, {look(blue, 2), 4}, {look(black, 3), 2},
          {look(black, 1, dashDot), 3}, {look(blue, 1), 1}},
         5, 12, true},
        {"Form29",
         {{look(orange, 1), 38}, {look(black, 2), 24}, {look(black, 1), 14}, {look(magenta, 1), 10},
          {look(darkGrey, 2), 9}, {look(lightOrange, 1), 3}, {look(black, 1, dashDot), 2}, {look(black, 4), 1}},
         9, 2, true},
        {"Form16",
         {{look(brown, 2), 12}, {look(black, 1), 11}, {look(black, 2), 7}, {look(darkGrey, 1, dot), 7},
          {look(darkGrey, 2), 5}, {look(black, 1, dashDot), 4}},
         6, 0, false},
        {"Form15",
         {{look(black, 1), 24}, {look(orange, 1), 17}, {look(black, 2), 14}, {look(darkGrey, 1), 6}, {look(blue, 2), 4},
          {look(lightOrange, 1), 2}, {look(orange, 3), 1}},
         14, 7, false},
        {"Form30",
         {{look(orange, 1), 18}, {look(black, 1), 17}, {look(darkGrey, 1), 6}, {look(black, 2), 4},
          {look(black, 1, dashDot), 3}, {look(darkGrey, 2), 2}, {look(orange, 3), 1}, {look(lightGrey, 2), 1},
          {look(lightOrange, 1), 1}},
         9, 7, false},
        {"Form14",
         {{look(black, 2), 56}, {look(brown, 1), 41}, {look(darkGrey, 2), 24}, {look(black, 1), 6}, {look(black, 5), 3},
          {look(black, 1, dot), 1}},
         8, 0, false},
        {"Form51",
         {{look(black, 1), 31}, {look(blue, 2), 6}, {look(black, 1, dashDot), 4}, {look(orange, 3), 4},
          {look(black, 3), 2}, {look(black, 2), 1}, {look(blue, 1), 1}},
         5, 30, false},
        {"Form52",
         {{look(orange, 1), 48}, {look(magenta, 1), 15}, {look(black, 1), 10}, {look(lightOrange, 1), 4},
          {look(black, 1, dashDot), 2}, {look(black, 2), 1}},
         5, 11, false},
        {"Form53",
         {{look(magenta, 1), 15}, {look(black, 1), 10}, {look(lightOrange, 1), 5}, {look(lightOrange, 1, dot), 3},
          {look(black, 1, dashDot), 3}},
         6, 24, false},
        {"Form47",
         {{look(black, 1), 31}, {look(blue, 2), 6}, {look(black, 1, dashDot), 4}, {look(orange, 2), 4},
          {look(orange, 3), 3}, {look(black, 3), 2}, {look(blue, 1), 1}, {look(black, 2), 1}},
         5, 30, true},
        {"Form50",
         {{look(orange, 1), 48}, {look(black, 1), 20}, {look(magenta, 1), 20}, {look(lightOrange, 1), 6},
          {look(black, 1, dashDot), 2}, {look(black, 2), 1}},
         8, 11, false},
        {"Form49",
         {{look(magenta, 1), 20}, {look(black, 1), 10}, {look(lightOrange, 1), 8}, {look(lightOrange, 1, dot), 8},
          {look(black, 1, dashDot), 3}},
         7, 32, false},
        {"Form54",
         {{look(black, 1), 66}, {look(blue, 2), 5}, {look(orange, 2), 5}, {look(black, 1, dashDot), 4},
          {look(orange, 3), 3}, {look(black, 3), 2}, {look(blue, 3), 1}, {look(blue, 1), 1}, {look(black, 2), 1}},
         5, 29, false},
        {"Form55",
         {{look(orange, 1), 38}, {look(black, 1), 36}, {look(magenta, 1), 20}, {look(black, 1, dot), 7},
          {look(lightOrange, 1), 5}, {look(lightGrey, 1), 2}, {look(black, 1, dashDot), 2},
          {look(lightOrange, 1, dot), 1}, {look(black, 2), 1}, {look(charcoal, 1, dot), 1}},
         9, 2, false},
        {"Form56",
         {{look(orange, 1), 24}, {look(black, 1, dot), 16}, {look(black, 1), 13}, {look(black, 2), 9}, {look(red, 1), 3},
          {look(lightGrey, 3), 3}, {look(black, 1, dashDot), 2}, {look(lightGrey, 2), 1}, {look(lightGrey, 1), 1},
          {look(lightOrange, 3), 1}, {look(black, 4), 1}},
         6, 1, false},
        {"Form57",
         {{look(black, 1), 64}, {look(black, 1, dashDot), 4}, {look(black, 3), 4}, {look(black, 2), 2},
          {look(black, 4), 2}},
         4, 30, false},
        {"Form58",
         {{look(orange, 1), 38}, {look(black, 1), 37}, {look(magenta, 1), 15}, {look(black, 1, dot), 7},
          {look(lightOrange, 1), 4}, {look(black, 2), 2}, {look(lightGrey, 2), 2}, {look(black, 1, dashDot), 2},
          {look(lightGrey, 1), 2}, {look(lightOrange, 3), 1}, {look(charcoal, 1, dot), 1}, {look(lightOrange, 1, dot), 1}},
         10, 3, false},
        {"Form59",
         {{look(black, 1), 64}, {look(black, 2), 20}, {look(black, 1, dashDot), 4}, {look(black, 3), 4},
          {look(black, 4), 2}},
         4, 30, false},
        {"Form60",
         {{look(orange, 1), 49}, {look(black, 2), 20}, {look(magenta, 1), 18}, {look(black, 1), 12},
          {look(lightOrange, 3), 9}, {look(black, 4), 9}, {look(lightOrange, 1), 2}},
         10, 5, false},
        {"Form61",
         {{look(black, 1), 66}, {look(black, 1, dashDot), 4}, {look(black, 3), 4}, {look(black, 2), 3},
          {look(black, 4), 1}},
         4, 31, false},
        {"Form62",
         {{look(black, 2), 53}, {look(orange, 1), 48}, {look(magenta, 1), 15}, {look(black, 5), 14},
          {look(lightOrange, 3), 9}, {look(black, 1), 7}, {look(black, 3), 2}, {look(lightOrange, 1), 2},
          {look(black, 2, LineStyle::Dash), 1}},
         9, 3, false},
        {"Form63",
         {{look(orange, 1), 48}, {look(black, 5), 44}, {look(black, 2), 22}, {look(magenta, 1), 15},
          {look(lightOrange, 3), 9}, {look(black, 1), 4}, {look(lightOrange, 1), 2}, {look(black, 3), 1}},
         7, 18, false},
    };
    // clang-format on
    return rows;
}

} // namespace drawing_census

// Lists the table's page names in row order, so the i-th name belongs to makeUps()[i]. The list is
// rebuilt on every call, while the table itself is built only once.
QStringList drawingPages()
{
    QStringList pages;
    // The range-for reads the shared table through its reference without copying rows, and
    // fromLatin1 turns each page name's char pointer into a QString.
    for (const drawing_census::PageMakeUp& m : drawing_census::makeUps())
        pages << QString::fromLatin1(m.page);
    return pages;
}
