/*
 * Tests the print confirmation dialogs. PrintConfirmationTest binds only the sheets and the
 * printing to a fresh Desktop, and it sends print failures to a CountingNotice instead of a
 * message box, so each test can count them. Its tests cover the first focus of each dialog,
 * Annuler closing only its dialog, and a missing or refusing default printer, which must give
 * exactly one failure and still close the dialog. PrintFailureMessageTest runs the whole program
 * instead, and it answers the real message box from a timer while the modal box holds up the
 * click.
 */
#include "DefaultPrinterForTest.h"
#include "DesktopFixture.h"

#include "printing/PrintFailureNotice.h"
#include "printing/Printing.h"
#include "sheets/Sheets.h"
#include "ui/Icons.h"

#include <QAbstractButton>
#include <QTimer>

namespace {

// All controls named in this file are single ones, so the index is always -1.
ControlKey key(const char* name)
{
    return {QString::fromUtf8(name), -1};
}

// A print failure notice that only counts.
class CountingNotice : public PrintFailureNotice {
public:
    void tell() override { ++told; }
    int told = 0;
};

// The sheets and printing, with print failures told to a counter.
class PrintConfirmationTest : public ::testing::Test {
protected:
    // Every test gets a new fixture, so the notice count starts at zero and the desktop starts
    // with no windows.
    void SetUp() override
    {
        addIcons(desktop.pictures());
        bindSheets(desktop);
        bindPrinting(desktop, notice);
    }
    // An ASSERT failure inside this void helper returns from the helper only, and the calling test
    // carries on; settle lets the events queued by the click run before the next check.
    void click(const QString& window, const char* button)
    {
        FormWidget* w = formWidget(desktop, window);
        ASSERT_NE(w, nullptr) << window.toStdString();
        QTest::mouseClick(w->surface()->controlWidget(key(button)), Qt::LeftButton);
        settle();
    }

    Desktop desktop{formWidgets()};
    // The notice is held by a shared_ptr because bindPrinting receives it; both members are built
    // before SetUp runs.
    std::shared_ptr<CountingNotice> notice = std::make_shared<CountingNotice>();
};

TEST_F(PrintConfirmationTest, EachDialogOpensWithItsFirstFocus)
{
    // Each dialog is paired with the control that should hold the focus as soon as it is shown.
    const std::pair<const char*, const char*> dialogs[] = {
        {"Form19", "Command1"}, {"Form7", "Command1"}, {"Form38", "Command2"}, {"Form66", "Command1"}};
    for (const auto& [dialog, first] : dialogs) {
        desktop.show(QString::fromLatin1(dialog));
        FormWidget* w = formWidget(desktop, QString::fromLatin1(dialog));
        EXPECT_EQ(w->focusWidget(), w->surface()->controlWidget(key(first))) << dialog;
    }
}

TEST_F(PrintConfirmationTest, AnnulerOnlyClosesTheDialog)
{
    desktop.show(QStringLiteral("Form64"));
    click(QStringLiteral("Form64"), "Command3");
    ASSERT_TRUE(desktop.isShown(QStringLiteral("Form66")));
    click(QStringLiteral("Form66"), "Command2");
    EXPECT_FALSE(desktop.exists(QStringLiteral("Form66")));
    EXPECT_FALSE(desktop.exists(QStringLiteral("Form65")));
    EXPECT_TRUE(desktop.isShown(QStringLiteral("Form64")));
    // Cancelling prints nothing, so no failure may be counted and no print copy may be created.
    EXPECT_EQ(notice->told, 0);
}

// Whatever the machine's printers, a default printer that does not exist
// cannot print: the failure is told once, the dialog closes, nothing changes.
TEST_F(PrintConfirmationTest, FailedPrintIsToldAndTheDialogClosesAllTheSame)
{
    const DefaultPrinterForTest noPrinter("VordelNoSuchPrinter");
    desktop.show(QStringLiteral("Form37"));
    desktop.setText(QStringLiteral("Form37"), key("txtsurf"), QStringLiteral("20"));
    click(QStringLiteral("Form37"), "Command2");
    click(QStringLiteral("Form38"), "Command1");
    EXPECT_EQ(notice->told, 1);
    EXPECT_FALSE(desktop.exists(QStringLiteral("Form38")));
    // The value typed on the sheet also reaches its copy, Form10, even though the copy stays
    // hidden.
    EXPECT_EQ(desktop.text(QStringLiteral("Form37"), key("txtsurf")), QStringLiteral("20"));
    EXPECT_EQ(desktop.text(QStringLiteral("Form10"), key("txtsurf")), QStringLiteral("20"));
    EXPECT_FALSE(desktop.isShown(QStringLiteral("Form10")));
}

TEST_F(PrintConfirmationTest, PrinterThatRefusesTheJobIsAFailure)
{
    // When the variable is unset or empty, the test is skipped instead of failing.
    const QByteArray refusing = qgetenv("VORDEL_TEST_REFUSING_PRINTER");
    if (refusing.isEmpty())
        GTEST_SKIP() << "no CUPS queue that refuses jobs (VORDEL_TEST_REFUSING_PRINTER): " << testQueuesSetUpBy;
    const DefaultPrinterForTest refusingPrinter(refusing);
    desktop.show(QStringLiteral("Form18"));
    click(QStringLiteral("Form18"), "Command3");
    click(QStringLiteral("Form19"), "Command1");
    EXPECT_EQ(notice->told, 1);
    EXPECT_FALSE(desktop.exists(QStringLiteral("Form19")));
    EXPECT_TRUE(desktop.exists(QStringLiteral("Form44"))); // created for the print, and kept
}

// The whole program, with its own message box, answered by the test as a user would.
class PrintFailureMessageTest : public DesktopTest {};

TEST_F(PrintFailureMessageTest, SaysSoWithOnlyOkAndNoIcon)
{
    const DefaultPrinterForTest noPrinter("VordelNoSuchPrinter");
    desktop.show(QStringLiteral("Form18"));
    QTest::keyClicks(control(QStringLiteral("Form18"), QStringLiteral("txtsurf")), QStringLiteral("20"));
    QTest::mouseClick(control(QStringLiteral("Form18"), QStringLiteral("Command3")), Qt::LeftButton);
    settle();

    QString title, text;
    QStringList buttons;
    // The icon starts as Warning and the flags start as false, so a message box that is never seen
    // fails the NoIcon and modal checks.
    QMessageBox::Icon icon = QMessageBox::Warning;
    bool modal = false, dialogStillOpen = false;
    // The click below blocks inside the box's own event loop, so this timer polls every 20 ms for
    // the modal box. It stops itself first so the box is read only once, records what the box
    // shows, and then clicks OK so the click can return.
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer.stop();
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        modal = box->isModal();
        // This is recorded while the box is still up, to show that the dialog has not yet closed
        // at that moment.
        dialogStillOpen = desktop.isShown(QStringLiteral("Form19"));
        for (QAbstractButton* b : box->buttons())
            buttons << b->text();
        box->button(QMessageBox::Ok)->click();
    });
    answer.start();
    QTest::mouseClick(control(QStringLiteral("Form19"), QStringLiteral("Command1")), Qt::LeftButton);
    settle();

    EXPECT_EQ(title, QStringLiteral("VORDEL terrasse"));
    EXPECT_EQ(text, QStringLiteral("Impossible d'imprimer la feuille."));
    EXPECT_EQ(buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(dialogStillOpen); // the dialog closes only once the box is dismissed
    EXPECT_FALSE(desktop.exists(QStringLiteral("Form19")));
    EXPECT_EQ(desktop.text(QStringLiteral("Form44"), key("txtsurf")), QStringLiteral("20"));
}

} // namespace
