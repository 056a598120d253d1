// The slab-on-fill, screed and step-height pages as the user meets them: the
// step-height page's two "Fermer" buttons, links that bring an open page to
// the front, plans whose pages outlive them, and clicks that do nothing.
#include "DesktopFixture.h"

#include "app/framework/Twips.h"

namespace {

// Name of the step-height page. The first test opens it directly, and the second reaches it
// through the tips windows.
const QString stepHeight = QStringLiteral("Form13");

// Adds nothing to DesktopTest. The desktop and the open, press, focused, control, clickLabel,
// clickAt and settle helpers are used exactly as that fixture gives them.
class FillScreedStepPagesTest : public DesktopTest {};

TEST_F(FillScreedStepPagesTest, StepHeightPageClosesByItsVisibleButtonOnly)
{
    open(stepHeight);
    const WindowSpec& spec = desktop.find(stepHeight)->spec();
    const ControlSpec* hidden = spec.find({QStringLiteral("Command1"), 0});
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->caption, QStringLiteral("Fermer"));
    // A top at or past the inner height puts the whole button outside the client area, so no mouse
    // click can reach it. Only the keyboard can.
    EXPECT_GE(hidden->rect.top(), spec.inner.height()) << "lies wholly below the inner area";

    // A freshly opened page gives the focus to the visible Command2.
    EXPECT_EQ(focused(stepHeight), control(stepHeight, QStringLiteral("Command2")));
    press(stepHeight, Qt::Key_Tab);
    EXPECT_EQ(focused(stepHeight), control(stepHeight, QStringLiteral("Command1"), 0)) << "the unseen button is next";
    // Return and then Space on the unseen button must both leave the page shown. Only Command2 is
    // expected to close it.
    press(stepHeight, Qt::Key_Return);
    EXPECT_TRUE(desktop.isShown(stepHeight));
    press(stepHeight, Qt::Key_Space);
    EXPECT_TRUE(desktop.isShown(stepHeight));
    press(stepHeight, Qt::Key_Tab);
    EXPECT_NE(focused(stepHeight), control(stepHeight, QStringLiteral("Command2"))) << "then the slab's picture box";

    press(stepHeight, Qt::Key_Tab); // round to Command2
    // This is an ASSERT so that a wrong tab order stops the test before Return presses some other
    // control.
    ASSERT_EQ(focused(stepHeight), control(stepHeight, QStringLiteral("Command2")));
    press(stepHeight, Qt::Key_Return);
    // exists() being false means the page was unloaded, not merely hidden.
    EXPECT_FALSE(desktop.exists(stepHeight));
}

TEST_F(FillScreedStepPagesTest, BothTipsWindowsShowTheOneStepHeightPage)
{
    const QString groundTips = QStringLiteral("Form3"), fillTips = QStringLiteral("Form21");
    // Both tips windows carry the link as a plain label (index -1) with the same name, so one key
    // serves both.
    const ControlKey link{QStringLiteral("Label6"), -1};
    open(groundTips);
    clickLabel(groundTips, link);
    const Window* page = desktop.find(stepHeight);
    ASSERT_TRUE(page);
    open(fillTips);
    clickLabel(fillTips, link);
    // Comparing the Window pointer shows that the second link reused the page the first one
    // loaded. The count check below rules out a second copy loaded under the same name.
    EXPECT_EQ(desktop.find(stepHeight), page);
    EXPECT_EQ(desktop.loadedNames().count(stepHeight), 1);
    EXPECT_TRUE(desktop.isShown(stepHeight));
}

// One plan page, two of its link labels that should both reach the same section page, and that
// section's name.
struct TwoLinks {
    const char* page;
    ControlKey first;
    ControlKey second;
    const char* section;
};

TEST_F(FillScreedStepPagesTest, EitherCoupeLinkBringsTheOneSectionToTheFront)
{
    // Form33's two links are members 0 and 1 of the control array Label2. Form41's links are two
    // separate labels.
    const TwoLinks cases[] = {
        {"Form33", {QStringLiteral("Label2"), 0}, {QStringLiteral("Label2"), 1}, "Form34"},
        {"Form41", {QStringLiteral("Label2"), -1}, {QStringLiteral("Label5"), -1}, "Form36"},
    };
    for (const TwoLinks& c : cases) {
        const QString page = QString::fromLatin1(c.page), section = QString::fromLatin1(c.section);
        open(page);
        clickLabel(page, c.first);
        const Window* shown = desktop.find(section);
        ASSERT_TRUE(shown) << c.page;
        open(page); // the plan back in front of its section
        clickLabel(page, c.second);
        // The second link must bring forward the window the first link loaded, not load another.
        EXPECT_EQ(desktop.find(section), shown) << c.page;
        EXPECT_EQ(desktop.loadedNames().count(section), 1) << c.page;
        EXPECT_TRUE(desktop.isShown(section)) << c.page;
    }
}

// A plan, the links to click on it in order, and the pages those clicks are expected to leave
// open.
struct PlanAndPages {
    const char* plan;
    std::vector<ControlKey> links;
    std::vector<const char*> opened;
};

TEST_F(FillScreedStepPagesTest, ClosingAPlanLeavesItsPagesOpenAndReopensItUnchanged)
{
    const PlanAndPages cases[] = {
        {"Form33", {{QStringLiteral("Label2"), 1}, {QStringLiteral("Label7"), -1}}, {"Form34", "Form11"}},
        {"Form41", {{QStringLiteral("Label5"), -1}, {QStringLiteral("Label4"), -1}}, {"Form36", "Form40"}},
    };
    for (const PlanAndPages& c : cases) {
        const QString plan = QString::fromLatin1(c.plan);
        open(plan);
        // The number of controls from the first load is kept, so that the reload after closing can
        // be compared with it.
        const int storedControls = int(desktop.find(plan)->spec().controls.size());
        for (const ControlKey& link : c.links) {
            // Reopening before each click brings the plan back in front, because the previous link
            // put its page on top.
            open(plan);
            clickLabel(plan, link);
        }
        QTest::mouseClick(control(plan, QStringLiteral("Command1")), Qt::LeftButton);
        // settle() lets the close take effect before the desktop is queried.
        settle();
        EXPECT_FALSE(desktop.exists(plan)) << c.plan;
        for (const char* page : c.opened)
            EXPECT_TRUE(desktop.isShown(QString::fromLatin1(page))) << c.plan << " closed " << page;

        open(plan);
        // A plan loaded again after its close still has the same number of controls, and the pages
        // it opened stay shown.
        EXPECT_EQ(int(desktop.find(plan)->spec().controls.size()), storedControls) << c.plan;
        for (const char* page : c.opened)
            EXPECT_TRUE(desktop.isShown(QString::fromLatin1(page))) << c.plan << " reopened, " << page;
    }
}

// A click anywhere on these pages but on a link label or the close button
// (texts, picture boxes, lines, bare background) opens and closes nothing.
TEST_F(FillScreedStepPagesTest, ClicksOffTheLinksAndTheButtonDoNothing)
{
    // The plans, the pages they open, and the step-height page.
    for (const char* name : {"Form33", "Form34", "Form11", "Form41", "Form36", "Form40", "Form13"}) {
        const QString page = QString::fromLatin1(name);
        open(page);
        const WindowSpec& spec = desktop.find(page)->spec();
        std::vector<QRect> live;
        // The areas to avoid are the buttons and the labels with the link cursor, each widened by
        // 30 units on every side, so that a click near their edges is skipped too. Containers are
        // left out.
        for (const ControlSpec& c : spec.controls)
            if (!c.container && (c.kind == ControlKind::Button || (c.kind == ControlKind::Label && c.linkCursor)))
                live.push_back(c.rect.adjusted(-30, -30, 30, 30));
        const QStringList before = desktop.loadedNames();
        int clicks = 0;
        // The grid starts 150 units in and steps 480 each way. An inner width of 4800 gives x =
        // 150, 630, …, 4470, which is ten columns.
        for (int y = 150; y < spec.inner.height(); y += 480)
            for (int x = 150; x < spec.inner.width(); x += 480) {
                const QPoint at(x, y);
                if (std::any_of(live.begin(), live.end(), [&](const QRect& r) { return r.contains(at); }))
                    continue;
                clickAt(page, at);
                ++clicks;
                // This is an ASSERT so that a page stops at the first click that loaded or
                // unloaded any window.
                ASSERT_EQ(desktop.loadedNames(), before) << name << " clicked at " << x << "," << y;
            }
        // More than 100 clicks per page proves that the grid actually covered the page and was not
        // almost all skipped.
        EXPECT_GT(clicks, 100) << name;
        // The page is closed and settled so that it is absent from the next page's list of loaded
        // windows.
        desktop.close(page);
        settle();
    }
}

} // namespace
