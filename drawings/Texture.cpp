/*
 * Draws a texture at a box size: pixelOf maps each axis, FrameToBox applies it to points and
 * rectangles, and renderTexture draws every ink in turn on a transparent ARGB image, rings, fills
 * and discs with a QPainter, smoothing off, then strokes and dots pixel by pixel with PixelPen.
 * Inks go in the order they were added, so later ones lie on top.
 */
#include "drawings/Texture.h"

#include <QPainter>
#include <cmath>

// A linear search by exact colour; the reference returned lasts only until a new colour is added,
// as the vector may then reallocate.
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

// Example: a frame 2428 long in 100 pixels puts 1214 at floor(50.0) = 50, and 2428, which would
// give 100, on pixel 99.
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
        // The far corner is mapped like any point, and each side is kept at least one pixel, so a
        // small ring still shows.
        const QPoint z = (*this)(QPoint(r.left() + r.width(), r.top() + r.height()));
        return QRect(a, QSize(std::max(1, z.x() - a.x()), std::max(1, z.y() - a.y())));
    }

private:
    QSize m_frame, m_pixels;
};

// Strokes and dots are set pixel by pixel: one pixel wide whatever the
// scale, both ends included, never smoothed, and quick for the ten thousand
// strokes of the paver pattern.
class PixelPen {
public:
    // Writes colour.rgb(), always opaque, straight into the 32-bit pixels renderTexture makes;
    // being opaque, it is the same premultiplied or not.
    PixelPen(QImage& image, QColor colour)
        : m_bits(image.bits()), m_stride(image.bytesPerLine()), m_width(image.width()), m_height(image.height()),
          m_ink(colour.rgb())
    {
    }

    void dot(int x, int y)
    {
        // The unsigned casts make negative coordinates huge, so one test drops points off either
        // side.
        if (unsigned(x) < unsigned(m_width) && unsigned(y) < unsigned(m_height))
            reinterpret_cast<QRgb*>(m_bits + y * m_stride)[x] = m_ink;
    }

    void line(QPoint a, QPoint z)
    {
        // Bresenham: dy is kept negative so one error sum decides steps in x, y or both; the loop
        // ends only on reaching z.
        const int dx = std::abs(z.x() - a.x()), dy = -std::abs(z.y() - a.y());
        const int sx = a.x() < z.x() ? 1 : -1, sy = a.y() < z.y() ? 1 : -1;
        int x = a.x(), y = a.y(), error = dx + dy;
        for (;;) {
            dot(x, y);
            if (x == z.x() && y == z.y())
                return;
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x += sx;
            }
            if (twice <= dx) {
                error += dx;
                y += sy;
            }
        }
    }

private:
    uchar* m_bits;
    qsizetype m_stride;
    int m_width, m_height;
    QRgb m_ink;
};

void drawStrokesAndDots(QImage& image, const TextureInk& ink, const FrameToBox& toBox)
{
    PixelPen pen(image, ink.colour);
    for (const QLine& s : ink.strokes)
        pen.line(toBox(s.p1()), toBox(s.p2()));
    for (const QPoint& d : ink.dots) {
        const QPoint p = toBox(d);
        pen.dot(p.x(), p.y());
    }
}

// The mesh pictures' circles and filled shapes, with a one-pixel pen.
void drawShapes(QPainter& painter, const TextureInk& ink, const FrameToBox& toBox)
{
    painter.setPen(QPen(ink.colour, 0));
    painter.setBrush(Qt::NoBrush);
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
    const FrameToBox toBox(texture.frame, pixels);
    for (const TextureInk& ink : texture.inks) {
        if (!ink.rings.empty() || !ink.fills.empty() || !ink.discs.empty()) {
            // This painter ends before PixelPen writes into the same bits.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, false);
            drawShapes(painter, ink, toBox);
        }
        drawStrokesAndDots(image, ink, toBox);
    }
    return image;
}
