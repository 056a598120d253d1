/*
 * Tests the desktop's window model on a small window whose layout is given inline as JSON. SetUp
 * registers that layout under the name FormT and attaches handlers for clicks, changes and key
 * presses on the background and on four controls. Each handler appends a short text to `events`.
 * The tests show, write to, close and click the window, then compare `events` and the desktop's
 * state with what is expected. They cover one window per name, the loaded list in creation order,
 * texts reset on reopening, hit testing by stacking, tab order with Enter, and refused close
 * requests.
 */
#include "DesktopFixture.h"

#include "framework/LayoutLoader.h"
#include "framework/Twips.h"

#include <QLineEdit>

namespace {

// A small window with what the rules of stacking and clicks need: a label lying
// over a picture box, a line crossing the bare background, a text box and a button.
const char* fixtureLayout = R"({
  "name": "FormT", "caption": "Essai", "inner": [1500, 1500, 3000, 3000],
  "controls": [
    {"kind": "button", "name": "Command1", "rect": [1500, 2400, 1095, 375], "caption": "Fermer", "tab": 2},
    {"kind": "label", "name": "Label1", "rect": [150, 150, 1500, 300], "caption": "ab", "transparent": true},
    {"kind": "picture", "name": "Picture1", "rect": [0, 0, 1500, 1500], "tab": 1},
    {"kind": "line", "name": "Line1", "from": [1500, 2000], "to": [3000, 2000], "width": 3},
    {"kind": "textbox", "name": "Text1", "rect": [150, 2400, 975, 285], "tab": 0}
  ]})";

class WindowModelTest : public DesktopTest {
protected:
    // The base SetUp must run first, since it makes the desktop this registers into. That makes 15
    // handlers: three kinds for the background (the empty control name) and for each of four
    // controls. Line1 gets none.
    void SetUp() override
    {
        DesktopTest::SetUp();
        // The builder ignores the catalogue it is given and parses the JSON string each time the
        // layout is asked for.
        desktop.layouts().addDerived(QStringLiteral("FormT"), [](const LayoutCatalogue&) {
            return LayoutLoader().load(QByteArray(fixtureLayout), QStringLiteral("FormT"));
        });
        for (EventKind kind : {EventKind::Click, EventKind::Change, EventKind::KeyPress})
            for (const char* control : {"", "Label1", "Picture1", "Command1", "Text1"})
                desktop.on(QStringLiteral("FormT"), QString::fromLatin1(control), kind,
                           [this](const Event& e) { events << describe(e); });
    }

    static QString describe(const Event& e)
    {
        // The array is indexed by the enum's value, so its order must follow EventKind's values:
        // Click, KeyPress, Change.
        const char* kinds[] = {"click", "key", "change"};
        QString what = QString::fromLatin1(kinds[int(e.kind)]) + QLatin1Char(' ') +
                       (e.control.name.isEmpty() ? QStringLiteral("background") : e.control.toString());
        // A key press also records its key code, for example 52 for '4' and 13 for Return.
        if (e.kind == EventKind::KeyPress)
            what += QStringLiteral(" %1").arg(e.keyCode);
        return what;
    }

    // Takes a point in twips and converts it to pixels on FormT's surface. Declaring clickAt here
    // hides the base fixture's overloads of the same name.
    void clickAt(QPoint twipsPoint)
    {
        QTest::mouseClick(surface(QStringLiteral("FormT")), Qt::LeftButton, {}, twips::toPixels(twipsPoint));
    }

    // Filled in the order the handlers fire, so the tests check the order of events as well as
    // their kinds.
    QStringList events;
};

// The text written between the two shows must survive in both places: in the model and in the
// QLineEdit.
TEST_F(WindowModelTest, ShowingTwiceKeepsOneWindowWithItsTexts)
{
    desktop.show(QStringLiteral("FormT"));
    desktop.setText(QStringLiteral("FormT"), {QStringLiteral("Text1"), -1}, QStringLiteral("12"));
    desktop.show(QStringLiteral("FormT"));
    EXPECT_EQ(desktop.loadedNames().count(QStringLiteral("FormT")), 1);
    EXPECT_EQ(desktop.text(QStringLiteral("FormT"), {QStringLiteral("Text1"), -1}), QStringLiteral("12"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(control(QStringLiteral("FormT"), QStringLiteral("Text1")))->text(),
              QStringLiteral("12"));
}

// Reopening builds the window anew from its layout: Text1 is empty again and Label1 shows its
// stored caption "ab", not "changed".
TEST_F(WindowModelTest, ClosingAndShowingAgainGivesTheStoredLayout)
{
    desktop.show(QStringLiteral("FormT"));
    desktop.setText(QStringLiteral("FormT"), {QStringLiteral("Text1"), -1}, QStringLiteral("12"));
    desktop.setText(QStringLiteral("FormT"), {QStringLiteral("Label1"), -1}, QStringLiteral("changed"));
    desktop.close(QStringLiteral("FormT"));
    settle();
    EXPECT_FALSE(desktop.exists(QStringLiteral("FormT")));
    desktop.show(QStringLiteral("FormT"));
    EXPECT_EQ(desktop.text(QStringLiteral("FormT"), {QStringLiteral("Text1"), -1}), QString());
    EXPECT_EQ(desktop.text(QStringLiteral("FormT"), {QStringLiteral("Label1"), -1}), QStringLiteral("ab"));
}

TEST_F(WindowModelTest, LoadedListKeepsCreationOrderAndClosingAffectsNoOtherWindow)
{
    desktop.show(QStringLiteral("Form1"));
    desktop.show(QStringLiteral("FormT"));
    desktop.show(QStringLiteral("Form6"));
    desktop.close(QStringLiteral("Form5")); // not open: nothing happens
    EXPECT_EQ(desktop.loadedNames(), (QStringList{"Form1", "FormT", "Form6"}));
    desktop.close(QStringLiteral("FormT"));
    EXPECT_EQ(desktop.loadedNames(), (QStringList{"Form1", "Form6"}));
    EXPECT_TRUE(desktop.isShown(QStringLiteral("Form6")));
    desktop.show(QStringLiteral("FormT"));
    EXPECT_EQ(desktop.loadedNames(), (QStringList{"Form1", "Form6", "FormT"})) << "created again: goes to the end";
}

// Writing to a window that is not open creates it hidden and appends it to the loaded list. The
// write still fires one change event.
TEST_F(WindowModelTest, WritingToAWindowThatDoesNotExistCreatesItHidden)
{
    desktop.show(QStringLiteral("Form1"));
    desktop.setText(QStringLiteral("FormT"), {QStringLiteral("Label1"), -1}, QStringLiteral("x"));
    EXPECT_TRUE(desktop.exists(QStringLiteral("FormT")));
    EXPECT_FALSE(desktop.isShown(QStringLiteral("FormT")));
    EXPECT_EQ(desktop.loadedNames(), (QStringList{"Form1", "FormT"}));
    EXPECT_EQ(events, QStringList{"change Label1"});
}

// Label1 covers 150 to 1650 by 150 to 450 twips. (1400, 400) is right of its text but inside that
// rectangle and still reaches the label. (300, 1200) is below the label, so it falls on the
// picture. (2400, 900) lies past the picture's 1500-twip edge, on bare background.
TEST_F(WindowModelTest, ClicksGoToTheTopMostControlThatTakesClicks)
{
    desktop.show(QStringLiteral("FormT"));
    clickAt({300, 300});   // label over the picture box
    clickAt({1400, 400});  // label's rectangle, right of its text
    clickAt({300, 1200});  // picture box alone
    clickAt({2400, 2000}); // on the line: lines take no clicks
    clickAt({2400, 900});  // bare background
    EXPECT_EQ(events,
              (QStringList{"click Label1", "click Label1", "click Picture1", "click background", "click background"}));
}

// Tab indices Text1 0, Picture1 1, Command1 2 put the first focus on Text1. In the expected list,
// Return on the text box raises a key event but no change. Escape on the button raises nothing,
// and Return on the button raises only the click.
TEST_F(WindowModelTest, FocusFollowsTabIndexAndEnterPressesTheFocusedButton)
{
    desktop.show(QStringLiteral("FormT"));
    QWidget* text = control(QStringLiteral("FormT"), QStringLiteral("Text1"));
    QWidget* button = control(QStringLiteral("FormT"), QStringLiteral("Command1"));
    EXPECT_EQ(focused(QStringLiteral("FormT")), text);
    QTest::keyClicks(text, QStringLiteral("4"));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(desktop.text(QStringLiteral("FormT"), {QStringLiteral("Text1"), -1}), QStringLiteral("4"))
        << "Enter types nothing";
    QTest::keyClick(button, Qt::Key_Escape);
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(events, (QStringList{"key Text1 52", "change Text1", "key Text1 13", "click Command1"}));
}

// The handler reads the window it has just closed. An empty text is expected, and the final exists
// check shows that this read did not create the window again.
TEST_F(WindowModelTest, AHandlerMayCloseItsOwnWindowAndRunOn)
{
    bool ranToEnd = false;
    desktop.on(QStringLiteral("FormT"), QStringLiteral("Command1"), EventKind::Click, [&](const Event&) {
        desktop.close(QStringLiteral("FormT"));
        ranToEnd = desktop.text(QStringLiteral("FormT"), {QStringLiteral("Label1"), -1}).isEmpty();
    });
    desktop.show(QStringLiteral("FormT"));
    QTest::mouseClick(control(QStringLiteral("FormT"), QStringLiteral("Command1")), Qt::LeftButton);
    settle();
    EXPECT_TRUE(ranToEnd);
    EXPECT_FALSE(desktop.exists(QStringLiteral("FormT")));
}

// close() returns false, meaning the window refused the request, so it must stay shown and
// visible.
TEST_F(WindowModelTest, TheDesktopsOwnCloseRequestLeavesTheWindowOpen)
{
    desktop.show(QStringLiteral("FormT"));
    EXPECT_FALSE(formWidget(desktop, QStringLiteral("FormT"))->close()) << "as Alt+F4 would ask";
    settle();
    EXPECT_TRUE(desktop.isShown(QStringLiteral("FormT")));
    EXPECT_TRUE(formWidget(desktop, QStringLiteral("FormT"))->isVisible());
}

// 3000 by 3000 twips of inner area must come out as a surface of 200 by 200 pixels. The window
// must also have no close button and no system menu.
TEST_F(WindowModelTest, InnerAreaHasItsStoredSize)
{
    desktop.show(QStringLiteral("FormT"));
    EXPECT_EQ(surface(QStringLiteral("FormT"))->size(), QSize(200, 200));
    EXPECT_EQ(formWidget(desktop, QStringLiteral("FormT"))->windowTitle(), QStringLiteral("Essai"));
    const Qt::WindowFlags flags = formWidget(desktop, QStringLiteral("FormT"))->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
}

} // namespace
