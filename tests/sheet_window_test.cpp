// The quantity sheets driven as a user drives them: keys typed into the real
// boxes of the shown windows, Enter, and the buttons.
#include "DesktopFixture.h"
#include "QStringPrinting.h"
#include "SheetExamples.h"

#include "framework/Desktop.h"
#include "framework/FormWidget.h"
#include "sheets/NumberDisplay.h"
#include "sheets/Sheets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fixture that drives the real sheet windows through their boxes and buttons; every helper names a
// control by window and control name, and result texts are read back through the desktop rather
// than from the widgets.
class SheetWindowTest : public ::testing::Test {
protected:
    // bindSheets reads decimalSeparator here, so a subclass must set the separator before calling
    // this SetUp, as FrenchSheetWindowTest does.
    void SetUp() override { bindSheets(desktop, decimalSeparator); }
    void TearDown() override { settle(); }

    QWidget* control(const QString& window, const QString& name)
    {
        // Shows the window first when it is not shown, so a test can type into or click a window
        // it never opened.
        if (!desktop.isShown(window))
            desktop.show(window);
        return formWidget(desktop, window)->surface()->controlWidget({name, -1});
    }
    QLineEdit* box(const QString& window, const QString& name)
    {
        auto* lineEdit = qobject_cast<QLineEdit*>(control(window, name));
        // A control that is not a QLineEdit is reported here with its window and name, but the
        // test goes on and the caller gets a null pointer.
        EXPECT_NE(lineEdit, nullptr) << window.toStdString() << " " << name.toStdString();
        return lineEdit;
    }
    void type(const QString& window, const QString& name, const QString& text)
    {
        // keyClicks sends one key per character, so each character raises its own change event:
        // typing "20" records "txtsurf 2" and then "txtsurf 20".
        QTest::keyClicks(box(window, name), text);
    }
    // Enter is what starts the computations; typing, Tab or Backspace alone compute nothing, as
    // TypingAndLeavingABoxComputesNothing checks.
    void enter(const QString& window, const QString& name) { QTest::keyClick(box(window, name), Qt::Key_Return); }
    void click(const QString& window, const QString& name)
    {
        qobject_cast<QAbstractButton*>(control(window, name))->click();
    }
    QString text(const QString& window, const QString& name) const { return desktop.text(window, {name, -1}); }

    // Records "control text" at every change event of a window's boxes and labels.
    void recordChanges(const QString& window)
    {
        for (const ControlSpec& c : desktop.layouts().layout(window).controls)
            if (c.kind == ControlKind::Label || c.kind == ControlKind::TextBox)
                desktop.on(window, c.key.name, EventKind::Change, [this](const Event& e) {
                    // Each entry is the control name, a space, then the text read when the event
                    // fires, so a raw value and its rounded form give two entries.
                    changes << e.control.name + QLatin1Char(' ') + desktop.text(e.window, e.control);
                });
    }

    // The result cells of a window, with what they show.
    QStringList resultCells(const QString& window) const
    {
        // Cells come as "name text": the quantity and cost of each row in row order, then the
        // total, so a test can compare whole lists or check an ending such as " 00.00".
        QStringList cells;
        for (const SheetSpec& sheet : allSheets())
            if (sheet.window == window) {
                for (const MaterialRow& row : sheet.rows)
                    cells << row.quantityCell + QLatin1Char(' ') + text(window, row.quantityCell)
                          << row.costCell + QLatin1Char(' ') + text(window, row.costCell);
                cells << sheet.totalCell + QLatin1Char(' ') + text(window, sheet.totalCell);
            }
        return cells;
    }

    // A point by default; FrenchSheetWindowTest replaces it with a comma before SetUp binds the
    // sheets.
    QString decimalSeparator = QStringLiteral(".");
    Desktop desktop{formWidgets()};
    // Filled by the handlers recordChanges installs; tests clear it between steps they check
    // apart.
    QStringList changes;
};

// The slab sheet most tests drive: txtsurf takes the surface and the other boxes typed into take
// prices.
const QString slab = QStringLiteral("Form18");

TEST_F(SheetWindowTest, WorkedExamplesTypedIntoTheSheets)
{
    for (const SheetExample& example : sheetExamples()) {
        SCOPED_TRACE(example.what);
        SheetSpec sheet;
        // If several sheets share the window the last one wins.
        for (const SheetSpec& s : allSheets())
            if (s.window == example.window)
                sheet = s;
        for (const auto& [name, typed] : example.typed)
            type(sheet.window, name, typed);
        // Enter in the quantity box writes the quantity cells; then each price box that holds text
        // gets its own Enter, so rows left unpriced keep their 00.00 cost.
        enter(sheet.window, sheet.quantityBox);
        for (const MaterialRow& row : sheet.rows)
            if (!text(sheet.window, row.priceBox).isEmpty())
                enter(sheet.window, row.priceBox);
        for (const auto& [cell, shown] : example.shown)
            EXPECT_EQ(text(sheet.window, cell), shown) << cell.toStdString();
        // Closing and settling between examples makes the next example open a fresh window, since
        // a reopened sheet starts empty.
        desktop.close(sheet.window);
        settle();
    }
}

TEST_F(SheetWindowTest, EachResultIsWrittenRawThenShownInOrder)
{
    recordChanges(slab);
    // Worked values: Label2 is 12.5 × 1.125 = 14.0625, shown as 14.06; Label3 is 12.5 × 0.77 =
    // 9.625, shown 9.63; Label5 0.55 already has two decimals, so it has one entry only.
    type(slab, "txtsurf", "12.5");
    enter(slab, "txtsurf");
    // A shown text equal to its raw text is no change and raises no event.
    EXPECT_EQ(changes, (QStringList{"txtsurf 1", "txtsurf 12", "txtsurf 12.", "txtsurf 12.5", "Label2 14.0625",
                                    "Label2 14.06", "Label3 9.625", "Label3 9.63", "Label4 1.375", "Label4 1.38",
                                    "Label5 0.55", "Label6 0.825", "Label6 0.83"}));
    changes.clear();
    // Label22 is 9.625 × 3 = 28.875, built from the raw cement quantity and not from the shown
    // 9.63; the total Label26 equals it because no other row is priced.
    type(slab, "txtcim", "3");
    enter(slab, "txtcim");
    EXPECT_EQ(changes, (QStringList{"txtcim 3", "Label22 28.875", "Label22 28.88", "Label26 28.875", "Label26 28.88"}));
}

TEST_F(SheetWindowTest, EnterTypesNothingKeepsTheFocusAndGivesTheSameTextsTwice)
{
    type(slab, "txtsurf", "20");
    enter(slab, "txtsurf");
    const QStringList once = resultCells(slab);
    // Recording starts only after the first Enter, so just the second Enter's events are counted.
    recordChanges(slab);
    enter(slab, "txtsurf");
    EXPECT_EQ(resultCells(slab), once);
    EXPECT_EQ(text(slab, "txtsurf"), "20");
    // The box itself must raise no change: a repeated Enter leaves its text as it was.
    EXPECT_FALSE(changes.filter(QStringLiteral("txtsurf")).size()) << changes.join(u'|').toStdString();
    EXPECT_EQ(formWidget(desktop, slab)->focusWidget(), control(slab, "txtsurf"));
}

TEST_F(SheetWindowTest, TypingAndLeavingABoxComputesNothing)
{
    recordChanges(slab);
    type(slab, "txtsurf", "20");
    QTest::keyClick(box(slab, "txtsurf"), Qt::Key_Tab);
    type(slab, "txttrei", "3.5");
    QTest::keyClick(box(slab, "txttrei"), Qt::Key_Backspace);
    // Only box texts appear, so no result label changed; Backspace gives back "txttrei 3." as one
    // more change.
    EXPECT_EQ(changes,
              (QStringList{"txtsurf 2", "txtsurf 20", "txttrei 3", "txttrei 3.", "txttrei 3.5", "txttrei 3."}));
    for (const QString& cell : resultCells(slab))
        EXPECT_TRUE(cell.endsWith(QStringLiteral(" 00.00"))) << cell.toStdString();
}

TEST_F(SheetWindowTest, CellsStayAsWrittenUntilTheirOwnEnter)
{
    type(slab, "txtsurf", "20");
    enter(slab, "txtsurf");
    type(slab, "txttrei", "3.5");
    enter(slab, "txttrei");
    type(slab, "txtcim", "6.2");
    enter(slab, "txtcim");
    // 174.23 is the mesh cost 78.75 (20 × 1.125 × 3.5) plus the cement cost 95.48 (20 × 0.77 ×
    // 6.2).
    ASSERT_EQ(text(slab, "Label26"), "174.23");

    // A new surface without Enter in its box: a price Enter follows it, the quantities do not.
    box(slab, "txtsurf")->clear();
    type(slab, "txtsurf", "10");
    enter(slab, "txtcim");
    // 47.74 is 10 × 0.77 × 6.2: the cement Enter read the surface box, 10, although Label3 still
    // shows the quantity for 20.
    EXPECT_EQ(text(slab, "Label22"), "47.74");
    // 87.12 is 47.74 plus 39.375 (10 × 1.125 × 3.5): the total recomputes the mesh row from the
    // boxes while Label21 keeps 78.75.
    EXPECT_EQ(text(slab, "Label26"), "87.12");
    EXPECT_EQ(text(slab, "Label21"), "78.75"); // the mesh cost of the old surface
    EXPECT_EQ(text(slab, "Label3"), "15.40");  // the cement quantity of the old surface

    // Enter in the surface box rewrites the quantities and nothing else.
    enter(slab, "txtsurf");
    // 7.70 is 10 × 0.77.
    EXPECT_EQ(text(slab, "Label3"), "7.70");
    EXPECT_EQ(text(slab, "Label21"), "78.75");
    EXPECT_EQ(text(slab, "Label26"), "87.12");
}

// "OU" offers a choice to the user; the total still adds every priced row.
TEST_F(SheetWindowTest, OneEnterTotalsEveryPricedRow)
{
    const std::pair<const char*, const char*> typed[] = {{"txtsurf", "20"}, {"txttrei", "3.5"}, {"txtcim", "6.2"},
                                                         {"txtmél", "80"},  {"txtsab", "25"},   {"txtgra", "30"}};
    for (const auto& [name, value] : typed)
        type(slab, QString::fromUtf8(name), QString::fromUtf8(value));
    // The total is 78.75 + 95.48 + 176 (2.2 × 80) + 22 (0.88 × 25) + 39.6 (1.32 × 30) = 411.83;
    // this one Enter writes only the gravel cost Label25 and the total.
    enter(slab, "txtgra");
    EXPECT_EQ(text(slab, "Label25"), "39.60");
    EXPECT_EQ(text(slab, "Label26"), "411.83");
    for (const char* untouched : {"Label2", "Label21", "Label22", "Label23", "Label24"})
        EXPECT_EQ(text(slab, untouched), "00.00") << untouched;
}

TEST_F(SheetWindowTest, LengthAndWidthBoxesComputeNothing)
{
    // Form17 and Form64 take length, width and height; only Enter in the height box computes.
    for (const QString window : {"Form17", "Form64"}) {
        SCOPED_TRACE(window.toStdString());
        type(window, "txtlong", "5");
        type(window, "txtlarg", "4");
        type(window, "txthaut", "30");
        enter(window, "txthaut");
        const QStringList before = resultCells(window);
        recordChanges(window);
        box(window, "txtlong")->clear();
        type(window, "txtlong", "9");
        enter(window, "txtlong");
        enter(window, "txtlarg");
        EXPECT_EQ(resultCells(window), before);
        // Clearing raises "txtlong " with an empty text and typing 9 raises one more; the Enters
        // in txtlong and txtlarg raise nothing and leave the cells as the height Enter wrote them.
        EXPECT_EQ(changes, (QStringList{"txtlong ", "txtlong 9"}));
        changes.clear();
    }
}

TEST_F(SheetWindowTest, SheetsOpenEmptyWithTheFocusInTheFirstDimensionBox)
{
    const std::pair<const char*, const char*> firstBoxes[] = {
        {"Form18", "txtsurf"}, {"Form37", "txtsurf"}, {"Form17", "txtlong"}, {"Form64", "txtlong"}};
    for (const auto& [window, first] : firstBoxes) {
        desktop.show(QString::fromLatin1(window));
        // show runs first, so control() finds the window shown and only looks the box up.
        EXPECT_EQ(formWidget(desktop, window)->focusWidget(), control(window, first)) << window;
        for (const QString& cell : resultCells(window))
            EXPECT_TRUE(cell.endsWith(QStringLiteral(" 00.00"))) << cell.toStdString();
    }
}

TEST_F(SheetWindowTest, FermerClosesTheSheetAloneAndReopeningStartsAfresh)
{
    type(slab, "txtsurf", "20");
    enter(slab, "txtsurf");
    desktop.show(QStringLiteral("Form37"));
    // A sheet shown again keeps what was typed and computed: 22.50 is 20 × 1.125.
    desktop.show(slab); // to the front, everything kept
    EXPECT_EQ(text(slab, "txtsurf"), "20");
    EXPECT_EQ(text(slab, "Label2"), "22.50");

    // Command2 is the slab sheet's close button; only that sheet goes away, Form37 stays.
    click(slab, "Command2");
    settle();
    EXPECT_FALSE(desktop.exists(slab));
    EXPECT_TRUE(desktop.isShown(QStringLiteral("Form37")));
    desktop.show(slab);
    EXPECT_EQ(box(slab, "txtsurf")->text(), "");
    EXPECT_EQ(text(slab, "Label2"), "00.00");
    EXPECT_EQ(text(slab, "Label26"), "00.00");
}

TEST_F(SheetWindowTest, EachSheetHasItsOwnButtons)
{
    for (const SheetSpec& sheet : allSheets()) {
        SCOPED_TRACE(sheet.window.toStdString());
        type(sheet.window, sheet.quantityBox, "7");
        enter(sheet.window, sheet.quantityBox);
        const QStringList shown = resultCells(sheet.window);
        // The print button is clicked only on sheets whose confirmation window has a layout;
        // either way the sheet must stay shown with its cells unchanged.
        if (desktop.layouts().has(sheet.printConfirmation)) {
            click(sheet.window, sheet.printButton);
            EXPECT_TRUE(desktop.isShown(sheet.printConfirmation));
        }
        EXPECT_TRUE(desktop.isShown(sheet.window));
        EXPECT_EQ(resultCells(sheet.window), shown);
        click(sheet.window, sheet.closeButton);
        settle();
        EXPECT_FALSE(desktop.exists(sheet.window));
        // After the sheet closes, the confirmation is still shown exactly when it was opened, so
        // the close button closes the sheet alone.
        EXPECT_EQ(desktop.isShown(sheet.printConfirmation), desktop.layouts().has(sheet.printConfirmation));
    }
}

TEST_F(SheetWindowTest, NumbersBeyondTheRangeShowAClearTextAndTheSheetGoesOn)
{
    const QString outOfRange = outOfRangeText();
    // 1e309 is already beyond a double before any multiplication, so every cell derived from it
    // shows outOfRange.
    type(slab, "txtsurf", "1e309");
    enter(slab, "txtsurf");
    for (const char* cell : {"Label2", "Label3", "Label4", "Label5", "Label6"})
        EXPECT_EQ(text(slab, cell), outOfRange) << cell;

    // 1.7e308 fits, but not its 1.125 times: only that cell is out of range.
    box(slab, "txtsurf")->clear();
    type(slab, "txtsurf", "1.7e308");
    enter(slab, "txtsurf");
    EXPECT_EQ(text(slab, "Label2"), outOfRange);
    // 1.7e308 × 0.77 ≈ 1.309e308 fits and prints in full: "1309" and 305 zeros, 309 digits before
    // ".00".
    EXPECT_EQ(text(slab, "Label3"), QStringLiteral("1309") + QString(305, u'0') + QStringLiteral(".00"));
    type(slab, "txttrei", "2");
    type(slab, "txtcim", "0.5");
    enter(slab, "txtcim");
    // Label22 is about 1.309e308 × 0.5, which fits, while the total takes in the mesh cost built
    // on the overflowing Label2.
    EXPECT_NE(text(slab, "Label22"), outOfRange);
    EXPECT_EQ(text(slab, "Label26"), outOfRange);

    box(slab, "txtsurf")->clear();
    type(slab, "txtsurf", "20");
    enter(slab, "txtsurf");
    enter(slab, "txtcim");
    // The sheet recovers: 22.50 is 20 × 1.125 and 52.70 is the mesh 45 (22.5 × 2) plus the cement
    // 7.7 (15.4 × 0.5).
    EXPECT_EQ(text(slab, "Label2"), "22.50");
    EXPECT_EQ(text(slab, "Label26"), "52.70");
}

// Runs the same helpers with a comma as the separator the result cells show.
class FrenchSheetWindowTest : public SheetWindowTest {
protected:
    void SetUp() override
    {
        decimalSeparator = QStringLiteral(",");
        SheetWindowTest::SetUp();
    }
};

TEST_F(FrenchSheetWindowTest, CellsShowADecimalCommaWhileBoxesReadAPoint)
{
    recordChanges(slab);
    type(slab, "txtsurf", "12.5");
    enter(slab, "txtsurf");
    // The first four entries are the key events in txtsurf; the next three are raw and rounded
    // values written with a comma.
    EXPECT_EQ(changes.mid(4, 3), (QStringList{"Label2 14,0625", "Label2 14,06", "Label3 9,625"}));
    EXPECT_EQ(text(slab, "Label3"), "9,63");

    box(slab, "txtsurf")->clear();
    type(slab, "txtsurf", "12,5"); // the comma ends the number
    enter(slab, "txtsurf");
    // Only 12 was read: 12 × 1.125 = 13.50.
    EXPECT_EQ(text(slab, "Label2"), "13,50");
    type(slab, "txtcim", "6.2");
    enter(slab, "txtcim");
    // 12 × 0.77 × 6.2 = 57.288, shown 57,29; the total equals it because txttrei is empty.
    EXPECT_EQ(text(slab, "Label22"), "57,29");
    EXPECT_EQ(text(slab, "Label26"), "57,29");
}

// What the program shows under the system's regional settings, checked in
// the process that the test below starts with French ones.
void checkFrenchSystemSettings()
{
    EXPECT_EQ(systemDecimalSeparator(), ",");
    Desktop desktop{formWidgets()};
    // No separator is passed here, unlike the fixture, so the 7,70 below (20 × 0.77) shows the
    // comma came from the system settings.
    bindSheets(desktop);
    desktop.show(QStringLiteral("Form37"));
    auto* surface = qobject_cast<QLineEdit*>(
        formWidget(desktop, QStringLiteral("Form37"))->surface()->controlWidget({QStringLiteral("txtsurf"), -1}));
    QTest::keyClicks(surface, QStringLiteral("20"));
    QTest::keyClick(surface, Qt::Key_Return);
    EXPECT_EQ(desktop.text(QStringLiteral("Form37"), {QStringLiteral("Label3"), -1}), "7,70");
}

// The program takes its decimal separator from the system's regional
// settings, which Qt reads from LC_ALL, LC_NUMERIC or LANG when the program
// starts: the test runs itself again in a process started with French ones.
TEST(SheetRegionalSettings, FrenchSystemSettingsShowADecimalComma)
{
    const char* marker = "VORDEL_FRENCH_SETTINGS_CHECK";
    // The marker tells the re-run process to do the check instead of starting yet another child.
    if (qEnvironmentVariableIsSet(marker)) {
        checkFrenchSystemSettings();
        return;
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL takes precedence over LC_NUMERIC and LANG, so setting it alone is enough.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8"));
    environment.insert(QString::fromLatin1(marker), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The filter makes the child run this test and nothing else.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SheetRegionalSettings.FrenchSystemSettingsShowADecimalComma")});
    // Gives the child up to 60 seconds; a timeout stops the test here.
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // Exit code 0 would also come from a filter matching nothing, so the passed line proves the
    // one test really ran.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

} // namespace
