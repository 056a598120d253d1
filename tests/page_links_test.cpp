// The link labels of the drawing pages, guides and tips windows: each opens a
// window from anywhere in its rectangle, and a window that several links open
// is one window, brought to the front.
#include "DesktopFixture.h"
#include "DrawingPageCensus.h"

#include "framework/WindowGeometry.h"

#include <utility>

namespace {

class PageLinksTest : public DesktopTest {};

// Which window each link opens is a row of the table below or of the closing
// table (page_close_test.cpp); here every link label of every drawing page
// opens exactly one window wherever it is clicked, and further clicks open no
// second one.
TEST_F(PageLinksTest, EveryLinkOfADrawingPageOpensOneWindowFromAnywhereInItsRectangle)
{
    int links = 0;
    for (const QString& page : drawingPages()) {
        SCOPED_TRACE(page.toStdString());
        ASSERT_TRUE(desktop.layouts().has(page));
        const WindowSpec spec = desktop.layouts().layout(page);
        const WindowGeometry geometry(spec);
        for (const ControlSpec& c : spec.controls) {
            if (c.kind != ControlKind::Label || !c.linkCursor)
                continue;
            SCOPED_TRACE(c.key.toString().toStdString());
            ++links;
            closeEveryWindow();
            open(page);
            const QRect r = geometry.node(c.key)->rect;
            for (QPoint at : {r.center(), r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
                clickAtPixel(page, at);
                EXPECT_EQ(desktop.loadedCount(), 2) << "after a click at pixel " << at.x() << "," << at.y();
                EXPECT_TRUE(desktop.isShown(page));
            }
        }
    }
    EXPECT_GT(links, 30);
    closeEveryWindow();
}

// "Schéma suivant" is framed by blue lines drawn within its rectangle; the
// frame takes no click of its own, so the link answers on it too.
TEST_F(PageLinksTest, NextDrawingLinkAnswersOnTheLinesFramingIt)
{
    const QString slope = QStringLiteral("Form15"), next = QStringLiteral("Form30");
    const QPoint points[] = {{7700, 6140}, {9715, 6140}, {7700, 6475}, {9715, 6475}, {7680, 6300}, {9600, 6480}};
    for (QPoint at : points) {
        open(slope);
        clickAt(slope, at);
        EXPECT_TRUE(desktop.isShown(next)) << at.x() << "," << at.y();
        desktop.close(next);
        settle();
    }
}

// A link on a page.
struct Link {
    const char* page;
    ControlKey label;
};

// Two links that open one window: the second brings the window the first
// opened to the front, whichever is clicked first.
struct TwoLinksOneWindow {
    Link first;
    Link second;
    const char* window;
};

TEST_F(PageLinksTest, TwoLinksToOneWindowShowOneAndTheSameWindow)
{
    const TwoLinksOneWindow rows[] = {
        // the two "Coupe" links of a plan and its section
        {{"Form22", controlKey("Label2")}, {"Form22", controlKey("Label5")}, "Form23"},
        {{"Form24", controlKey("Label2", 0)}, {"Form24", controlKey("Label2", 1)}, "Form31"},
        {{"Form26", controlKey("Label5")}, {"Form26", controlKey("Label6")}, "Form27"},
        {{"Form28", controlKey("Label2")}, {"Form28", controlKey("Label5")}, "Form29"},
        {{"Form33", controlKey("Label2", 0)}, {"Form33", controlKey("Label2", 1)}, "Form34"},
        {{"Form41", controlKey("Label2")}, {"Form41", controlKey("Label5")}, "Form36"},
        {{"Form47", controlKey("Label2", 0)}, {"Form47", controlKey("Label2", 1)}, "Form50"},
        {{"Form51", controlKey("Label2", 0)}, {"Form51", controlKey("Label2", 1)}, "Form52"},
        {{"Form54", controlKey("Label2", 0)}, {"Form54", controlKey("Label2", 1)}, "Form55"},
        // on Form57 above and below a vertical cut line, on Form59 and Form61
        // at the two ends of a horizontal one
        {{"Form57", controlKey("Label2", 0)}, {"Form57", controlKey("Label2", 1)}, "Form58"},
        {{"Form59", controlKey("Label2", 0)}, {"Form59", controlKey("Label2", 1)}, "Form60"},
        {{"Form61", controlKey("Label2", 0)}, {"Form61", controlKey("Label2", 1)}, "Form62"},
        // the stake detail, from the formwork plan and from its front view
        {{"Form24", controlKey("Label7")}, {"Form35", controlKey("Label9")}, "Form25"},
        // the step-height page, from both tips windows
        {{"Form3", controlKey("Label6")}, {"Form21", controlKey("Label6")}, "Form13"},
        // the notice, from two steps of the slab-on-fill guide
        {{"Form4", controlKey("Label10")}, {"Form4", controlKey("Label12")}, "Form32"},
    };
    for (const TwoLinksOneWindow& row : rows) {
        const QString window = QString::fromLatin1(row.window);
        for (const auto& [first, second] : {std::pair{row.first, row.second}, std::pair{row.second, row.first}}) {
            SCOPED_TRACE(std::string(first.page) + " " + first.label.toString().toStdString() + ", then " +
                         second.page + " " + second.label.toString().toStdString());
            closeEveryWindow();
            open(QString::fromLatin1(first.page));
            clickLabel(QString::fromLatin1(first.page), first.label);
            const Window* shown = desktop.find(window);
            ASSERT_TRUE(shown && desktop.isShown(window));
            open(QString::fromLatin1(second.page)); // in front of the window, or opened
            clickLabel(QString::fromLatin1(second.page), second.label);
            EXPECT_EQ(desktop.find(window), shown);
            EXPECT_EQ(desktop.loadedNames().count(window), 1);
            EXPECT_TRUE(desktop.isShown(window));
        }
    }
    closeEveryWindow();
}

} // namespace
