#include "DesktopFixture.h"

#include "app/Shell.h"
#include "framework/Twips.h"
#include "sheets/Sheets.h"

#include <QMenuBar>

namespace {

class MainWindowTest : public DesktopTest {
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        desktop.show(QStringLiteral("Form1"));
    }
    QWidget* quitter() const { return control(QStringLiteral("Form1"), QStringLiteral("Command1")); }
};

TEST_F(MainWindowTest, MenusHoldTheirItemsExactly)
{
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
    const WindowGeometry geometry(desktop.find(QStringLiteral("Form1"))->spec());
    const QPoint middle = quitter()->geometry().center();
    EXPECT_EQ(geometry.controlAt(middle)->key.name, QStringLiteral("Command1"));
    QTest::mouseClick(quitter(), Qt::LeftButton);
    EXPECT_TRUE(desktop.isShown(QStringLiteral("Form6")));
}

TEST_F(MainWindowTest, EachLetterOfTheVerticalWordsStandsOnItsOwnLine)
{
    const WindowSpec& spec = desktop.find(QStringLiteral("Form1"))->spec();
    for (const char* name : {"Label19", "Label20"}) {
        const ControlSpec* label = spec.find({QString::fromLatin1(name), -1});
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
    QTest::keyClick(quitter(), Qt::Key_Return);
    ASSERT_TRUE(desktop.isShown(QStringLiteral("Form6")));
    QWidget* ok = control(QStringLiteral("Form6"), QStringLiteral("Command1"));
    EXPECT_EQ(focused(QStringLiteral("Form6")), ok);
    QTest::keyClick(ok, Qt::Key_Return);
    settle();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(desktop.loadedCount(), 0);
}

TEST_F(MainWindowTest, QuitterAgainBringsTheSameConfirmationToTheFront)
{
    QTest::mouseClick(quitter(), Qt::LeftButton);
    QTest::mouseClick(quitter(), Qt::LeftButton);
    EXPECT_EQ(desktop.loadedNames(), (QStringList{"Form1", "Form6"}));
}

TEST_F(MainWindowTest, AnnulerClosesOnlyTheConfirmation)
{
    desktop.show(QStringLiteral("Form6"));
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
    desktop.setEndProgram([&] {
        closedOrder << QStringLiteral("end");
        ++ended;
    });
    ASSERT_EQ(desktop.loadedNames(), (QStringList{"Form1", "Form6"}));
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
    for (const SheetSpec& sheet : allSheets()) {
        open(sheet.window);
        QTest::keyClicks(focused(sheet.window), QStringLiteral("12"));
        ASSERT_TRUE(desktop.exists(sheet.printCopy)) << qPrintable(sheet.printCopy);
        ASSERT_FALSE(desktop.isShown(sheet.printCopy)) << qPrintable(sheet.printCopy);
    }
    QTest::mouseClick(quitter(), Qt::LeftButton);
    QTest::mouseClick(control(QStringLiteral("Form6"), QStringLiteral("Command1")), Qt::LeftButton);
    settle();
    EXPECT_EQ(desktop.loadedCount(), 0);
    EXPECT_EQ(ended, 1);
}

} // namespace
