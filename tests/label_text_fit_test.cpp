// Every label of every window, laid out as the program draws it. The stored
// texts break their lines with runs of blanks measured in the faces they were
// written for; in the faces drawn here no text may lose words, run onto a line
// its label has no room for, or let a link word crowd the words around it.

#include "DesktopFixture.h"
#include "TextInk.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace {

// Labels whose own page shows their text cut off at the bottom edge, each
// with the reason. None so far: every label shows its text whole.
struct CutText {
    const char* window;
    const char* label;
    const char* why;
};

const std::vector<CutText> cutTexts = {};

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ');
}

bool isCut(const QString& window, const ControlKey& label)
{
    return std::any_of(cutTexts.begin(), cutTexts.end(), [&](const CutText& cut) {
        return window == QLatin1String(cut.window) && label.toString() == QLatin1String(cut.label);
    });
}

// A word of a label's text, where the layout put it: its line, and its
// pixels [left, right) from the line's start.
struct PlacedWord {
    QString word;
    int line;
    int left, right;
};

std::vector<PlacedWord> placedWords(const QStringList& lines, const Face& face)
{
    std::vector<PlacedWord> words;
    for (int l = 0; l < lines.size(); ++l) {
        const QString& line = lines[l];
        int x = 0;
        for (int i = 0; i < line.size();) {
            if (isBlank(line[i])) {
                x += face.advance(line[i++]);
                continue;
            }
            PlacedWord w{{}, l, x, x};
            for (; i < line.size() && !isBlank(line[i]); ++i) {
                w.word += line[i];
                w.right += face.advance(line[i]);
            }
            x = w.right;
            words.push_back(w);
        }
    }
    return words;
}

// The runs of blanks between the words of a text: runs[k] follows word k.
std::vector<int> blankRunsBetweenWords(const QString& text)
{
    std::vector<int> runs;
    const QString trimmed = text.trimmed();
    for (int i = 0; i < trimmed.size();) {
        int end = i;
        while (end < trimmed.size() && !isBlank(trimmed[end]))
            ++end;
        int blanks = end;
        while (blanks < trimmed.size() && isBlank(trimmed[blanks]))
            ++blanks;
        if (blanks < trimmed.size())
            runs.push_back(blanks - end);
        i = blanks;
    }
    return runs;
}

// The clear columns that one blank leaves between two words in a face.
int wordGap(const Face& face)
{
    const std::vector<bool> ink = inkedColumns(face, QStringLiteral("n n"));
    int x = 0;
    while (!ink[size_t(x)])
        ++x;
    while (ink[size_t(x)])
        ++x;
    return clearColumns(ink, x, +1);
}

// How far the nearest inked column lies from `x` in the direction `step`, not
// counting `x` itself; unbounded when there is none.
int clearance(const std::vector<bool>& inked, int x, int step)
{
    const int clear = clearColumns(inked, x, step);
    const int edge = step > 0 ? int(inked.size()) - x : x + 1;
    return clear >= edge ? std::numeric_limits<int>::max() : clear;
}

bool isPunctuation(QChar c)
{
    return QStringLiteral(".,;:!?)").contains(c);
}

class EveryLabelTextTest : public DesktopTest {
protected:
    // One label of one window, laid out as it is drawn.
    struct Shown {
        const QString& window;
        const WindowGeometry& geometry;
        int index;
        const WindowRenderer::LabelText& text;

        const ControlSpec& control() const { return *geometry.nodes()[size_t(index)].control; }
        std::string name() const { return (window + QLatin1Char(' ') + control().key.toString()).toStdString(); }
        std::string lines() const { return text.lines.join(QLatin1Char('|')).toStdString(); }
        // How many lines it takes, down to the last that shows a character.
        int usedLines() const
        {
            int used = 1;
            for (int l = 0; l < text.lines.size(); ++l)
                if (!text.lines[l].trimmed().isEmpty())
                    used = l + 1;
            return used;
        }
    };

    void forEachLabel(const std::function<void(const Shown&)>& check)
    {
        const WindowRenderer renderer(desktop.pictures(), desktop.fonts());
        for (const QString& window : desktop.layouts().windows()) {
            const WindowSpec spec = desktop.layouts().layout(window);
            const WindowGeometry geometry(spec);
            for (int i = 0; i < int(geometry.nodes().size()); ++i) {
                const ControlSpec& c = *geometry.nodes()[size_t(i)].control;
                if (c.kind != ControlKind::Label)
                    continue;
                const WindowRenderer::LabelText text = renderer.layOutLabel(geometry, i, c.caption);
                check(Shown{window, geometry, i, text});
            }
        }
    }

    void checkLinkClearOfWords(const Shown& label, int link);
};

TEST_F(EveryLabelTextTest, ALabelOneLineHighShowsOneLine)
{
    forEachLabel([](const Shown& label) {
        if (label.text.area.height() < 2 * label.text.face->height()) {
            EXPECT_EQ(label.usedLines(), 1) << label.name() << ": " << label.lines();
        }
    });
}

TEST_F(EveryLabelTextTest, NoWordFallsBelowTheBottomEdge)
{
    forEachLabel([](const Shown& label) {
        if (isCut(label.window, label.control().key))
            return;
        const int roomFor = std::max(1, label.text.area.height() / label.text.face->height());
        EXPECT_LE(label.usedLines(), roomFor) << label.name() << ": " << label.lines();
    });
}

// A run of seven or more blanks between two words, with no link label over
// it, ends its line: the word after it must begin a line of its own.
TEST_F(EveryLabelTextTest, EveryLineFillerEndsItsLine)
{
    forEachLabel([](const Shown& label) {
        if (label.control().caption.trimmed().isEmpty())
            return;
        const std::vector<PlacedWord> words = placedWords(label.text.lines, *label.text.face);
        const std::vector<int> runs = blankRunsBetweenWords(label.control().caption);
        ASSERT_EQ(words.size(), runs.size() + 1) << label.name() << ": a word is cut: " << label.lines();
        LinkCover cover{label.text.face->height(), {}};
        for (int link : label.geometry.linkLabelsOver(label.index))
            cover.links.push_back(label.geometry.nodes()[size_t(link)].rect.translated(-label.text.area.topLeft()));
        for (size_t k = 0; k < runs.size(); ++k) {
            const PlacedWord& before = words[k];
            const PlacedWord& after = words[k + 1];
            if (runs[k] >= shortestLineFiller && before.line == after.line) {
                EXPECT_TRUE(cover.covers(before.line, before.right, after.left))
                    << label.name() << ": \"" << after.word.toStdString() << "\" goes on after a line filler on line "
                    << before.line + 1 << ": " << label.lines();
            }
        }
    });
}

// A link word must read as a word of its own: at least one of its face's
// word gaps clear of the words before and after it, except a punctuation
// mark that follows it in the text, which must only not touch it.
TEST_F(EveryLabelTextTest, EveryLinkWordStandsClearOfTheWordsAroundIt)
{
    forEachLabel([this](const Shown& label) {
        for (int link : label.geometry.linkLabelsOver(label.index))
            checkLinkClearOfWords(label, link);
    });
}

void EveryLabelTextTest::checkLinkClearOfWords(const Shown& label, int link)
{
    const WindowGeometry::Node& node = label.geometry.nodes()[size_t(link)];
    const ControlSpec& words = *node.control;
    const Face& linkFace = desktop.fonts().face(words.font);
    const Face& face = *label.text.face;
    const std::string what = label.name() + " under \"" + words.caption.toStdString() + "\"";

    const std::vector<bool> linkInk = inkedColumns(linkFace, words.caption);
    const auto firstInk = std::find(linkInk.begin(), linkInk.end(), true);
    ASSERT_NE(firstInk, linkInk.end()) << what;
    const int first = node.rect.left() + int(firstInk - linkInk.begin());
    const int last = node.rect.left() + int(linkInk.rend() - std::find(linkInk.rbegin(), linkInk.rend(), true)) - 1;
    const int gap = wordGap(linkFace);

    // Every line of the label beside the link words' rows.
    const int linkTop = node.rect.top();
    const int linkBottom = linkTop + linkFace.height();
    for (int l = 0; l < label.text.lines.size(); ++l) {
        const int lineTop = label.text.area.top() + l * face.height();
        if (lineTop >= linkBottom || lineTop + face.height() <= linkTop || lineTop > label.text.area.bottom())
            continue;
        const QString& line = label.text.lines[l];
        int lineLeft = label.text.area.left();
        if (label.control().centred)
            lineLeft += (label.text.area.width() - face.width(QStringView(line).trimmed())) / 2;
        const std::vector<bool> lineInk = inkedColumns(face, line);
        const int before = clearance(lineInk, first - lineLeft - 1, -1);
        EXPECT_GE(before, gap) << what << ": the link words stand " << before << " px after \"" << line.toStdString()
                               << "\"'s words";

        // What follows the link words on the line: a punctuation mark may stand closer.
        int x = 0;
        QChar next;
        for (QChar c : line) {
            if (!isBlank(c) && lineLeft + x > first) {
                next = c;
                break;
            }
            x += face.advance(c);
        }
        const int after = clearance(lineInk, last - lineLeft + 1, +1);
        EXPECT_GE(after, isPunctuation(next) ? 1 : gap) << what << ": the words after the link stand " << after
                                                        << " px from it on \"" << line.toStdString() << "\"";
    }
}

} // namespace
