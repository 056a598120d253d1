#include "drawings/Texture.h"

#include <QPainter>
#include <cmath>

TextureInk& Texture::ink(const QColor& colour)
{
    for (TextureInk& i : inks)
        if (i.colour == colour)
            return i;
    inks.push_back(TextureInk{colour, {}, {}, {}, {}, {}});
    return inks.back();
}

int Texture::strokeCount() const
{
    int n = 0;
    for (const TextureInk& i : inks)
        n += int(i.strokes.size() + i.dots.size());
    return n;
}

int Texture::dotCount() const
{
    int n = 0;
    for (const TextureInk& i : inks)
        n += int(i.dots.size());
    return n;
}

int pixelOf(int logical, int frame, int pixels)
{
    const int p = int(std::floor(double(logical) * pixels / frame));
    return logical == frame ? pixels - 1 : p;
}

namespace {

class FrameToBox {
public:
    FrameToBox(QSize frame, QSize pixels) : m_frame(frame), m_pixels(pixels) {}

    QPoint operator()(QPoint p) const
    {
        return {pixelOf(p.x(), m_frame.width(), m_pixels.width()), pixelOf(p.y(), m_frame.height(), m_pixels.height())};
    }
    QRect operator()(const QRect& r) const
    {
        const QPoint a = (*this)(r.topLeft());
        const QPoint z = (*this)(QPoint(r.left() + r.width(), r.top() + r.height()));
        return QRect(a, QSize(std::max(1, z.x() - a.x()), std::max(1, z.y() - a.y())));
    }

private:
    QSize m_frame, m_pixels;
};

void drawInk(QPainter& painter, const TextureInk& ink, const FrameToBox& toBox)
{
    // A cosmetic one-pixel pen: the stroke width never follows the scale.
    QPen pen(ink.colour, 0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);

    std::vector<QLine> lines;
    std::vector<QPoint> points;
    lines.reserve(ink.strokes.size());
    points.reserve(ink.dots.size());
    for (const QLine& s : ink.strokes) {
        const QLine l(toBox(s.p1()), toBox(s.p2()));
        if (l.p1() == l.p2())
            points.push_back(l.p1()); // a stroke shorter than a pixel still shows
        else
            lines.push_back(l);
    }
    for (const QPoint& d : ink.dots)
        points.push_back(toBox(d));
    painter.drawLines(lines.data(), int(lines.size()));
    painter.drawPoints(points.data(), int(points.size()));
    for (const QRect& r : ink.rings)
        painter.drawEllipse(toBox(r));

    painter.setBrush(ink.colour);
    for (const QPolygon& shape : ink.fills) {
        QPolygon mapped;
        for (const QPoint& p : shape)
            mapped << toBox(p);
        painter.drawPolygon(mapped);
    }
    for (const QRect& r : ink.discs)
        painter.drawEllipse(toBox(r));
}

} // namespace

QImage renderTexture(const Texture& texture, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (pixels.isEmpty() || texture.frame.isEmpty())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const FrameToBox toBox(texture.frame, pixels);
    for (const TextureInk& ink : texture.inks)
        drawInk(painter, ink, toBox);
    return image;
}
