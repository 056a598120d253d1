// What the printing code puts on paper, printed into a PDF file by Qt itself:
// the texts of a copy must reach the page as real text in a scalable face.
#include "DesktopFixture.h"

#include "framework/WindowRenderer.h"
#include "printing/WindowPrinter.h"
#include "sheets/Sheets.h"

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <ostream>

void PrintTo(const SheetSpec& sheet, std::ostream* out)
{
    *out << sheet.printCopy.toStdString();
}

namespace {

QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class PaperPrintTest : public DesktopTest, public ::testing::WithParamInterface<SheetSpec> {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext is not installed (scripts/setup installs poppler-utils)";
        DesktopTest::SetUp();
    }
};

TEST_P(PaperPrintTest, EveryTextOfTheCopyIsPrintedAsText)
{
    const SheetSpec& sheet = GetParam();
    // A different number in every box and cell, as a sheet would write them.
    int n = 0;
    for (const QString& control : sheet.inputBoxes() + sheet.resultCells()) {
        ++n;
        desktop.setText(sheet.printCopy, {control, -1},
                        QStringLiteral("%1.%2").arg(n).arg(n * 7 % 100, 2, 10, QLatin1Char('0')));
    }

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("copy.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printWindow(printer, *desktop.find(sheet.printCopy),
                WindowRenderer(desktop.pictures(), desktop.fonts(), TextTarget::Paper));

    // A face without outlines would reach the PDF as Type 3 glyphs that print nothing.
    EXPECT_FALSE(runTool(QStringLiteral("pdffonts"), {pdf}).contains(QStringLiteral("Type 3")));
    const QString text =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).simplified();
    const Window& copy = *desktop.find(sheet.printCopy);
    for (const ControlSpec& c : copy.spec().controls) {
        const QString shown = copy.text(c.key).simplified();
        if (!shown.isEmpty()) {
            EXPECT_TRUE(text.contains(shown))
                << c.key.name.toStdString() << " \"" << shown.toStdString() << "\" in: " << text.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Copies, PaperPrintTest, ::testing::ValuesIn(allSheets()),
                         [](const auto& instance) { return instance.param.printCopy.toStdString(); });

} // namespace
