/*
 * Checks the stored layouts of the print copies against their sheets. For every sheet, its copy
 * must list the sheet's non-button controls in the same order, with the same fonts, sizes and
 * centring, black lines, unframed boxes, and result cells emptied and made transparent. A second
 * test pins the window rectangles and a few control positions and colours of four copies. The last
 * test checks that each sheet's bound boxes and cells are exactly its text boxes and its "00.00"
 * labels, and that 70 controls are mirrored in all.
 */
#include "DesktopFixture.h"

#include "printing/PrintCopies.h"
#include "sheets/Sheets.h"

namespace {

const QColor yellow(0xFF, 0xFF, 0x00); // &H0000FFFF&
const QColor blue(0x00, 0x00, 0xFF);   // &H00FF0000&
const QColor black(Qt::black);
const QColor white(Qt::white);

class PrintCopyLayoutTest : public DesktopTest {
protected:
    WindowSpec layout(const QString& window) { return desktop.layouts().layout(window); }
    // Throwing instead of returning null turns a missing control into a test failure that names
    // the window and the control, instead of a null dereference.
    static const ControlSpec& control(const WindowSpec& spec, const char* name)
    {
        const ControlSpec* c = spec.find({QString::fromUtf8(name), -1});
        if (!c)
            throw std::runtime_error(spec.name.toStdString() + " has no " + name);
        return *c;
    }
};

// What every copy shares: its sheet's controls less the buttons, in stored
// order, black on white, boxes unframed, result cells empty and unframed.
TEST_F(PrintCopyLayoutTest, EachCopyIsItsSheetLaidOutForPaper)
{
    for (const SheetSpec& sheetSpec : allSheets()) {
        SCOPED_TRACE(sheetSpec.printCopy.toStdString());
        const WindowSpec sheet = layout(sheetSpec.window);
        const WindowSpec copy = layout(sheetSpec.printCopy);
        EXPECT_EQ(copy.name, sheetSpec.printCopy);
        EXPECT_TRUE(copy.caption.isEmpty());
        EXPECT_EQ(copy.backColor, white);

        QStringList sheetNames, copyNames;
        // Buttons are dropped because copies carry none; the full key string is compared, so array
        // indexes must match too.
        for (const ControlSpec& c : sheet.controls)
            if (c.kind != ControlKind::Button)
                sheetNames << c.key.toString();
        for (const ControlSpec& c : copy.controls)
            copyNames << c.key.toString();
        EXPECT_EQ(copyNames, sheetNames);

        for (const ControlSpec& c : copy.controls) {
            const ControlSpec& original = *sheet.find(c.key);
            const std::string name = c.key.name.toStdString();
            EXPECT_NE(c.foreColor, yellow) << name;
            EXPECT_EQ(c.font, original.font) << name;
            // Only the size is compared, since copies may move controls, as the next test shows
            // for Form10.
            EXPECT_EQ(c.rect.size(), original.rect.size()) << name;
            EXPECT_EQ(c.centred, original.centred) << name;
            if (c.kind == ControlKind::Line) {
                EXPECT_EQ(c.foreColor, black) << name;
            }
            if (c.kind == ControlKind::TextBox) {
                EXPECT_FALSE(c.border) << name;
            }
            // Result cells are known by name from the sheet spec; on the sheet they show "00.00",
            // and on the copy they start empty.
            if (sheetSpec.resultCells().contains(c.key.name)) {
                EXPECT_EQ(original.caption, QStringLiteral("00.00")) << name;
                EXPECT_TRUE(c.caption.isEmpty()) << name;
                EXPECT_TRUE(c.transparent) << name;
                EXPECT_FALSE(c.border) << name;
            } else if (c.kind == ControlKind::Label) {
                EXPECT_EQ(c.caption, original.caption) << name;
                EXPECT_EQ(c.transparent, original.transparent) << name;
            }
        }
    }
}

TEST_F(PrintCopyLayoutTest, CopiesStandWhereTheirTablesSay)
{
    const WindowSpec f44 = layout(QStringLiteral("Form44"));
    EXPECT_EQ(f44.inner, QRect(645, 1350, 10410, 6375));
    EXPECT_FALSE(f44.framed);
    EXPECT_EQ(control(f44, "txtsurf").rect.topLeft(), QPoint(4680, 960));
    EXPECT_EQ(control(f44, "Line1").line, QLine(360, 1560, 6600, 1560));
    EXPECT_EQ(control(f44, "Label7").foreColor, black);  // "QUANTITE MATERIAUX"
    EXPECT_EQ(control(f44, "Label13").foreColor, black); // "OU"
    EXPECT_EQ(control(f44, "Label2").foreColor, blue);
    EXPECT_EQ(control(f44, "txtsurf").backColor, white);

    const WindowSpec f43 = layout(QStringLiteral("Form43"));
    EXPECT_EQ(f43.inner, QRect(270, 675, 11325, 7770));
    EXPECT_FALSE(f43.framed);
    EXPECT_EQ(control(f43, "txtlong").rect.topLeft(), QPoint(4800, 840));
    EXPECT_EQ(control(f43, "Label39").rect.topLeft(), QPoint(9240, 6960));
    EXPECT_EQ(control(f43, "Line1").line, QLine(360, 2160, 6600, 2160));

    // On the screed copy the cement cost cell sits 120 twips below its row,
    // and "Prix T/Q" 120 twips to the right.
    const WindowSpec f10 = layout(QStringLiteral("Form10"));
    EXPECT_EQ(f10.inner, QRect(585, 3345, 10200, 4545));
    EXPECT_FALSE(f10.framed);
    EXPECT_EQ(control(f10, "Label3").rect.topLeft(), QPoint(4680, 2640));
    EXPECT_EQ(control(f10, "Label22").rect.topLeft(), QPoint(8880, 2760));
    EXPECT_EQ(control(f10, "Label27").rect.topLeft(), QPoint(8760, 1200));
    EXPECT_EQ(control(f10, "Label24").rect.topLeft(), QPoint(8880, 1920));

    // The paver copy keeps a frame and prints all in black.
    const WindowSpec f65 = layout(QStringLiteral("Form65"));
    EXPECT_EQ(f65.inner, QRect(660, 1080, 10650, 6945));
    EXPECT_TRUE(f65.framed);
    EXPECT_EQ(control(f65, "txtlong").rect.topLeft(), QPoint(4800, 600));
    EXPECT_EQ(control(f65, "txtlong").foreColor, black);
    EXPECT_EQ(control(f65, "Label8").foreColor, black);
    EXPECT_EQ(control(f65, "Label39").rect.topLeft(), QPoint(9240, 6240));
}

// Each sheet's copy follows every input box and every result cell of the
// sheet, and nothing else but the paver copy's four captions.
TEST_F(PrintCopyLayoutTest, CopiesFollowEveryBoxAndResultCell)
{
    int bindings = 0;
    for (const SheetSpec& sheetSpec : allSheets()) {
        SCOPED_TRACE(sheetSpec.window.toStdString());
        const WindowSpec sheet = layout(sheetSpec.window);
        QStringList boxes, cells;
        for (const ControlSpec& c : sheet.controls) {
            // The expected inputs are the sheet's text boxes, and the expected results are its
            // labels captioned "00.00".
            if (c.kind == ControlKind::TextBox)
                boxes << c.key.name;
            if (c.kind == ControlKind::Label && c.caption == QStringLiteral("00.00"))
                cells << c.key.name;
        }
        QStringList boundBoxes = sheetSpec.inputBoxes(), boundCells = sheetSpec.resultCells();
        // All four lists are sorted because only which names are bound matters here, not their
        // order.
        boxes.sort();
        cells.sort();
        boundBoxes.sort();
        boundCells.sort();
        EXPECT_EQ(boundBoxes, boxes);
        EXPECT_EQ(boundCells, cells);
        // Each extra caption followed by a copy must name a label on the sheet, and only the paver
        // copy has any.
        for (const QString& name : printCopyOf(sheetSpec).followedCaptions)
            EXPECT_EQ(sheet.find({name, -1})->kind, ControlKind::Label) << name.toStdString();
        bindings += int(mirroredControls(sheetSpec).size());
    }
    // This total is summed over all sheets, so adding or dropping a binding on any sheet changes
    // it.
    EXPECT_EQ(bindings, 70);
}

} // namespace
