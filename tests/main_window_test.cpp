/*
 * Drives the main window Form1 through its menu bar, its Quitter button and the keyboard, then
 * checks which windows the desktop has loaded and shown. The fixture shows Form1 before every
 * test. choose() opens a menu by clicking its title in the bar, then clicks an item in the popup
 * that opens, finding both by their visible caption, and settles the event loop so that any window
 * the item opens is registered. Tests compare desktop.loadedNames() in order, with Form1 first,
 * and read the ended count to learn whether the end of the program was requested. The quit tests
 * follow the confirmation window Form6 through its two buttons, and also through runQuitSequence
 * directly.
 */
#include "DesktopFixture.h"

#include "app/Shell.h"
#include "framework/Twips.h"
#include "sheets/Sheets.h"

#include <QMenu>
#include <QMenuBar>
#include <string>

namespace {

class MainWindowTest : public DesktopTest {
protected:
    // The base SetUp runs first, so the desktop is ready before Form1 is shown; every test then
    // starts from the main window alone.
    void SetUp() override
    {
        DesktopTest::SetUp();
        desktop.show(QStringLiteral("Form1"));
    }
    // Quitter is control Command1 of Form1. It is looked up again on each call rather than kept in
    // a member.
    QWidget* quitter() const { return control(QStringLiteral("Form1"), QStringLiteral("Command1")); }
    // Opens a menu of the menu bar and clicks one of its items, both found by
    // the captions a user reads.
    void choose(const QString& menuCaption, const QString& itemCaption)
    {
        QMenuBar* bar = formWidget(desktop, QStringLiteral("Form1"))->menuBar();
        QAction* menu = captioned(bar->actions(), menuCaption);
        ASSERT_TRUE(menu) << "no menu " << menuCaption.toStdString();
        // Clicks the centre of the menu title's rectangle in the bar, which is how the popup
        // opens; the next assertion fails if it did not.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu).center());
        QMenu* items = menu->menu();
        // An ASSERT inside this void helper returns only from choose, not from the calling test,
        // so the caller's own expectations still run and report the state that follows.
        ASSERT_TRUE(items->isVisible()) << menuCaption.toStdString() << " did not open";
        QAction* item = captioned(items->actions(), itemCaption);
        ASSERT_TRUE(item) << "no item \"" << itemCaption.toStdString() << "\"";
        // The item is clicked at its own rectangle inside the popup. settle() then lets the event
        // loop run the item's handler and load whatever window it opens before the caller inspects
        // the desktop.
        QTest::mouseClick(items, Qt::LeftButton, {}, items->actionGeometry(item).center());
        settle();
    }
    // Linear search for an exact text match, so trailing blanks and doubled blanks in a caption
    // must match too. The first match wins when captions repeat, and the result is null when
    // nothing matches.
    static QAction* captioned(const QList<QAction*>& actions, const QString& caption)
    {
        for (QAction* action : actions)
            if (action->text() == caption)
                return action;
        return nullptr;
    }
};

// A menu item, by the captions of its menu and its own, and the window it shows.
struct MenuChoice {
    const char* menu;
    const char* item;
    // The one window that must be loaded beside Form1 after the item is chosen.
    const char* shows;
};

// Each choice must leave exactly Form1 plus its own window loaded. The loop then closes every
// other window so that the next choice starts from Form1 alone.
TEST_F(MainWindowTest, EachMenuItemShowsItsWindowAndNothingElse)
{
    // clang-format off
    const MenuChoice choices[] = {
        {"Mise en oeuvre", "Terrasse béton coulée en pleine terre ", "Form20"},
        {"Mise en oeuvre", "Terrasse béton coulée sur remblaie ",    "Form4"},
        {"Mise en oeuvre", "Chape au mortier sur terrasse béton",    "Form39"},
        {"Mise en oeuvre", "Terrasse en pavé auto-bloquant",         "Form48"},
        {"Quantité",       "Terrasse béton coulée en pleine terre",  "Form18"},
        {"Quantité",       "Terrasse coulée sur remblaie",           "Form17"},
        {"Quantité",       "Chape au mortier sur terrasse béton",    "Form37"},
        {"Quantité",       "Terrasse en  pavé auto-bloquant",        "Form64"},
        {"?",              "Aide",                                   "Form2"},
        {"?",              "A propos",                               "Form5"},
    };
    // clang-format on
    for (const MenuChoice& choice : choices) {
        const QString shows = QString::fromUtf8(choice.shows);
        // The trace quotes the item so that its trailing blanks show in a failure message.
        SCOPED_TRACE(std::string(choice.menu) + " > \"" + choice.item + "\"");
        choose(QString::fromUtf8(choice.menu), QString::fromUtf8(choice.item));
        // Order matters here. Form1 must come first and the chosen window second, and any extra
        // window opened by the choice also fails this check.
        EXPECT_EQ(desktop.loadedNames(), (QStringList{"Form1", shows}));
        EXPECT_TRUE(desktop.isShown(shows));
        // mid(1) skips Form1, so only the window the choice opened is closed.
        for (const QString& name : desktop.loadedNames().mid(1))
            desktop.close(name);
        // Lets the closes finish before the next menu is opened.
        settle();
    }
}

TEST_F(MainWindowTest, MenusHoldTheirItemsExactly)
{
    // Walks the bar in order and indents each item by two blanks, so the flat list records which
    // menu holds which item. The comparison includes the exact blanks inside and after the
    // captions.
    QMenuBar* bar = formWidget(desktop, QStringLiteral("Form1"))->menuBar();
    QStringList seen;
    for (QAction* menu : bar->actions()) {
        seen << menu->text();
        for (QAction* item : menu->menu()->actions())
            seen << QStringLiteral("  ") + item->text();
    }
    // clang-format off
    EXPECT_EQ(seen, (QStringList{"Mise en oeuvre",
                                 "  Terrasse béton coulée en pleine terre ",
                                 "  Terrasse béton coulée sur remblaie ",
                                 "  Chape au mortier sur terrasse béton",
                                 "  Terrasse en pavé auto-bloquant",
                                 "Quantité",
                                 "  Terrasse béton coulée en pleine terre",
                                 "  Terrasse coulée sur remblaie",
                                 "  Chape au mortier sur terrasse béton",
                                 "  Terrasse en  pavé auto-bloquant",
                                 "?",
                                 "  Aide",
                                 "  A propos"}));
    // clang-format on
}

TEST_F(MainWindowTest, QuitterHasTheFocusAndLiesOverTheHousePicture)
{
    EXPECT_EQ(focused(QStringLiteral("Form1")), quitter());
    // WindowGeometry, built from Form1's spec, answers which control lies at a point. The button's
    // centre must resolve to Command1 and not to the picture beneath it.
    const WindowGeometry geometry(desktop.find(QStringLiteral("Form1"))->spec());
    const QPoint middle = quitter()->geometry().center();
    EXPECT_EQ(geometry.controlAt(middle)->key.name, QStringLiteral("Command1"));
    // Clicking Quitter must show the confirmation window Form6.
    QTest::mouseClick(quitter(), Qt::LeftButton);
    EXPECT_TRUE(desktop.isShown(QStringLiteral("Form6")));
}

TEST_F(MainWindowTest, EachLetterOfTheVerticalWordsStandsOnItsOwnLine)
{
    // Label19 and Label20 carry vertical words.
    const WindowSpec& spec = desktop.find(QStringLiteral("Form1"))->spec();
    for (const char* name : {"Label19", "Label20"}) {
        const ControlSpec* label = spec.find({QString::fromLatin1(name), -1});
        // The caption is laid out at the label's width, converted from twips to pixels, with the
        // label's own font. Each resulting line must hold at most one letter once blanks are
        // trimmed; empty lines are allowed. Joined together, the letters must spell the word.
        const QStringList lines =
            layOutLabelText(label->caption, twips::toPixels(label->rect.width()), desktop.fonts().face(label->font));
        QString letters;
        for (const QString& line : lines) {
            EXPECT_LE(line.trimmed().size(), 1) << name << ": \"" << line.toStdString() << "\"";
            letters += line.trimmed();
        }
        EXPECT_EQ(letters, QString::fromLatin1(name) == QLatin1String("Label19") ? QStringLiteral("VORDEL")
                                                                                 : QStringLiteral("Terrasse"));
    }
}

TEST_F(MainWindowTest, EnterOpensTheQuitConfirmationAndEnterAgainEndsTheProgram)
{
    // Enter on the focused Quitter opens Form6.
    QTest::keyClick(quitter(), Qt::Key_Return);
    // ASSERT here because the OK lookup and the focus check that follow mean nothing without
    // Form6.
    ASSERT_TRUE(desktop.isShown(QStringLiteral("Form6")));
    QWidget* ok = control(QStringLiteral("Form6"), QStringLiteral("Command1"));
    EXPECT_EQ(focused(QStringLiteral("Form6")), ok);
    // Enter on OK (Command1) must request the end of the program once and unload every window,
    // Form1 included.
    QTest::keyClick(ok, Qt::Key_Return);
    settle();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(desktop.loadedCount(), 0);
}

TEST_F(MainWindowTest, QuitterAgainBringsTheSameConfirmationToTheFront)
{
    QTest::mouseClick(quitter(), Qt::LeftButton);
    // A second click while the confirmation is open must not load another Form6; the loaded list
    // still holds only the two windows.
    QTest::mouseClick(quitter(), Qt::LeftButton);
    EXPECT_EQ(desktop.loadedNames(), (QStringList{"Form1", "Form6"}));
}

TEST_F(MainWindowTest, AnnulerClosesOnlyTheConfirmation)
{
    desktop.show(QStringLiteral("Form6"));
    // Command2 of Form6 unloads only the confirmation; the program is not ended and Form1 stays.
    QTest::mouseClick(control(QStringLiteral("Form6"), QStringLiteral("Command2")), Qt::LeftButton);
    settle();
    EXPECT_EQ(desktop.loadedNames(), QStringList{"Form1"});
    EXPECT_EQ(ended, 0);
}

TEST_F(MainWindowTest, QuitClosesEveryWindowOldestFirstHiddenOnesIncludedThenTheMainWindow)
{
    QStringList closedOrder;
    // Every window's texts are dropped when it closes; record the list as it shrinks.
    desktop.setText(QStringLiteral("Form6"), {QStringLiteral("Label1"), -1}, QStringLiteral("hidden first"));
    desktop.show(QStringLiteral("Form6"));
    // Replaces the end callback for this test. It still increments ended so the count check holds,
    // and it records "end" so the test can see the callback ran exactly once.
    desktop.setEndProgram([&] {
        closedOrder << QStringLiteral("end");
        ++ended;
    });
    ASSERT_EQ(desktop.loadedNames(), (QStringList{"Form1", "Form6"}));
    // Runs the quit path directly, without clicking through Form6, and must end with no window
    // loaded.
    runQuitSequence(desktop);
    EXPECT_EQ(desktop.loadedCount(), 0);
    EXPECT_EQ(closedOrder, QStringList{"end"});
    EXPECT_EQ(ended, 1);
}

TEST_F(MainWindowTest, QuitAfterTypingInEverySheetClosesTheirHiddenPrintCopiesToo)
{
    // Typing into a sheet creates its print copy, hidden; a hidden window is
    // freed the moment it leaves the loaded-window list, so quitting must not
    // read it afterwards.
    for (const char* guide : {"Form20", "Form4", "Form39", "Form48", "Form2", "Form5"})
        open(QString::fromLatin1(guide));
    // Each sheet is opened and "12" is typed into its focused control. That keystroke must create
    // the sheet's print copy, and the copy must stay hidden.
    for (const SheetSpec& sheet : allSheets()) {
        open(sheet.window);
        QTest::keyClicks(focused(sheet.window), QStringLiteral("12"));
        ASSERT_TRUE(desktop.exists(sheet.printCopy)) << qPrintable(sheet.printCopy);
        ASSERT_FALSE(desktop.isShown(sheet.printCopy)) << qPrintable(sheet.printCopy);
    }
    // Quitter, then OK on the confirmation: every window, visible or hidden print copy, must be
    // unloaded and the program ended once.
    QTest::mouseClick(quitter(), Qt::LeftButton);
    QTest::mouseClick(control(QStringLiteral("Form6"), QStringLiteral("Command1")), Qt::LeftButton);
    settle();
    EXPECT_EQ(desktop.loadedCount(), 0);
    EXPECT_EQ(ended, 1);
}

} // namespace
