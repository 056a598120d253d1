// The step texts of the guides do their own line breaking with runs of blanks,
// measured in the screen face they are shown in: a run of seven or more blanks
// ends its line, and the run under a link label keeps room for the blue words.
// These tests lay out every step label in that face and check both.

#include "TextInk.h"
#include "framework/FontBook.h"
#include "framework/LayoutCatalogue.h"
#include "framework/WindowGeometry.h"
#include "framework/WindowRenderer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace {

struct StepLabel {
    const char* window;
    const char* label;     // with its index if it is a member of a control array
    int lines;             // lines it shows
    const char* linkLabel; // the link label over its gap, or nullptr
};

// clang-format off
const StepLabel stepLabels[] = {
    {"Form20", "Label1", 1, "Label10"}, {"Form20", "Label2", 1, "Label11"}, {"Form20", "Label3", 3, "Label12"},
    {"Form20", "Label4", 3, "Label13"}, {"Form20", "Label5", 3, "Label14"}, {"Form20", "Label6", 1, "Label15"},
    {"Form20", "Label8", 2, nullptr},   {"Form20", "Label9", 2, nullptr},   {"Form20", "Label7", 2, nullptr},
    // Slab on fill.
    {"Form4", "Label2", 1, "Label10"},  {"Form4", "Label3", 1, "Label11"},  {"Form4", "Label4", 3, "Label12"},
    {"Form4", "Label5", 3, "Label13"},  {"Form4", "Label6", 3, "Label14"},  {"Form4", "Label7", 1, "Label15"},
    {"Form4", "Label8", 2, nullptr},    {"Form4", "Label9", 2, nullptr},    {"Form4", "Label16", 1, nullptr},
    // Mortar screed.
    {"Form39", "Label4(0)", 6, nullptr}, {"Form39", "Label3", 1, nullptr},    {"Form39", "Label6(1)", 3, "Label2"},
    {"Form39", "Label5", 3, "Label1"},   {"Form39", "Label8(0)", 1, "Label7"}, {"Form39", "Label9(1)", 1, nullptr},
    {"Form39", "Label9(0)", 2, nullptr}, {"Form39", "Label10", 2, nullptr},
    // Pavers: the last three steps are a number label beside a link label.
    {"Form48", "Label1", 1, "Label10"}, {"Form48", "Label2", 2, "Label3"},  {"Form48", "Label4", 1, "Label5"},
    {"Form48", "Label6", 2, "Label7"},  {"Form48", "Label8", 1, nullptr},   {"Form48", "Label11", 1, nullptr},
    {"Form48", "Label13", 1, nullptr},
    // Tips: the link gaps lie on the second line of their paragraphs.
    {"Form3", "Label1", 4, nullptr},    {"Form3", "Label2", 2, "Label6"},   {"Form3", "Label3", 3, nullptr},
    {"Form3", "Label4", 6, nullptr},    {"Form21", "Label2", 2, "Label6"},  {"Form21", "Label3", 3, nullptr},
    {"Form21", "Label4", 6, nullptr},   {"Form8", "Label3", 3, nullptr},    {"Form8", "Label4", 6, nullptr},
    {"Form8", "Label9(0)", 2, nullptr}, {"Form8", "Label1", 4, nullptr},
};
// clang-format on

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ');
}

// The lines up to the last one that shows a character: a trailing run of
// blanks may spill onto a line of its own, which shows nothing.
QStringList shownLines(QStringList lines)
{
    while (lines.size() > 1 && lines.back().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

// Where each line begins in the text. Lines follow one another in the text,
// except for the one blank dropped where a line ends inside a run of blanks.
std::vector<int> lineStarts(const QString& text, const QStringList& lines)
{
    std::vector<int> starts;
    int at = 0;
    for (const QString& line : lines) {
        if (!QStringView(text).mid(at).startsWith(line) && at < text.size() && isBlank(text[at]))
            ++at;
        starts.push_back(at);
        at += int(line.size());
    }
    return starts;
}

// Length of the run of blanks that a line break at `offset` falls into (0 if none).
int blankRunAt(const QString& text, int offset)
{
    int begin = offset;
    while (begin > 0 && isBlank(text[begin - 1]))
        --begin;
    int end = offset;
    while (end < text.size() && isBlank(text[end]))
        ++end;
    return end - begin;
}

// A run of blanks on one line of a label, in characters and in pixels from the line's start.
struct BlankRun {
    int firstChar, endChar;
    int left, right; // pixels [left, right)
};

// The run of blanks on `line` whose pixels hold the columns [first, last].
std::optional<BlankRun> blankRunHolding(const QString& line, const Face& face, int first, int last)
{
    int x = 0;
    for (int i = 0; i < line.size();) {
        if (!isBlank(line[i])) {
            x += face.advance(line[i++]);
            continue;
        }
        BlankRun run{i, i, x, x};
        while (run.endChar < line.size() && isBlank(line[run.endChar]))
            run.right += face.advance(line[run.endChar++]);
        if (run.left <= first && last < run.right)
            return run;
        i = run.endChar;
        x = run.right;
    }
    return std::nullopt;
}

class GuideTextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fonts.hasBitmapStrikes()) << "the MS Sans Serif strikes (fonts-wine) are missing";
    }

    void checkLineBreaks(const StepLabel& row);
    void checkLinkInItsGap(const StepLabel& row);

    // The lines a label shows, broken around the link labels over it.
    QStringList linesOf(const WindowGeometry& geometry, const WindowGeometry::Node* label) const
    {
        const int index = int(label - geometry.nodes().data());
        return renderer.layOutLabel(geometry, index, label->control->caption).lines;
    }

    LayoutCatalogue layouts;
    FontBook fonts;
    PictureBook pictures;
    WindowRenderer renderer{pictures, fonts};
};

TEST_F(GuideTextLayoutTest, EachStepEndsItsLinesOnlyAtItsLineFillers)
{
    for (const StepLabel& row : stepLabels) {
        SCOPED_TRACE(std::string(row.window) + " " + row.label);
        checkLineBreaks(row);
    }
}

TEST_F(GuideTextLayoutTest, EachLinkWordLiesInsideItsGapWithTheTextGoingOnToItsRight)
{
    for (const StepLabel& row : stepLabels)
        if (row.linkLabel) {
            SCOPED_TRACE(std::string(row.window) + " " + row.linkLabel + " over " + row.label);
            checkLinkInItsGap(row);
        }
}

// The notes in larger type hold no runs of blanks: they wrap at their width alone.
TEST_F(GuideTextLayoutTest, TheNotesWrapIntoTheirLines)
{
    const struct {
        const char* window;
        const char* label;
        int lines;
    } notes[] = {
        {"Form48", "Label15", 2}, // the red paver note above the steps
        {"Form32", "Label1", 1},  // "Voir terrasse coulée en pleine terre"
    };
    for (const auto& note : notes) {
        SCOPED_TRACE(std::string(note.window) + " " + note.label);
        const WindowSpec spec = layouts.layout(QString::fromLatin1(note.window));
        const WindowGeometry geometry(spec);
        const WindowGeometry::Node* label = geometry.node({QString::fromLatin1(note.label), -1});
        ASSERT_TRUE(label);
        const Face& face = fonts.face(label->control->font);
        EXPECT_EQ(layOutLabelText(label->control->caption, label->rect.width(), face).size(), note.lines);
        EXPECT_LE(note.lines * face.height(), label->rect.height()) << "the label is too low for its lines";
    }
}

// Each check is a function of its own, so that a row that fails stops only its own checks.
void GuideTextLayoutTest::checkLineBreaks(const StepLabel& row)
{
    const WindowSpec spec = layouts.layout(QString::fromLatin1(row.window));
    const WindowGeometry geometry(spec);
    const WindowGeometry::Node* step = geometry.node(ControlKey::parse(QString::fromLatin1(row.label)));
    ASSERT_TRUE(step);
    const QString& text = step->control->caption;
    const Face& face = fonts.face(step->control->font);

    const QStringList lines = shownLines(linesOf(geometry, step));
    EXPECT_EQ(lines.size(), row.lines) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_LE(row.lines * face.height(), step->rect.height()) << "the label is too low for its lines";

    const std::vector<int> starts = lineStarts(text, lines);
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_GE(blankRunAt(text, starts[i]), shortestLineFiller)
            << "line " << i + 1 << " starts outside a line filler: \"" << lines[int(i)].toStdString() << "\"";
}

void GuideTextLayoutTest::checkLinkInItsGap(const StepLabel& row)
{
    const WindowSpec spec = layouts.layout(QString::fromLatin1(row.window));
    const WindowGeometry geometry(spec);
    const WindowGeometry::Node* step = geometry.node(ControlKey::parse(QString::fromLatin1(row.label)));
    const WindowGeometry::Node* link = geometry.node({QString::fromLatin1(row.linkLabel), -1});
    ASSERT_TRUE(step && link);

    const Face& stepFace = fonts.face(step->control->font);
    const Face& linkFace = fonts.face(link->control->font);
    const QString& words = link->control->caption;
    EXPECT_EQ(layOutLabelText(words, link->rect.width(), linkFace).size(), 1) << "the link words wrap";

    const int lineTop = link->rect.top() - step->rect.top();
    ASSERT_EQ(lineTop % stepFace.height(), 0) << "the link label is not at the top of a line";
    const int lineIndex = lineTop / stepFace.height();
    const QStringList lines = shownLines(linesOf(geometry, step));
    ASSERT_LT(lineIndex, lines.size());
    const QString& line = lines[lineIndex];

    // Where the link words ink the line, in pixels from the step label's left edge.
    const std::vector<bool> linkInk = inkedColumns(linkFace, words);
    const int first = int(std::find(linkInk.begin(), linkInk.end(), true) - linkInk.begin());
    const int last = int(linkInk.rend() - std::find(linkInk.rbegin(), linkInk.rend(), true)) - 1;
    EXPECT_LT(last, link->rect.width()) << "the link words reach past their own label";
    const int offset = link->rect.left() - step->rect.left();

    const auto gap = blankRunHolding(line, stepFace, offset + first, offset + last);
    ASSERT_TRUE(gap) << "\"" << words.toStdString() << "\" at pixels " << offset + first << " to " << offset + last
                     << " overlaps the words of \"" << line.toStdString() << "\"";
    ASSERT_LT(gap->endChar, line.size()) << "the text after the gap does not go on on the same line";

    // The blue words must read as words of their own: as clear of the
    // black words on either side as one blank leaves between two words.
    // A full stop or a comma that ends the link's sentence stands against
    // the last word, as it would in plain text, but must not touch it.
    const std::vector<bool> stepInk = inkedColumns(stepFace, line);
    const int blank = stepFace.advance(QLatin1Char(' '));
    const QChar after = line[gap->endChar];
    const int clearAfter = after == QLatin1Char('.') || after == QLatin1Char(',') ? 1 : blank;
    EXPECT_GE(clearColumns(stepInk, offset + first - 1, -1), blank) << "the link words touch the text before them";
    EXPECT_GE(clearColumns(stepInk, offset + last + 1, +1), clearAfter) << "the link words touch the text after them";
}

} // namespace
