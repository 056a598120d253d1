/*
 * Runs layOutLabelText over a table of cases, with widths counted in characters, and compares the
 * lines it returns exactly, trailing blanks included. Each Case gives a text, a line width, an
 * optional set of link rectangles and the lines expected. The test turns the rectangles into a
 * LinkCover with 10-pixel lines before laying out. The cases cover breaking before a word that
 * would cross the edge, dropping the blank at a break, runs of blanks that end a line or spill
 * onto the next, cut words, indents, empty text, and link rectangles that keep a run of blanks on
 * its line.
 */
#include "framework/LabelLayout.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Every character 1 pixel wide except "W", which is 3: lets each case count in characters.
class FakeMetrics : public TextMetrics {
public:
    // Only "W" differs, so "WW a" at width 6 tests real metrics: "WW" already takes 6 pixels, the
    // blank would make 7, and "a" starts the next line.
    int advance(QChar c) const override { return c == QLatin1Char('W') ? 3 : 1; }
};

// One row of the table. The link rectangles default to none, so most cases list only four fields.
struct Case {
    const char* what;
    const char* text;
    int width;
    // Expected lines, compared as whole strings, so a blank too many or too few at a line's end
    // fails.
    QStringList lines;
    // In pixels from the text's top left: y 0 lies on the first line and y 10 on the second, so
    // QRect(4, 0, 5, 10) covers columns 4 to 8 of line one.
    std::vector<QRect> links = {}; // link labels over the text, lines 10 pixels high
};

// gtest calls this to print a failing parameter, so the failure shows the case's description
// rather than its bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.what;
}

class LabelLayoutTest : public ::testing::TestWithParam<Case> {};

TEST_P(LabelLayoutTest, BreaksAsTheBlankRulesSay)
{
    const Case& c = GetParam();
    // The 10 here must match the line height the rectangles in the cases were written for.
    const LinkCover cover{10, c.links};
    EXPECT_EQ(layOutLabelText(QString::fromUtf8(c.text), c.width, FakeMetrics(), cover), c.lines) << c.what;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelLayoutTest,
    ::testing::Values(
        Case{"fits on one line", "ab cd", 10, {"ab cd"}},
        Case{"a word that would cross the edge starts the next line", "abc def", 6, {"abc ", "def"}},
        Case{"the blank at the break is dropped", "abcdef ghi", 6, {"abcdef", "ghi"}},
        Case{"a line filler reaches the end of its line and its rest starts the next", "ab" "        " "cd", 6,
             {"ab    ", "   cd"}},
        Case{"a run longer than a line leaves an empty line", "a" "              " "b", 4,
             {"a   ", "    ", "    ", "b"}},
        Case{"leading blanks indent the first line", "   abc", 10, {"   abc"}},
        Case{"a word wider than the line is cut", "abcdefgh", 3, {"abc", "def", "gh"}},
        Case{"widths come from the metrics", "WW a", 6, {"WW", "a"}},
        Case{"a narrow label puts each letter on its own line", "  V     O     R", 5, {"  V  ", "  O  ", "  R"}},
        Case{"empty text is one empty line", "", 5, {""}},
        Case{"a line filler that fits ends its line all the same", "ab" "       " "cd", 20, {"ab       ", "cd"}},
        Case{"each filler ends its own line", "a" "       " "b" "         " "c", 30,
             {"a       ", "b         ", "c"}},
        Case{"a filler after a wrapped word ends the second line", "abcdefgh ij" "       " "k", 10,
             {"abcdefgh ", "ij       ", "k"}},
        Case{"spacing of five blanks keeps the words on the line", "ab" "     " "cd", 20, {"ab     cd"}},
        Case{"a long indent is no filler", "        " "ab cd", 20, {"        ab cd"}},
        Case{"a trailing filler adds no line", "ab" "        ", 20, {"ab        "}},
        Case{"a link gap keeps the text on its line", "ab" "          " "cd", 20, {"ab          cd"},
             {QRect(4, 0, 5, 10)}},
        Case{"a link label on the next line leaves the run a filler", "ab" "          " "cd", 20,
             {"ab          ", "cd"}, {QRect(4, 10, 5, 10)}},
        Case{"a link label beside the run leaves it a filler", "ab" "          " "cd", 20,
             {"ab          ", "cd"}, {QRect(12, 0, 5, 10)}},
        Case{"a link gap is found on the line the earlier fillers left it on",
             "a" "       " "b" "          " "c", 20, {"a       ", "b          c"}, {QRect(3, 10, 4, 10)}}),
    [](const auto& instance) { return "case" + std::to_string(instance.index); });
// clang-format on

} // namespace
