#pragma once

#include "DefaultPrinterForTest.h"
#include "DesktopFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLockFile>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <optional>

// A desktop whose default printer is the test PDF queue that scripts/test
// sets up (a CUPS queue writing each job as a PDF file into a folder). The
// queue is chosen for this process only, so tests never print on a real
// printer. Tests skip when the machine has no such queue.
class PrintQueueTest : public DesktopTest {
protected:
    void SetUp() override
    {
        const QString printer = qEnvironmentVariable("VORDEL_TEST_PRINTER");
        folder = qEnvironmentVariable("VORDEL_TEST_PDF_FOLDER");
        if (printer.isEmpty() || folder.isEmpty())
            GTEST_SKIP() << "no CUPS PDF queue (VORDEL_TEST_PRINTER): " << testQueuesSetUpBy;
        // Tests that print on the queue take turns: each finds its job by the
        // sheet's name, and two printing one sheet at once would take each other's.
        turn.emplace(QDir(folder).filePath(QStringLiteral(".turn.lock")));
        turn->setStaleLockTime(0); // held as long as a test runs; freed if it dies
        ASSERT_TRUE(turn->lock());
        defaultPrinter.emplace(printer.toLocal8Bit());
        DesktopTest::SetUp();
        before = pdfsIn(folder);
    }
    void TearDown() override
    {
        for (const QString& pdf : printed)
            QFile::remove(pdf);
        DesktopTest::TearDown();
    }

    static QSet<QString> pdfsIn(const QString& folder)
    {
        const QStringList names = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        return QSet<QString>(names.begin(), names.end());
    }

    // The PDF of the job printed since the test began whose file name holds
    // `fragment` (the queue names files after the job), once it is complete.
    QString waitForPdf(const QString& fragment, int timeoutMs = 60000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            for (const QString& name : pdfsIn(folder) - before) {
                QString path = QDir(folder).filePath(name);
                if (name.contains(fragment) && isCompletePdf(path)) {
                    printed << path;
                    return path;
                }
            }
            QThread::msleep(100);
        }
        return {};
    }

    static bool isCompletePdf(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() < 64)
            return false;
        file.seek(file.size() - 64);
        return file.read(64).contains("%%EOF");
    }

    static QString run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            return {};
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // The first page rasterised in grey at `dpi`.
    static QImage pdfPage(const QString& pdf, int dpi)
    {
        const QString stem =
            QDir::temp().filePath(QStringLiteral("vordel-page-%1").arg(QCoreApplication::applicationPid()));
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-singlefile"), pdf, stem});
        QImage page(stem + QStringLiteral(".pgm"));
        QFile::remove(stem + QStringLiteral(".pgm"));
        return page;
    }

    std::optional<QLockFile> turn;
    std::optional<DefaultPrinterForTest> defaultPrinter;
    QString folder;
    QSet<QString> before;
    QStringList printed; // removed when the test ends
};
