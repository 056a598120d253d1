// The two grass bitmaps, drawn pixel by pixel: green on white, shown one
// bitmap pixel to one screen pixel from the top-left corner of their box.
#include "drawings/TextureMakers.h"
#include "drawings/TextureShapes.h"

#include <QPainter>

namespace {

QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A small tuft whose ground dash lies on row `ground`: three blades rising
// from its middle, the outer ones leaning out.
void drawSmallTuft(QPainter& p, int x, int ground, int height)
{
    p.drawLine(x - 5, ground, x + 5, ground);
    p.drawLine(x - 1, ground - 1, x - 4, ground - height * 2 / 3);
    p.drawLine(x, ground - 1, x, ground - height);
    p.drawLine(x + 1, ground - 1, x + 4, ground - height * 2 / 3);
}

} // namespace

// 35 x 22: one small tuft of three blades over a ground dash.
QImage grassTuftBitmap()
{
    QImage image = whiteImage(35, 22);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(colour::fromBgr(0x0000A000), 0));
    p.drawLine(2, 19, 34, 19); // the ground dash, to the bitmap's right edge
    p.drawLine(16, 18, 9, 5);  // three blades
    p.drawLine(17, 18, 18, 2);
    p.drawLine(18, 18, 26, 6);
    return image;
}

// 231 x 307: rows of small tufts over the whole picture, every other row
// shifted by half a tuft.
QImage lawnBitmap()
{
    QImage image = whiteImage(231, 307);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(colour::fromBgr(0x0020A000), 0));
    Scatter scatter(307);
    int row = 0;
    for (int ground = 10; ground < 307; ground += 14, ++row)
        for (int x = (row % 2) ? 16 : 6; x < 231 + 6; x += 20) {
            // Drawn one by one, the last argument first: in an argument list
            // the order is the compiler's, and the picture would change with it.
            const int height = 7 + scatter.below(3);
            const int y = ground + scatter.below(3) - 1;
            drawSmallTuft(p, x + scatter.below(5) - 2, y, height);
        }
    return image;
}
