/*
 * Checks that what is written on a calculation sheet reaches the control of the same name on that
 * sheet's hidden print copy. allSheets() gives each sheet's window and printCopy pair; for
 * example, Form18 writes into Form44 and Form37 into Form10. Tests write either by typing with
 * QTest or through desktop.setText, then read the copy with desktop.text or watch it with Change
 * handlers registered through desktop.on. The copy is created by the sheet's first keystroke, not
 * by opening the sheet. It stays hidden, and it keeps its texts when the sheet is closed and
 * reopened.
 */
#include "DesktopFixture.h"

#include "printing/PrintCopies.h"
#include "sheets/Sheets.h"

namespace {

// Key for a single control, named in UTF-8, with index -1 as every lookup in this file uses.
ControlKey key(const char* name)
{
    return {QString::fromUtf8(name), -1};
}

class MirroringTest : public DesktopTest {
protected:
    // Records every text a control of a copy receives, in order.
    QStringList& follow(const QString& copy, const char* control)
    {
        // The list lives in the received map, keyed by control name. A std::map never moves its
        // elements when others are inserted, so the returned reference stays valid for the whole
        // test. The handler reads the copy's text at each Change, so every entry is the text just
        // after that change.
        auto& seen = received[QString::fromUtf8(control)];
        desktop.on(copy, QString::fromUtf8(control), EventKind::Change,
                   [this, copy, &seen](const Event& e) { seen << desktop.text(copy, e.control); });
        return seen;
    }
    QWidget* box(const QString& sheet, const char* name) { return control(sheet, QString::fromUtf8(name)); }

    // Lists filled by follow, one per control name.
    std::map<QString, QStringList> received;
};

TEST_F(MirroringTest, EachTypedCharacterReachesTheCopyAsItHappens)
{
    desktop.show(QStringLiteral("Form18"));
    EXPECT_FALSE(desktop.exists(QStringLiteral("Form44"))); // opening the sheet creates no copy
    const QStringList& surface = follow(QStringLiteral("Form44"), "txtsurf");
    // "12" and then Backspace give three changes on the copy, in order: "1", "12", "1".
    QTest::keyClicks(box(QStringLiteral("Form18"), "txtsurf"), QStringLiteral("12"));
    QTest::keyClick(box(QStringLiteral("Form18"), "txtsurf"), Qt::Key_Backspace);
    EXPECT_EQ(surface, (QStringList{"1", "12", "1"}));

    // Created by the first keystroke, hidden, and the focus stays in the sheet.
    EXPECT_TRUE(desktop.exists(QStringLiteral("Form44")));
    EXPECT_FALSE(desktop.isShown(QStringLiteral("Form44")));
    // Mirroring must not move the focus away from the box being typed into.
    EXPECT_EQ(focused(QStringLiteral("Form18")), box(QStringLiteral("Form18"), "txtsurf"));
}

TEST_F(MirroringTest, ResultsReachTheCopyInTheOrderTheSheetWritesThem)
{
    desktop.show(QStringLiteral("Form18"));
    QStringList onSheet, onCopy;
    // Registers handlers on both the sheet and its copy for the seven result labels. Each handler
    // appends "name=text" read at change time, so the two lists can be compared entry by entry.
    // The init-captures copy the pair's values into each handler.
    for (const char* cell : {"Label2", "Label3", "Label4", "Label5", "Label6", "Label21", "Label26"})
        for (auto [window, seen] :
             {std::pair{QStringLiteral("Form18"), &onSheet}, std::pair{QStringLiteral("Form44"), &onCopy}})
            desktop.on(window, QString::fromLatin1(cell), EventKind::Change,
                       [this, window = window, seen = seen](const Event& e) {
                           *seen << e.control.name + QLatin1Char('=') + desktop.text(window, e.control);
                       });
    // A surface, then a second value, each confirmed with Enter, make the sheet compute and write
    // its results.
    QTest::keyClicks(box(QStringLiteral("Form18"), "txtsurf"), QStringLiteral("20"));
    QTest::keyClick(box(QStringLiteral("Form18"), "txtsurf"), Qt::Key_Return);
    QTest::keyClicks(box(QStringLiteral("Form18"), "txttrei"), QStringLiteral("3.5"));
    QTest::keyClick(box(QStringLiteral("Form18"), "txttrei"), Qt::Key_Return);

    // Raw text then formatted text of each result, in the sheet's order: the
    // five quantities top row first, then the mesh cost and the total.
    EXPECT_EQ(onCopy, onSheet);
    // At least the seven results must have arrived before the first entry is inspected.
    ASSERT_GE(onCopy.size(), 7);
    EXPECT_TRUE(onCopy.first().startsWith(QStringLiteral("Label2=22"))) << onCopy.join(' ').toStdString();
    // After all the writes, each result label on the copy holds the same final text as on the
    // sheet.
    for (const char* cell : {"Label2", "Label3", "Label4", "Label5", "Label6", "Label21", "Label26"})
        EXPECT_EQ(desktop.text(QStringLiteral("Form44"), key(cell)), desktop.text(QStringLiteral("Form18"), key(cell)))
            << cell;
    EXPECT_EQ(desktop.text(QStringLiteral("Form44"), key("Label22")), QString()); // not computed: still empty
}

TEST_F(MirroringTest, TextsAreCopiedUnchanged)
{
    for (const QString& text : {QStringLiteral("abc"), QStringLiteral(" 1 250 "), QStringLiteral("12,5"), QString()}) {
        // Writing "x" first makes each following write a real change, even when the same text
        // comes round again. The texts, including the empty one, must arrive without being parsed
        // or reformatted.
        desktop.setText(QStringLiteral("Form18"), key("txtcim"), QStringLiteral("x"));
        desktop.setText(QStringLiteral("Form18"), key("txtcim"), text);
        EXPECT_EQ(desktop.text(QStringLiteral("Form44"), key("txtcim")), text);
    }
}

// Every mirrored control writes into the control of the same name on its own
// sheet's copy; a control that is not mirrored writes nothing.
TEST_F(MirroringTest, EveryBindingReachesItsOwnCopyOnly)
{
    // For each sheet, every mirrored control is given the text "window.name", which is unique to
    // that sheet and control, and must appear in the copy. Then every other copy that exists so
    // far must hold no mirrored text that begins with this sheet's window name.
    const std::vector<SheetSpec> sheets = allSheets();
    for (const SheetSpec& sheet : sheets) {
        desktop.show(sheet.window);
        for (const QString& name : mirroredControls(sheet)) {
            const QString text = sheet.window + QLatin1Char('.') + name;
            desktop.setText(sheet.window, {name, -1}, text);
            EXPECT_EQ(desktop.text(sheet.printCopy, {name, -1}), text);
        }
        for (const SheetSpec& other : sheets) {
            // Skips the sheet's own copy and copies not yet created, since those cannot be read.
            if (other.printCopy == sheet.printCopy || !desktop.exists(other.printCopy))
                continue;
            for (const QString& name : mirroredControls(other))
                EXPECT_FALSE(desktop.text(other.printCopy, {name, -1}).startsWith(sheet.window));
        }
    }
    // A material name of the slab sheet is not bound: its twin keeps its caption.
    desktop.setText(QStringLiteral("Form18"), key("Label8"), QStringLiteral("autre"));
    // The value compared is the caption the copy's Label8 starts with.
    EXPECT_EQ(desktop.text(QStringLiteral("Form44"), key("Label8")), QStringLiteral("Treillis soudé ( P 100 )"));
    // Writing through setText never shows a copy.
    for (const SheetSpec& sheet : sheets)
        EXPECT_FALSE(desktop.isShown(sheet.printCopy));
}

TEST_F(MirroringTest, TypingIntoOneSheetChangesOnlyItsCopy)
{
    // Form18 is given a surface without being shown, so its copy holds "20" before Form37 is used.
    desktop.setText(QStringLiteral("Form18"), key("txtsurf"), QStringLiteral("20"));
    desktop.show(QStringLiteral("Form37"));
    // Typing into Form37 changes only Form10. Form44 keeps "20", and two other windows are never
    // created.
    QTest::keyClicks(box(QStringLiteral("Form37"), "txtsurf"), QStringLiteral("7"));
    EXPECT_EQ(desktop.text(QStringLiteral("Form10"), key("txtsurf")), QStringLiteral("7"));
    EXPECT_EQ(desktop.text(QStringLiteral("Form44"), key("txtsurf")), QStringLiteral("20"));
    EXPECT_FALSE(desktop.exists(QStringLiteral("Form43")));
    EXPECT_FALSE(desktop.exists(QStringLiteral("Form65")));
}

TEST_F(MirroringTest, ClosingAndReopeningTheSheetLeavesTheCopyAsItWas)
{
    desktop.show(QStringLiteral("Form18"));
    QTest::keyClicks(box(QStringLiteral("Form18"), "txtsurf"), QStringLiteral("20"));
    QTest::keyClick(box(QStringLiteral("Form18"), "txtsurf"), Qt::Key_Return);
    QTest::keyClicks(box(QStringLiteral("Form18"), "txttrei"), QStringLiteral("3.5"));
    QTest::keyClick(box(QStringLiteral("Form18"), "txttrei"), Qt::Key_Return);
    const QString cost = desktop.text(QStringLiteral("Form44"), key("Label21"));
    ASSERT_FALSE(cost.isEmpty());

    // Closing through the sheet's Command2 unloads the sheet itself, while its copy keeps what it
    // received.
    QTest::mouseClick(box(QStringLiteral("Form18"), "Command2"), Qt::LeftButton); // "Fermer"
    settle();
    ASSERT_FALSE(desktop.exists(QStringLiteral("Form18")));
    desktop.show(QStringLiteral("Form18"));
    // The reopened sheet starts again with its initial result text, yet the copy still shows the
    // surface and cost it had before.
    EXPECT_EQ(desktop.text(QStringLiteral("Form18"), key("Label2")), QStringLiteral("00.00"));
    EXPECT_EQ(desktop.text(QStringLiteral("Form44"), key("txtsurf")), QStringLiteral("20"));
    EXPECT_EQ(desktop.text(QStringLiteral("Form44"), key("Label21")), cost);

    // A new surface and Enter: new quantities beside the earlier prices and costs.
    QTest::keyClicks(box(QStringLiteral("Form18"), "txtsurf"), QStringLiteral("1"));
    QTest::keyClick(box(QStringLiteral("Form18"), "txtsurf"), Qt::Key_Return);
    EXPECT_EQ(desktop.text(QStringLiteral("Form44"), key("txtsurf")), QStringLiteral("1"));
    EXPECT_EQ(desktop.text(QStringLiteral("Form44"), key("Label2")),
              desktop.text(QStringLiteral("Form18"), key("Label2")));
    EXPECT_EQ(desktop.text(QStringLiteral("Form44"), key("txttrei")), QStringLiteral("3.5"));
    EXPECT_EQ(desktop.text(QStringLiteral("Form44"), key("Label21")), cost);
}

} // namespace
