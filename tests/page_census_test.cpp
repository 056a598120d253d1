// What each drawing page is made of, checked against its census row, and the
// order in which every page stores its controls.
#include "DesktopFixture.h"
#include "DrawingPageCensus.h"

#include "framework/Colour.h"

#include <string>

namespace {

using namespace drawing_census;

// Counts a page's Line controls by look, made from the formatted colour, the width and the style.
// A line with no fore colour counts as black. Other kinds of control are ignored, so a page
// without lines gives an empty census.
Census censusOf(const WindowSpec& page)
{
    Census lines;
    for (const ControlSpec& c : page.controls)
        if (c.kind == ControlKind::Line)
            ++lines[look(colour::format(c.foreColor.value_or(Qt::black)), c.lineWidth, c.lineStyle)];
    return lines;
}

class PageCensusTest : public DesktopTest {
protected:
    // Reads the stored layout by window name; no window is opened.
    WindowSpec page(const char* name) { return desktop.layouts().layout(QString::fromLatin1(name)); }
};

TEST_F(PageCensusTest, EachDrawingHasItsLinesByColourWidthAndStyle)
{
    for (const PageMakeUp& m : makeUps())
        EXPECT_EQ(censusOf(page(m.page)), m.lines) << m.page;
}

// Every control before the first label or line must be another kind, such as the close button or a
// picture box. Once a label or a line has appeared, any other kind of control fails the check.
TEST_F(PageCensusTest, EachPageStoresCloseButtonThenPictureBoxesThenItsDrawing)
{
    for (const PageMakeUp& m : makeUps()) {
        const WindowSpec spec = page(m.page);
        int labels = 0, pictures = 0, buttons = 0;
        bool drawingStarted = false;
        for (const ControlSpec& c : spec.controls) {
            labels += c.kind == ControlKind::Label;
            pictures += c.kind == ControlKind::Picture;
            buttons += c.kind == ControlKind::Button;
            if (c.kind == ControlKind::Label || c.kind == ControlKind::Line)
                drawingStarted = true;
            else
                EXPECT_FALSE(drawingStarted)
                    << m.page << ": " << qPrintable(c.key.toString()) << " lies under the drawing";
        }
        EXPECT_EQ(labels, m.labels) << m.page;
        EXPECT_EQ(pictures, m.pictures) << m.page;
        // Form13 closes by Command2; its second "Fermer" lies out of sight below the page.
        const bool stepHeight = std::string(m.page) == "Form13";
        ASSERT_EQ(buttons, stepHeight ? 2 : 1) << m.page;
        // The first stored control must be the close button, with the caption, size and boldness
        // listed in the page's census row.
        const ControlSpec& close = spec.controls.front();
        EXPECT_EQ(close.key, (ControlKey{stepHeight ? QStringLiteral("Command2") : QStringLiteral("Command1"), -1}))
            << m.page;
        EXPECT_EQ(close.caption, QStringLiteral("Fermer")) << m.page;
        EXPECT_EQ(close.rect.size(), QSize(1095, 375)) << m.page;
        EXPECT_EQ(close.font.bold(), m.boldClose) << m.page;
        // Every page has a white background and no caption.
        EXPECT_EQ(spec.backColor, QColor(Qt::white)) << m.page;
        EXPECT_TRUE(spec.caption.isEmpty()) << m.page;
    }
}

} // namespace
