// Printing through the real print system: a CUPS queue that writes PDF files.
#include "PrintQueueFixture.h"

#include "framework/Twips.h"
#include "framework/WindowGeometry.h"
#include "framework/WindowRenderer.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

constexpr int pageDpi = 150;

class PrintingEndToEndTest : public PrintQueueTest {
protected:
    void type(const QString& window, const QString& box, const QString& text, bool enter = true)
    {
        QWidget* widget = control(window, box);
        ASSERT_NE(widget, nullptr) << box.toStdString();
        QTest::keyClicks(widget, text);
        if (enter)
            QTest::keyClick(widget, Qt::Key_Return);
    }
    void click(const QString& window, const QString& button)
    {
        QWidget* widget = control(window, button);
        ASSERT_NE(widget, nullptr) << button.toStdString();
        QTest::mouseClick(widget, Qt::LeftButton);
        settle();
    }

    // Where the window's image begins on the page, in page pixels: the top left
    // of the printable area.
    static QPointF printableOrigin()
    {
        QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        return printer.pageRect(QPrinter::Inch).topLeft() * pageDpi;
    }
    // A rectangle of the window, in its 96 dpi pixels, on the page printed at true size.
    static QRect onPage(const QRect& pixels, QPointF origin)
    {
        const double k = pageDpi / 96.0;
        return QRectF(origin + QPointF(pixels.topLeft()) * k, QSizeF(pixels.size()) * k).toRect();
    }
    static bool hasInk(const QImage& page, const QRect& rect)
    {
        const QRect r = rect.intersected(page.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(page.pixel(x, y)) < 128)
                    return true;
        return false;
    }
    static QRect inkBounds(const QImage& page)
    {
        QRect bounds;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 128)
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    }

    // The copy drawn the way the program prints it, on a page of the same
    // resolution: what the page should show.
    QImage expectedPage(const Window& copy, QSize size, QPointF origin) const
    {
        QImage page(size, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.translate(origin);
        painter.scale(pageDpi / 96.0, pageDpi / 96.0);
        WindowRenderer(desktop.pictures(), desktop.fonts(), TextTarget::Paper).paint(painter, copy);
        return page;
    }
    // The share of the inked pixels of `a` in `rect` that have no inked pixel of
    // `b` next to them (rasterisers differ by a pixel at the edges of strokes).
    static double unmatchedInk(const QImage& a, const QImage& b, const QRect& rect)
    {
        int inked = 0, unmatched = 0;
        const QRect r = rect.intersected(a.rect()).intersected(b.rect().adjusted(1, 1, -1, -1));
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                if (qGray(a.pixel(x, y)) >= 128)
                    continue;
                ++inked;
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx)
                        near = qGray(b.pixel(x + dx, y + dy)) < 128;
                unmatched += near ? 0 : 1;
            }
        return inked == 0 ? 0.0 : double(unmatched) / inked;
    }

    // Every label and box of the copy that holds a text has ink on the page, the
    // ink of that text; every one that holds none stays blank.
    void expectPageShowsCopy(const QString& pdf, const QString& copyName)
    {
        const Window& copy = *desktop.find(copyName);
        const QImage page = pdfPage(pdf, pageDpi);
        ASSERT_FALSE(page.isNull());
        const QPointF origin = printableOrigin();
        const QImage expected = expectedPage(copy, page.size(), origin);
        const WindowGeometry geometry(copy.spec());
        for (const WindowGeometry::Node& node : geometry.nodes()) {
            const ControlSpec& c = *node.control;
            if (c.kind != ControlKind::Label && c.kind != ControlKind::TextBox)
                continue;
            const std::string name = c.key.name.toStdString();
            const QRect rect = onPage(node.rect, origin);
            if (copy.text(c.key).trimmed().isEmpty()) {
                EXPECT_FALSE(hasInk(page, rect.adjusted(2, 2, -2, -2))) << "blank " << name;
                continue;
            }
            EXPECT_TRUE(hasInk(page, rect)) << "ink of " << name;
            EXPECT_LT(unmatchedInk(page, expected, rect), 0.1) << "printed text of " << name;
            EXPECT_LT(unmatchedInk(expected, page, rect), 0.1) << "text of " << name << " on the page";
        }
    }
};

TEST_F(PrintingEndToEndTest, TypedAndComputedValuesPrintAtTrueSize)
{
    desktop.show(QStringLiteral("Form18"));
    type(QStringLiteral("Form18"), QStringLiteral("txtsurf"), QStringLiteral("20"));
    type(QStringLiteral("Form18"), QStringLiteral("txttrei"), QStringLiteral("3.5"));
    type(QStringLiteral("Form18"), QStringLiteral("txtcim"), QStringLiteral("6.2"));
    type(QStringLiteral("Form18"), QStringLiteral("txtsab"), QStringLiteral("abc"), false);
    click(QStringLiteral("Form18"), QStringLiteral("Command3"));
    ASSERT_TRUE(desktop.isShown(QStringLiteral("Form19")));
    click(QStringLiteral("Form19"), QStringLiteral("Command1"));
    EXPECT_FALSE(desktop.exists(QStringLiteral("Form19")));

    const QString pdf = waitForPdf(QStringLiteral("pleine_terre"));
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF in " << folder.toStdString();
    // The page shows the copy: its static texts, the typed values and the
    // computed cells, and nothing where the copy holds nothing.
    for (const char* cell : {"txtsurf", "Label2", "Label3", "Label21", "Label22", "Label26", "txtsab"})
        ASSERT_FALSE(desktop.text(QStringLiteral("Form44"), {QString::fromLatin1(cell), -1}).isEmpty()) << cell;
    expectPageShowsCopy(pdf, QStringLiteral("Form44"));

    // True size: the quantity frame's left side (120 twips) and the price frame's
    // right side (10320 twips) stand 10200 twips, 7 1/12 inches, apart.
    const QRect ink = inkBounds(pdfPage(pdf, pageDpi));
    const QPointF origin = printableOrigin();
    EXPECT_NEAR(ink.left(), origin.x() + 120 / 1440.0 * pageDpi, 3);
    EXPECT_NEAR(ink.right(), origin.x() + 10320 / 1440.0 * pageDpi, 3);
}

TEST_F(PrintingEndToEndTest, UntouchedSheetPrintsBlankCells)
{
    desktop.show(QStringLiteral("Form37"));
    click(QStringLiteral("Form37"), QStringLiteral("Command2"));
    ASSERT_FALSE(desktop.exists(QStringLiteral("Form10")));
    click(QStringLiteral("Form38"), QStringLiteral("Command1"));

    const QString pdf = waitForPdf(QStringLiteral("Chape"));
    ASSERT_FALSE(pdf.isEmpty());
    // Title, heads, names, units and lines; no "00.00" in the empty cells.
    expectPageShowsCopy(pdf, QStringLiteral("Form10"));
}

TEST_F(PrintingEndToEndTest, SheetClosedWhileItsDialogIsOpenStillPrintsItsCopy)
{
    desktop.show(QStringLiteral("Form17"));
    type(QStringLiteral("Form17"), QStringLiteral("txtlong"), QStringLiteral("7.25"), false);
    click(QStringLiteral("Form17"), QStringLiteral("Command3"));
    click(QStringLiteral("Form17"), QStringLiteral("Command2")); // "Fermer"
    ASSERT_FALSE(desktop.exists(QStringLiteral("Form17")));
    click(QStringLiteral("Form7"), QStringLiteral("Command1"));

    const QString pdf = waitForPdf(QStringLiteral("remblaie"));
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_EQ(desktop.text(QStringLiteral("Form43"), {QStringLiteral("txtlong"), -1}), QStringLiteral("7.25"));
    expectPageShowsCopy(pdf, QStringLiteral("Form43"));
}

// Each sheet's "Imprimer", the confirmation it shows, and the copy whose
// "OK" prints: a copy the sheet never wrote into is created for the print.
struct PrintWiring {
    const char* sheet;
    const char* imprimer;
    const char* confirmation;
    const char* printsCopy;
};

TEST_F(PrintingEndToEndTest, EachSheetsImprimerShowsItsConfirmationWhoseOkPrintsItsCopy)
{
    const PrintWiring sheets[] = {
        {"Form18", "Command3", "Form19", "Form44"},
        {"Form17", "Command3", "Form7", "Form43"},
        {"Form37", "Command2", "Form38", "Form10"},
        {"Form64", "Command3", "Form66", "Form65"},
    };
    for (const PrintWiring& row : sheets) {
        SCOPED_TRACE(row.sheet);
        const QString sheet = QString::fromLatin1(row.sheet);
        const QString confirmation = QString::fromLatin1(row.confirmation);
        const QString copy = QString::fromLatin1(row.printsCopy);
        closeEveryWindow();
        open(sheet);
        click(sheet, QString::fromLatin1(row.imprimer));
        EXPECT_EQ(desktop.loadedNames(), (QStringList{sheet, confirmation}));
        ASSERT_TRUE(desktop.isShown(confirmation));

        before = pdfsIn(folder);
        click(confirmation, QStringLiteral("Command1")); // "OK"
        EXPECT_EQ(desktop.loadedNames(), (QStringList{sheet, copy}));
        ASSERT_TRUE(desktop.exists(copy));
        EXPECT_FALSE(desktop.isShown(copy));
        const QString pdf = waitForPdf(QString());
        ASSERT_FALSE(pdf.isEmpty()) << "no PDF in " << folder.toStdString();
        expectPageShowsCopy(pdf, copy);
    }
    closeEveryWindow();
}

} // namespace
