// The screenshots in docs/ show the windows as the program draws them now.
#include "app/Program.h"
#include "framework/Desktop.h"
#include "framework/FormWidget.h"
#include "framework/WindowSnapshot.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Where two pictures of one size differ, and in how many pixels.
struct Difference {
    // Bounds starts as a null rectangle, so the first union gives just the first differing pixel.
    int pixels = 0;
    QRect bounds;
};

// Reads both images over the first one's size, so the caller must check that the sizes match
// first.
Difference difference(const QImage& a, const QImage& b)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++d.pixels;
                d.bounds |= QRect(x, y, 1, 1);
            }
    return d;
}

TEST(Screenshots, EachShowsItsWindowAsDrawnNow)
{
    Desktop desktop{formWidgets()};
    installProgram(desktop);
    desktop.setEndProgram([] {});
    const QDir folder(QStringLiteral(VORDEL_SCREENSHOTS_DIR));
    const QStringList files = folder.entryList({QStringLiteral("*.png")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << "no screenshot in " << VORDEL_SCREENSHOTS_DIR;
    for (const QString& file : files) {
        // The file name minus ".png" names the window, so Form18.png is compared with window
        // Form18.
        const QString window = file.chopped(4);
        const std::string where = "docs/screenshots/" + file.toStdString();
        const std::string fix = "; if the change is meant, run tools/screenshots " + window.toStdString();
        // Both pictures become RGB32 so that the comparison ignores the stored PNG's format.
        const QImage shot = QImage(folder.filePath(file)).convertToFormat(QImage::Format_RGB32);
        const QImage now = windowSnapshot(desktop, window).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(now.isNull()) << where << ": no window " << window.toStdString();
        // A size mismatch is reported and skipped, because difference reads by the screenshot's
        // size.
        if (shot.size() != now.size()) {
            ADD_FAILURE() << where << " is " << shot.width() << "x" << shot.height() << ", " << window.toStdString()
                          << " is drawn " << now.width() << "x" << now.height() << fix;
            continue;
        }
        const Difference d = difference(shot, now);
        EXPECT_EQ(d.pixels, 0) << where << " differs from " << window.toStdString() << " as drawn now in " << d.pixels
                               << " pixels, within x " << d.bounds.left() << "-" << d.bounds.right() << ", y "
                               << d.bounds.top() << "-" << d.bounds.bottom() << fix;
    }
}

} // namespace
