#pragma once

#include <QPoint>
#include <QRect>
#include <cmath>

// Window geometry is stored in twips (1/1440 inch). The windows are drawn for
// a screen of 96 pixels to the inch, where fifteen twips make one pixel; the
// faces' sizes in pixels and the size of a printed copy follow from it too.
namespace twips {

constexpr int perInch = 1440;
constexpr int pixelsPerInch = 96;
constexpr int perPixel = perInch / pixelsPerInch;
static_assert(perPixel * pixelsPerInch == perInch, "a pixel is a whole number of twips");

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
