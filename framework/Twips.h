#pragma once

#include <QPoint>
#include <QRect>
#include <cmath>

// Window geometry is stored in twips (1/1440 inch). On a 96 dots-per-inch
// screen fifteen twips make one pixel.
namespace twips {

constexpr int perPixel = 15;

inline int toPixels(int t)
{
    return static_cast<int>(std::lround(t / double(perPixel)));
}
inline QPoint toPixels(QPoint p)
{
    return {toPixels(p.x()), toPixels(p.y())};
}
inline QRect toPixels(const QRect& r)
{
    // Convert the edges, not the size, so that touching rectangles stay touching.
    const int left = toPixels(r.left());
    const int top = toPixels(r.top());
    const int right = toPixels(r.left() + r.width());
    const int bottom = toPixels(r.top() + r.height());
    return QRect(left, top, right - left, bottom - top);
}

} // namespace twips
