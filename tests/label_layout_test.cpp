#include "app/framework/LabelLayout.h"

#include <gtest/gtest.h>

namespace {

// Every character 1 pixel wide except "W", which is 3: lets each case count in characters.
class FakeMetrics : public TextMetrics {
public:
    int advance(QChar c) const override { return c == QLatin1Char('W') ? 3 : 1; }
};

struct Case {
    const char* what;
    const char* text;
    int width;
    QStringList lines;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.what;
}

class LabelLayoutTest : public ::testing::TestWithParam<Case> {};

TEST_P(LabelLayoutTest, BreaksAsTheBlankRulesSay)
{
    const Case& c = GetParam();
    EXPECT_EQ(layOutLabelText(QString::fromUtf8(c.text), c.width, FakeMetrics()), c.lines) << c.what;
}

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
        Case{"empty text is one empty line", "", 5, {""}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

} // namespace
