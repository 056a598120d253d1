#include "ui/Icons.h"

#include "app/framework/PictureBook.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The standard 16-colour palette entries the icons use.
const QColor black(0, 0, 0);
const QColor darkGrey(0x80, 0x80, 0x80);
const QColor lightGrey(0xC0, 0xC0, 0xC0);
const QColor white(0xFF, 0xFF, 0xFF);
const QColor blue(0, 0, 0xFF);
const QColor darkYellow(0x80, 0x80, 0);

QImage blank()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// Icons are drawn at 32 x 32; the 16 x 16 image is the same picture halved.
QImage sized(const QImage& big, int size)
{
    return size == 32 ? big : big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void pixelPen(QPainter& p, const QColor& c)
{
    p.setPen(QPen(c, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

} // namespace

QImage hammerIcon(int size)
{
    QImage img = blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The raised tile: black outline with transparent corners, white top-left, dark grey bottom-right.
    p.fillRect(1, 1, 30, 30, lightGrey);
    pixelPen(p, black);
    p.drawLine(1, 0, 30, 0);
    p.drawLine(1, 31, 30, 31);
    p.drawLine(0, 1, 0, 30);
    p.drawLine(31, 1, 31, 30);
    pixelPen(p, white);
    p.drawLine(1, 1, 29, 1);
    p.drawLine(1, 1, 1, 29);
    p.drawLine(2, 2, 28, 2);
    p.drawLine(2, 2, 2, 28);
    pixelPen(p, darkGrey);
    p.drawLine(2, 30, 30, 30);
    p.drawLine(30, 2, 30, 30);
    p.drawLine(3, 29, 29, 29);
    p.drawLine(29, 3, 29, 29);

    // The handle: from the lower-left corner up to the middle of the tile.
    for (int i = 0; i < 13; ++i) {
        const int x = 5 + i, y = 26 - i;
        img.setPixel(x, y, black.rgb());
        img.setPixel(x + 1, y, white.rgb());
        img.setPixel(x + 2, y, darkYellow.rgb());
        img.setPixel(x + 3, y, black.rgb());
    }
    // The head across the handle's top end, from the upper left to the claw at the right.
    QPainterPath head;
    head.moveTo(8, 10);
    head.lineTo(12, 7);
    head.lineTo(22, 12);
    head.lineTo(26, 11);
    head.lineTo(27, 14);
    head.lineTo(24, 17);
    head.lineTo(20, 15);
    head.lineTo(11, 14);
    head.closeSubpath();
    p.setBrush(darkGrey);
    pixelPen(p, black);
    p.drawPath(head);
    pixelPen(p, white);
    p.drawLine(10, 9, 12, 8);
    p.drawLine(13, 9, 20, 12);
    // The claw hooks downward at the right end.
    pixelPen(p, black);
    p.drawLine(26, 14, 27, 18);
    p.drawLine(24, 17, 25, 20);
    p.end();
    return sized(img, size);
}

QImage questionBubbleIcon(int size)
{
    QImage img = blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath bubble;
    bubble.addEllipse(QRectF(2, 2, 26, 20));
    QPainterPath tail;
    tail.moveTo(12, 19);
    tail.lineTo(15, 28);
    tail.lineTo(19, 19);
    tail.closeSubpath();
    const QPainterPath shape = bubble.united(tail);
    // Shadow along the lower right.
    p.fillPath(shape.translated(2, 2), darkGrey);
    p.fillPath(shape, white);
    pixelPen(p, black);
    p.drawPath(shape);
    pixelPen(p, darkGrey);
    p.drawArc(QRect(3, 3, 24, 18), 200 * 16, 120 * 16);
    // The blue question mark.
    QPen ink(blue, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(ink);
    p.drawArc(QRect(11, 5, 9, 8), 0, 180 * 16);
    p.drawLine(20, 9, 16, 13);
    p.drawLine(15, 13, 15, 15);
    p.fillRect(14, 17, 3, 3, blue);
    p.end();
    return sized(img, size);
}

QImage mouseIcon(int size)
{
    QImage img = blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The cable: from the button end up to a short level stretch, ending in a hook at the top edge.
    pixelPen(p, black);
    p.drawLine(9, 12, 7, 8);
    p.drawLine(7, 8, 7, 5);
    p.drawLine(7, 5, 12, 3);
    p.drawLine(12, 3, 18, 3);
    p.drawLine(18, 3, 20, 1);
    p.drawLine(20, 1, 22, 0);
    p.drawLine(22, 0, 23, 2);
    // The body, tilted about 45 degrees, buttons at the upper left.
    p.save();
    p.translate(17, 19);
    p.rotate(-45);
    const QRect body(-6, -10, 12, 20);
    p.setBrush(darkGrey);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(body.translated(-2, 2), 4, 4); // shadow along the lower-left side
    p.setBrush(white);
    pixelPen(p, black);
    p.drawRoundedRect(body, 4, 4);
    p.drawLine(-6, -3, 5, -3); // the buttons' lower edge
    p.drawLine(0, -10, 0, -3); // between the two buttons
    p.restore();
    p.end();
    // White dithered with light grey.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (img.pixel(x, y) == white.rgb() && (x + y) % 2 == 0)
                img.setPixel(x, y, lightGrey.rgb());
    return sized(img, size);
}

void addIcons(PictureBook& pictures)
{
    pictures.addImage(QStringLiteral("hammer"), hammerIcon());
    pictures.addImage(QStringLiteral("bubble"), questionBubbleIcon());
    pictures.addImage(QStringLiteral("mouse"), mouseIcon());
}
