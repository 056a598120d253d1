// The stored layouts of the four quantity sheets against what their handlers
// and print copies rely on: the names, kinds and looks of their controls.
#include "QStringPrinting.h"
#include "framework/Colour.h"
#include "framework/LayoutCatalogue.h"
#include "sheets/Sheets.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Sheet lines are yellow, box and cell texts blue, and result cells sit on dark yellow.
const QColor yellow(0xFF, 0xFF, 0x00);
const QColor blue(0x00, 0x00, 0xFF);
const QColor darkYellow(0xC0, 0xC0, 0x00);

// Inner is the inner area in twips; storesGround tells whether the window stores its own
// background colour; lines counts its line controls; focusOrder lists its focus-taking controls by
// rising tab index.
struct SheetLayout {
    const char* window;
    const char* caption;
    QRect inner;
    bool storesGround;
    int lines;
    QStringList focusOrder;
};

// clang-format off
const SheetLayout sheetLayouts[] = {
    {"Form18", "Terrasse coulée en pleine terre", {690, 1770, 10395, 6405}, true, 27,
     {"txtsurf", "txttrei", "txtcim", "txtmél", "txtsab", "txtgra", "Command3", "Command2"}},
    {"Form37", "Chape au mortier sur terrasse béton", {660, 1920, 10215, 4545}, true, 23,
     {"txtsurf", "txtsab", "txtcim", "Command2", "Command1"}},
    {"Form17", "Terrasse coulée sur remblaie", {300, 540, 10860, 7785}, true, 31,
     {"txtlong", "txtlarg", "txthaut", "txttrei", "txtcim", "txtmél", "txtsab", "txtgra", "txttou", "Command3",
      "Command2"}},
    {"Form64", "", {630, 1035, 10650, 6960}, false, 35,
     {"txtlong", "txtlarg", "txthaut", "txtpavé", "txtbord", "txtcim", "txtsab", "txtgra", "Command3", "Command2"}},
};
// clang-format on

WindowSpec layoutOf(const QString& window)
{
    // Each call builds a fresh catalogue and returns its stored layout for the window.
    return LayoutCatalogue().layout(window);
}

const ControlSpec& controlOf(const WindowSpec& layout, const QString& name)
{
    // A missing control records a failure and returns this static empty spec, so the caller still
    // gets a reference and its checks fail against default values instead of crashing.
    static const ControlSpec missing;
    const ControlSpec* control = layout.find({name, -1});
    EXPECT_NE(control, nullptr) << layout.name.toStdString() << " has no " << name.toStdString();
    return control ? *control : missing;
}

void expectInputBox(const ControlSpec& c)
{
    SCOPED_TRACE(c.key.name.toStdString());
    EXPECT_EQ(c.kind, ControlKind::TextBox);
    EXPECT_EQ(c.rect.size(), QSize(975, 285));
    EXPECT_EQ(c.foreColor, blue);
    EXPECT_EQ(c.font.toString(), "MS Sans Serif 8.25 bold");
    EXPECT_TRUE(c.centred);
    EXPECT_TRUE(c.border);
}

// The "00.00" caption also marks a label as a result cell in ControlsTheSheetsNameHaveTheirLook.
void expectResultCell(const ControlSpec& c)
{
    SCOPED_TRACE(c.key.name.toStdString());
    EXPECT_EQ(c.kind, ControlKind::Label);
    EXPECT_EQ(c.caption, "00.00");
    EXPECT_EQ(c.rect.size(), QSize(975, 255));
    EXPECT_EQ(c.foreColor, blue);
    EXPECT_EQ(c.backColor, darkYellow);
    EXPECT_FALSE(c.transparent);
    EXPECT_TRUE(c.border);
    EXPECT_TRUE(c.centred);
    EXPECT_EQ(c.font.toString(), "MS Sans Serif 8.25 bold");
}

TEST(SheetLayouts, WindowsFramesAndFocusOrder)
{
    for (const SheetLayout& expected : sheetLayouts) {
        SCOPED_TRACE(expected.window);
        const WindowSpec layout = layoutOf(QString::fromLatin1(expected.window));
        EXPECT_EQ(layout.caption, QString::fromUtf8(expected.caption));
        EXPECT_EQ(layout.inner, expected.inner);
        EXPECT_EQ(layout.backColor.has_value(), expected.storesGround);
        EXPECT_TRUE(layout.framed);
        EXPECT_TRUE(layout.icon.isEmpty());

        int lines = 0;
        std::vector<std::pair<int, QString>> focusable;
        for (const ControlSpec& c : layout.controls) {
            if (c.kind == ControlKind::Line) {
                ++lines;
                EXPECT_EQ(c.foreColor, yellow) << c.key.name.toStdString();
                EXPECT_EQ(c.lineWidth, 2) << c.key.name.toStdString();
                // A line counts as straight when it is vertical (equal x) or horizontal (equal y).
                const bool straight = c.line.x1() == c.line.x2() || c.line.y1() == c.line.y2();
                EXPECT_TRUE(straight) << c.key.name.toStdString();
            }
            if (c.takesFocus())
                focusable.emplace_back(c.tabIndex, c.key.name);
        }
        EXPECT_EQ(lines, expected.lines);
        // Pairs sort by tab index first, so the names come out in tab order.
        std::sort(focusable.begin(), focusable.end());
        QStringList focusOrder;
        for (const auto& [tab, name] : focusable)
            focusOrder << name;
        EXPECT_EQ(focusOrder, expected.focusOrder);
    }
}

// Everything the mechanism names exists, with the look of its kind; every
// box and result cell of the window is one the mechanism knows, since the
// print copies mirror them all by name.
TEST(SheetLayouts, ControlsTheSheetsNameHaveTheirLook)
{
    for (const SheetSpec& sheet : allSheets()) {
        SCOPED_TRACE(sheet.window.toStdString());
        const WindowSpec layout = layoutOf(sheet.window);
        // The quantity box has to be one of the dimension boxes.
        EXPECT_TRUE(sheet.dimensionBoxes.contains(sheet.quantityBox));
        const QStringList boxes = sheet.inputBoxes();
        const QStringList cells = sheet.resultCells();
        for (const QString& name : cells)
            expectResultCell(controlOf(layout, name));
        for (const QString& name : boxes)
            expectInputBox(controlOf(layout, name));
        // The reverse check: every text box must have the input look, and every "00.00" label must
        // be a result cell the sheet knows.
        for (const ControlSpec& c : layout.controls) {
            if (c.kind == ControlKind::TextBox)
                expectInputBox(c); // the boxes without a calculation too
            if (c.kind == ControlKind::Label && c.caption == "00.00") {
                EXPECT_TRUE(cells.contains(c.key.name)) << c.key.name.toStdString();
            }
        }
        EXPECT_EQ(controlOf(layout, sheet.printButton).caption, "Imprimer");
        EXPECT_EQ(controlOf(layout, sheet.closeButton).caption, "Fermer");
        // Sorting totalOrder must give 0, 1, 2 and so on, one value per row: an order of {0, 2, 3,
        // 4, 1} sorts to {0, 1, 2, 3, 4} and covers five rows once each.
        std::vector<int> everyRow = sheet.totalOrder;
        std::sort(everyRow.begin(), everyRow.end());
        for (size_t row = 0; row < sheet.rows.size(); ++row)
            EXPECT_EQ(everyRow.at(row), int(row)) << "the total adds every row once";
    }
}

// The surface boxes store their white ground; the other boxes take the platform's.
TEST(SheetLayouts, OnlyTheSurfaceBoxesStoreAGround)
{
    for (const char* window : {"Form18", "Form37", "Form17", "Form64"}) {
        for (const ControlSpec& c : layoutOf(QString::fromLatin1(window)).controls) {
            if (c.kind == ControlKind::TextBox) {
                // A text box stores a background colour exactly when it is txtsurf.
                EXPECT_EQ(c.backColor.has_value(), c.key.name == "txtsurf")
                    << window << " " << c.key.name.toStdString();
            }
        }
    }
}

// The static labels that the paver sheet's print copy mirrors.
TEST(SheetLayouts, PaverSheetKeepsTheStaticLabelsItsCopyMirrors)
{
    const WindowSpec layout = layoutOf(QStringLiteral("Form64"));
    const std::pair<const char*, const char*> labels[] = {{"Label3", "Ciment ( cpa 32.5R )"},
                                                          {"Label5", "Sable ( à bâtir )"},
                                                          {"Label6", "Gravillon"},
                                                          {"Label24", "Largeur"}};
    // The captions go through fromUtf8 because some hold accented letters.
    for (const auto& [name, caption] : labels)
        EXPECT_EQ(controlOf(layout, QString::fromLatin1(name)).caption, QString::fromUtf8(caption));
}

} // namespace
