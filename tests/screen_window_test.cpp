/*
 * Drives windows opened through the desktop fixture and checks what the screen shows: the cursor
 * after the pointer leaves a link for a button, the sunken border of every text box drawn at its
 * stored rectangle, and how the inner area behaves at sizes other than the stored one. drawnAt
 * resizes a form so that its surface reaches an exact size, settles, and grabs the surface as
 * RGB32. differingPixels then compares those grabs with the top-left part of a grab at the stored
 * size. Tests that visit several sheets close each one before opening the next.
 */
#include "DesktopFixture.h"

#include <QLineEdit>

// A window as the screen shows it: its live widgets and its inner area at any size.
namespace {

// How many pixels differ between two images of one size (all of them if the sizes differ).
int differingPixels(const QImage& a, const QImage& b)
{
    // A size mismatch counts every pixel of the first image, so it can never read as zero; a
    // 100x50 image against a 100x40 one gives 5000.
    if (a.size() != b.size())
        return a.width() * a.height();
    int count = 0;
    // Compares raw QImage::pixel values, so both images must share a format; drawnAt converts
    // every grab to RGB32.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

class ScreenWindowTest : public DesktopTest {
protected:
    // Takes the control's stored rectangle in twips, looked up by name with index -1, and returns
    // its centre in pixels in the surface's coordinates; neither lookup is checked, so the window
    // must be open and the control must exist.
    QPoint pixelsOf(const QString& window, const QString& control) const
    {
        return twips::toPixels(desktop.find(window)->spec().find(ControlKey{control, -1})->rect).center();
    }
    // The inner area as the screen draws it once the window has the given size.
    QImage drawnAt(const QString& window, QSize size)
    {
        // The frame around the surface keeps its size, so the form grows by whatever the surface
        // lacks: a form 400 wide with a 380-wide surface, asked for 300, is resized to 400 - 380 +
        // 300 = 320.
        FormWidget* w = formWidget(desktop, window);
        w->resize(w->width() - surface(window)->width() + size.width(),
                  w->height() - surface(window)->height() + size.height());
        settle();
        // A window that refuses the size fails here, by name, rather than later as an unexplained
        // pixel difference.
        EXPECT_EQ(surface(window)->width(), size.width()) << qPrintable(window);
        EXPECT_EQ(surface(window)->height(), size.height()) << qPrintable(window);
        return surface(window)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(ScreenWindowTest, PointerJumpingFromALinkOntoAButtonShowsTheButtonsOwnCursor)
{
    const QString page = QStringLiteral("Form48");
    open(page);
    QTest::mouseMove(surface(page), pixelsOf(page, QStringLiteral("Label14"))); // "Remplir les joints."
    // The first move must give the surface the link's bitmap cursor; without it, the arrow over
    // the button would prove nothing.
    ASSERT_EQ(surface(page)->cursor().shape(), Qt::BitmapCursor) << "the link cursor over the link";
    QWidget* close = control(page, QStringLiteral("Command1"));
    QTest::mouseMove(close, close->rect().center());
    EXPECT_EQ(close->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ScreenWindowTest, TextBoxesShowTheSunkenBorderInTheirStoredRectangle)
{
    for (const char* sheet : {"Form17", "Form18", "Form37", "Form64"}) {
        const QString name = QString::fromLatin1(sheet);
        open(name);
        int boxes = 0;
        for (const ControlSpec& c : desktop.find(name)->spec().controls) {
            if (c.kind != ControlKind::TextBox)
                continue;
            ++boxes;
            auto* box = qobject_cast<QLineEdit*>(control(name, c.key.name, c.key.index));
            ASSERT_TRUE(box) << sheet << " " << qPrintable(c.key.toString());
            EXPECT_EQ(box->geometry(), twips::toPixels(c.rect)) << sheet << " " << qPrintable(c.key.toString());
            const QImage drawn = box->grab().toImage();
            const int right = drawn.width() - 1, bottom = drawn.height() - 1;
            // Grey then black along the top-left, white then light grey along the bottom-right,
            // and the midpoints of three edges show that the edges are drawn along their length,
            // not only at the corners.
            const std::pair<QPoint, QColor> border[] = {
                {{0, 0}, QColor(0x80, 0x80, 0x80)}, {{1, 1}, Qt::black},
                {{right, bottom}, Qt::white},       {{right - 1, bottom - 1}, QColor(0xC0, 0xC0, 0xC0)},
                {{right / 2, 1}, Qt::black},        {{1, bottom / 2}, Qt::black},
                {{right / 2, bottom}, Qt::white},
            };
            for (const auto& [at, colour] : border)
                EXPECT_EQ(drawn.pixelColor(at), colour)
                    << sheet << " " << qPrintable(c.key.toString()) << " at " << at.x() << "," << at.y();
        }
        // A sheet without text boxes would otherwise pass the loop unchecked.
        EXPECT_GT(boxes, 0) << sheet;
        desktop.close(name);
    }
}

TEST_F(ScreenWindowTest, AWindowCanBeMadeSmallerThanStoredWhichCutsItsContentsOff)
{
    const QString page = QStringLiteral("Form40");
    open(page);
    const QSize stored = twips::toPixels(desktop.find(page)->spec().inner).size();
    const QImage whole = drawnAt(page, stored);
    const QImage cut = drawnAt(page, stored / 2);
    // The half-size drawing must equal the top-left quarter of the full drawing: shrinking cuts
    // off the right and bottom, without scaling or moving anything.
    EXPECT_EQ(differingPixels(cut, whole.copy(QRect(QPoint(0, 0), stored / 2))), 0);
}

// Dotted and dashed lines that cross the window's edge keep their pattern
// from their own start, whatever size the window is given.
TEST_F(ScreenWindowTest, ResizingMovesNoDashOfTheLinesCrossingTheEdge)
{
    for (const char* page : {"Form40", "Form58", "Form59", "Form61"}) {
        const QString name = QString::fromLatin1(page);
        open(name);
        const QSize stored = twips::toPixels(desktop.find(name)->spec().inner).size();
        const QImage atStored = drawnAt(name, stored);
        const QImage larger = drawnAt(name, stored + QSize(97, 83));
        const QSize smallerSize = stored - QSize(61, 53);
        const QImage smaller = drawnAt(name, smallerSize);
        // Enlarging adds area only to the right and bottom, so the stored-size corner of the
        // larger drawing must match the drawing at the stored size exactly.
        EXPECT_EQ(differingPixels(larger.copy(QRect(QPoint(0, 0), stored)), atStored), 0) << page << " enlarged";
        EXPECT_EQ(differingPixels(smaller, atStored.copy(QRect(QPoint(0, 0), smallerSize))), 0) << page << " shrunk";
        desktop.close(name);
    }
}

} // namespace
