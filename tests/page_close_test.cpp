// How the drawing pages close: by their own "Fermer", by mouse or by Enter,
// leaving open the pages they opened; and the step-height page, whose second
// "Fermer" lies out of sight and does nothing.
#include "DesktopFixture.h"
#include "DrawingPageCensus.h"

#include "framework/WindowGeometry.h"

#include <vector>

namespace {

// Drives the drawing pages through the desktop fixture: opens each one, closes it with a click or
// Enter on its close button, and checks whether the desktop still holds or shows it. The
// step-height page differs from the others: its working, first-focused button is Command2, while
// its Command1 sits below the inner area and ignores both Enter and Space. A table of pages,
// clicked links and opened windows checks that closing a page keeps shown what its links opened,
// and that reopening gives the page the same number of stored controls.
const QString stepHeight = QStringLiteral("Form13");

// Returns the button each page closes by, Command2 on the step-height page and Command1 on every
// other one, so the loops below can treat all pages alike.
QString closeButtonOf(const QString& page)
{
    return page == stepHeight ? QStringLiteral("Command2") : QStringLiteral("Command1");
}

class PageCloseTest : public DesktopTest {};

TEST_F(PageCloseTest, EveryPageClosesByAClickOnItsButton)
{
    for (const QString& page : drawingPages()) {
        open(page);
        QTest::mouseClick(control(page, closeButtonOf(page)), Qt::LeftButton);
        settle();
        // The page is checked only after settle(), so the close the click starts has taken effect.
        EXPECT_FALSE(desktop.exists(page)) << qPrintable(page);
    }
}

TEST_F(PageCloseTest, EveryPageOpensWithItsButtonFocusedAndEnterClosesIt)
{
    for (const QString& page : drawingPages()) {
        open(page);
        EXPECT_EQ(focused(page), control(page, closeButtonOf(page))) << qPrintable(page);
        press(page, Qt::Key_Return);
        EXPECT_FALSE(desktop.exists(page)) << qPrintable(page);
        // Clears the desktop before the next page, so each page's focus check starts with no other
        // window open.
        closeEveryWindow();
    }
}

TEST_F(PageCloseTest, TabMovesToAPictureBoxWhichIgnoresEnter)
{
    const QString page = QStringLiteral("Form9");
    open(page);
    press(page, Qt::Key_Tab);
    QWidget* now = focused(page);
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, control(page, QStringLiteral("Command1")));
    // After one Tab the focus must sit on Picture1 index 15; its geometry must equal the rectangle
    // WindowGeometry computes for that control from the page's spec.
    EXPECT_EQ(now->geometry(), WindowGeometry(desktop.find(page)->spec()).node({QStringLiteral("Picture1"), 15})->rect)
        << "the first picture box";
    press(page, Qt::Key_Return);
    EXPECT_TRUE(desktop.isShown(page));
}

TEST_F(PageCloseTest, StepHeightPageClosesByItsVisibleButtonOnly)
{
    open(stepHeight);
    const WindowSpec& spec = desktop.find(stepHeight)->spec();
    // Index 0 selects one member of the Command1 array; a top at or below the inner height means
    // no part of it falls in the visible area.
    const ControlSpec* hidden = spec.find({QStringLiteral("Command1"), 0});
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->caption, QStringLiteral("Fermer"));
    EXPECT_GE(hidden->rect.top(), spec.inner.height()) << "lies wholly below the inner area";

    EXPECT_EQ(focused(stepHeight), control(stepHeight, QStringLiteral("Command2")));
    press(stepHeight, Qt::Key_Tab);
    // The tab cycle runs Command2, then the hidden Command1, then a picture box, then Command2
    // again, so three Tabs bring the focus back to the start.
    EXPECT_EQ(focused(stepHeight), control(stepHeight, QStringLiteral("Command1"), 0)) << "the unseen button is next";
    press(stepHeight, Qt::Key_Return);
    EXPECT_TRUE(desktop.isShown(stepHeight));
    press(stepHeight, Qt::Key_Space);
    EXPECT_TRUE(desktop.isShown(stepHeight));
    press(stepHeight, Qt::Key_Tab);
    EXPECT_NE(focused(stepHeight), control(stepHeight, QStringLiteral("Command2"))) << "then the slab's picture box";

    press(stepHeight, Qt::Key_Tab); // round to Command2
    ASSERT_EQ(focused(stepHeight), control(stepHeight, QStringLiteral("Command2")));
    press(stepHeight, Qt::Key_Return);
    EXPECT_FALSE(desktop.exists(stepHeight));
}

// A page, the links clicked on it and the pages they open.
struct PageAndOpened {
    const char* page;
    // Label keys clicked in order; each click is preceded by an open(page).
    std::vector<ControlKey> links;
    // Windows that must stay shown after the page closes and again after it is reopened.
    std::vector<const char*> opened;
};

// Closing a page closes nothing it opened; shown again, the page has its
// stored controls and still leaves the others open.
TEST_F(PageCloseTest, ClosingAPageLeavesThePagesItOpenedOpenAndReopensItUnchanged)
{
    const PageAndOpened rows[] = {
        {"Form22", {controlKey("Label2"), controlKey("Label4", 0)}, {"Form23", "Form46"}},
        {"Form24",
         {controlKey("Label2", 0), controlKey("Label4"), controlKey("Label7"), controlKey("Label6")},
         {"Form31", "Form9", "Form25", "Form35"}},
        {"Form35", {controlKey("Label9"), controlKey("Label10")}, {"Form25", "Form45"}},
        {"Form26", {controlKey("Label5"), controlKey("Label4")}, {"Form27", "Form12"}},
        {"Form28", {controlKey("Label5"), controlKey("Label4")}, {"Form29", "Form16"}},
        {"Form15", {controlKey("Label3")}, {"Form30"}},
        {"Form33", {controlKey("Label2", 1), controlKey("Label7")}, {"Form34", "Form11"}},
        {"Form41", {controlKey("Label5"), controlKey("Label4")}, {"Form36", "Form40"}},
        {"Form47", {controlKey("Label2", 0), controlKey("Label7")}, {"Form50", "Form49"}},
        {"Form51", {controlKey("Label2", 0), controlKey("Label7")}, {"Form52", "Form53"}},
        {"Form54", {controlKey("Label2", 0), controlKey("Label7")}, {"Form55", "Form56"}},
        {"Form57", {controlKey("Label2", 0)}, {"Form58"}},
        {"Form59", {controlKey("Label2", 1)}, {"Form60"}},
        {"Form61", {controlKey("Label2", 0)}, {"Form62"}},
    };
    for (const PageAndOpened& row : rows) {
        SCOPED_TRACE(row.page);
        const QString page = QString::fromLatin1(row.page);
        // Each row starts from an empty desktop, so the shown checks see only what this row's
        // links opened.
        closeEveryWindow();
        open(page);
        // The count taken at first opening is compared with the count after the page is closed and
        // shown again.
        const size_t storedControls = desktop.find(page)->spec().controls.size();
        for (const ControlKey& link : row.links) {
            // Opening again before each click makes the label click land on the page itself, not
            // on the window the previous link opened over it.
            open(page); // back in front of what it opened
            clickLabel(page, link);
        }
        QTest::mouseClick(control(page, QStringLiteral("Command1")), Qt::LeftButton);
        settle();
        EXPECT_FALSE(desktop.exists(page));
        for (const char* other : row.opened)
            EXPECT_TRUE(desktop.isShown(QString::fromLatin1(other))) << "closing closed " << other;

        open(page);
        EXPECT_EQ(desktop.find(page)->spec().controls.size(), storedControls);
        for (const char* other : row.opened)
            EXPECT_TRUE(desktop.isShown(QString::fromLatin1(other))) << "showing again closed " << other;
    }
    closeEveryWindow();
}

} // namespace
