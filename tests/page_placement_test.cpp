#include "printing/PagePlacement.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct Placement {
    const char* what;
    QSize image;      // window pixels, 96 to the inch
    int dpi;          // printer dots per inch
    QSizeF printable; // printer dots
    double expected;  // printer dots per window pixel
};

void PrintTo(const Placement& p, std::ostream* out)
{
    *out << p.what;
}

class PagePlacementTest : public ::testing::TestWithParam<Placement> {};

TEST_P(PagePlacementTest, TrueSizeWhereItFitsElseAsLargeAsFits)
{
    const Placement& p = GetParam();
    EXPECT_DOUBLE_EQ(printerDotsPerImagePixel(p.image, p.dpi, p.printable), p.expected) << p.what;
}

// The largest copy, 11325 x 7770 twips, is 755 x 518 pixels: 7.86 x 5.40 inches.
INSTANTIATE_TEST_SUITE_P(
    Cases, PagePlacementTest,
    ::testing::Values(Placement{"A4 portrait at 1200 dpi", {755, 518}, 1200, {9588, 13692}, 12.5},
                      Placement{"A4 portrait at 300 dpi", {755, 518}, 300, {2397, 3423}, 3.125},
                      Placement{"exactly as wide as the page", {755, 518}, 96, {755, 1000}, 1.0},
                      Placement{"too wide: narrowed to the width", {755, 518}, 96, {604, 1000}, 0.8},
                      Placement{"too tall: lowered to the height", {755, 518}, 96, {1000, 259}, 0.5},
                      Placement{"too wide and too tall: the tighter fit", {800, 400}, 96, {400, 100}, 0.25}));

} // namespace
