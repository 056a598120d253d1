/*
 * Paints a window from its stored spec and from a WindowGeometry that has already placed every
 * control in pixels. paint fills the ground and the background picture, then walks the top-level
 * nodes backwards so that earlier stored controls land on top. paintNode clips each node and hands
 * it to the drawing for its kind, and picture boxes recurse into their children the same way. Each
 * level brackets its work in save and restore, so clips narrow going down and no pen or clip
 * passes to a sibling. The static pieces use no renderer state, so live widgets call them
 * directly.
 */
#include "framework/WindowRenderer.h"

#include "framework/Colour.h"
#include "framework/Twips.h"

#include <QApplication>
#include <QLineF>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace {

// Solid, and any value outside the three patterned styles, falls through to a solid line.
Qt::PenStyle penStyleOf(LineStyle s)
{
    switch (s) {
    case LineStyle::Dash:
        return Qt::DashLine;
    case LineStyle::Dot:
        return Qt::DotLine;
    case LineStyle::DashDot:
        return Qt::DashDotLine;
    case LineStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}

// Draws each dash as a solid stretch measured from the line's own start.
// Qt's dashing restarts the pattern where the line meets the edge of the
// surface, which would move the dashes whenever a window is resized.
void drawDashedLine(QPainter& p, const QLineF& line, const QList<qreal>& pattern, int penWidth)
{
    const qreal length = line.length();
    const int unit = std::max(penWidth, 1); // a pattern is given in line widths
    qreal at = 0;
    // Even entries of the pattern are dashes and odd ones are gaps, and the last dash is cut at
    // the line's end. With pen width 2 and Qt's dash pattern 4, 2, runs are 8 and 4 pixels, so a
    // 20-pixel line gets 0 to 8 and 12 to 20, and the loop stops at 24. A zero-length line never
    // enters the loop, so the division by length is never reached.
    for (int i = 0; at < length; ++i) {
        const qreal run = pattern[i % pattern.size()] * unit;
        if (i % 2 == 0)
            p.drawLine(line.pointAt(at / length), line.pointAt(std::min(at + run, length) / length));
        at += run;
    }
}

} // namespace

void WindowRenderer::paintSunkenBorder(QPainter& p, const QRect& r)
{
    // Grey and black above and left, white and light grey below and right: a line of each.
    static_assert(WindowGeometry::sunkenBorderWidth == 2, "the border is drawn two lines deep");
    // Saving keeps the caller's pen. The white lines come after the grey ones, so the bottom-left
    // and top-right corner pixels end up white.
    p.save();
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(Qt::black);
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    p.setPen(Qt::white);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.setPen(colour::buttonFace());
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    p.restore();
}

QColor WindowRenderer::groundOf(const WindowSpec& spec)
{
    return spec.backColor.value_or(colour::buttonFace());
}

void WindowRenderer::paint(QPainter& painter, const Window& window) const
{
    const WindowGeometry geometry(window.spec());
    // Only the inner area's size is used: its screen position is dropped so the area starts at 0,
    // 0 as the painter expects, and twips become pixels.
    const QRect area(0, 0, twips::toPixels(window.spec().inner.width()), twips::toPixels(window.spec().inner.height()));
    paint(painter, window, geometry, area);
}

void WindowRenderer::paint(QPainter& painter, const Window& window, const WindowGeometry& geometry,
                           const QRect& area) const
{
    painter.save();
    painter.fillRect(area, groundOf(window.spec()));
    if (!window.spec().picture.isEmpty()) {
        painter.save();
        // The picture is cut off at the area, and the inner restore lifts that clip again before
        // the controls draw.
        painter.setClipRect(area, Qt::IntersectClip);
        m_pictures.paint(painter, window.spec().picture, area);
        painter.restore();
    }
    const auto& top = geometry.topLevel();
    for (auto it = top.rbegin(); it != top.rend(); ++it) // the first stored is drawn last, on top
        paintNode(painter, window, geometry, *it);
    painter.restore();
}

void WindowRenderer::paintNode(QPainter& painter, const Window& window, const WindowGeometry& geometry, int index) const
{
    const WindowGeometry::Node& n = geometry.nodes()[size_t(index)];
    const ControlSpec& c = *n.control;
    painter.save();
    painter.setClipRect(n.clip, Qt::IntersectClip);
    switch (c.kind) {
    case ControlKind::Label:
        paintLabel(painter, geometry, index, window.text(c.key));
        break;
    case ControlKind::TextBox: {
        const Face& face = m_fonts.face(c.font, m_target);
        const QString text = window.text(c.key);
        paintTextBox(painter, c, n.rect, face, text,
                     textBoxTextAt(c, textBoxInside(c, n.rect), face, face.width(text)));
        break;
    }
    case ControlKind::Button:
        paintButton(painter, c, n.rect, false, false);
        break;
    case ControlKind::Picture:
        paintPicture(painter, window, geometry, index);
        break;
    case ControlKind::Line: {
        QPoint origin(0, 0);
        // A line's twips count from the inside of its picture box. With no container, or one the
        // geometry does not hold, they count from the window's corner.
        if (c.container)
            if (const auto* box = geometry.node(*c.container))
                origin = WindowGeometry::insideOf(*box->control, box->rect).topLeft();
        paintLine(painter, c, origin);
        break;
    }
    case ControlKind::Image:
        painter.setClipRect(n.rect, Qt::IntersectClip);
        m_pictures.paint(painter, c.picture, n.rect);
        break;
    case ControlKind::Menu:
        break;
    }
    painter.restore();
}

WindowRenderer::LabelText WindowRenderer::layOutLabel(const WindowGeometry& geometry, int index,
                                                      const QString& text) const
{
    const WindowGeometry::Node& n = geometry.nodes()[size_t(index)];
    const ControlSpec& c = *n.control;
    LabelText laid;
    laid.area = c.border ? n.rect.adjusted(1, 1, -1, -1) : n.rect;
    laid.face = &m_fonts.face(c.font, m_target);
    LinkCover cover{laid.face->height(), {}};
    // Link labels over this one are moved into the text area's coordinates, so the layout can
    // break lines around them.
    for (int link : geometry.linkLabelsOver(index))
        cover.links.push_back(geometry.nodes()[size_t(link)].rect.translated(-laid.area.topLeft()));
    laid.lines = layOutLabelText(text, laid.area.width(), *laid.face, cover);
    return laid;
}

void WindowRenderer::paintLabelText(QPainter& painter, const ControlSpec& c, const LabelText& laid) const
{
    const Face& face = *laid.face;
    const QRect& rect = laid.area;
    const QColor ink = c.foreColor.value_or(colour::windowText());
    int y = rect.top();
    for (const QString& line : laid.lines) {
        // Stops once a line would start below the area. A line that is only partly inside is still
        // drawn and cut off by the clip.
        if (y >= rect.bottom() + 1)
            break;
        int x = rect.left();
        if (c.centred) {
            QStringView shown(line);
            while (shown.endsWith(QLatin1Char(' ')))
                shown.chop(1);
            x += (rect.width() - face.width(shown)) / 2;
        }
        face.draw(painter, QPoint(x, y), line, ink);
        y += face.height();
    }
}

void WindowRenderer::paintLabel(QPainter& painter, const WindowGeometry& geometry, int index, const QString& text) const
{
    const WindowGeometry::Node& n = geometry.nodes()[size_t(index)];
    const ControlSpec& c = *n.control;
    const QRect& rect = n.rect;
    // There is no save here: paintNode's restore undoes this clip and the pen.
    painter.setClipRect(rect, Qt::IntersectClip);
    if (!c.transparent)
        painter.fillRect(rect, c.backColor.value_or(colour::buttonFace()));
    if (c.border) {
        painter.setPen(Qt::black);
        // A one-pixel pen strokes one pixel beyond the rectangle's right and bottom, so the
        // rectangle is shrunk by one to keep the outline inside.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    paintLabelText(painter, c, layOutLabel(geometry, index, text));
}

void WindowRenderer::paintTextBox(QPainter& painter, const ControlSpec& box, const QRect& rect, const Face& face,
                                  QStringView text, QPoint at)
{
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.fillRect(rect, box.backColor.value_or(colour::textBoxGround()));
    if (box.border)
        paintSunkenBorder(painter, rect);
    // The border is drawn first under the outer clip. The text is then clipped to the inside, so
    // it never covers the border, however far a live box scrolls it.
    painter.setClipRect(textBoxInside(box, rect), Qt::IntersectClip);
    face.draw(painter, at, text, textBoxInk(box));
    painter.restore();
}

QColor WindowRenderer::textBoxInk(const ControlSpec& box)
{
    return box.foreColor.value_or(colour::windowText());
}

QRect WindowRenderer::textBoxInside(const ControlSpec& box, const QRect& rect)
{
    return WindowGeometry::insideOf(box, rect);
}

QPoint WindowRenderer::textBoxTextAt(const ControlSpec& box, const QRect& inside, const Face& face, int textWidth)
{
    // Left-aligned text sits one pixel in from the inside's edge, and the text is always centred
    // vertically. For an inside at 0, 0 sized 100 by 20, a face 14 high and a centred text 40
    // wide, the corner is at 30, 3.
    const int x = box.centred ? inside.left() + (inside.width() - textWidth) / 2 : inside.left() + 1;
    return QPoint(x, inside.top() + (inside.height() - face.height()) / 2);
}

void WindowRenderer::paintButton(QPainter& painter, const ControlSpec& c, const QRect& rect, bool pressed,
                                 bool focused) const
{
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    QStyleOptionButton option;
    option.rect = rect;
    option.state = QStyle::State_Enabled | (pressed ? QStyle::State_Sunken : QStyle::State_Raised);
    if (focused)
        option.state |= QStyle::State_HasFocus;
    option.palette = colour::buttonPalette();
    QApplication::style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter);
    const Face& face = m_fonts.face(c.font, m_target);
    // A pressed button's caption moves one pixel right and down, following the sunken bevel.
    const int x = rect.left() + (rect.width() - face.width(c.caption)) / 2 + (pressed ? 1 : 0);
    const int y = rect.top() + (rect.height() - face.height()) / 2 + (pressed ? 1 : 0);
    face.draw(painter, QPoint(x, y), c.caption, colour::windowText());
    if (focused) {
        QStyleOptionFocusRect focus;
        focus.rect = rect.adjusted(4, 4, -4, -4);
        focus.palette = option.palette;
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter);
    }
    painter.restore();
}

void WindowRenderer::paintPicture(QPainter& painter, const Window& window, const WindowGeometry& geometry,
                                  int index) const
{
    const WindowGeometry::Node& n = geometry.nodes()[size_t(index)];
    const ControlSpec& c = *n.control;
    const QRect inside = WindowGeometry::insideOf(c, n.rect);
    painter.save();
    painter.setClipRect(inside, Qt::IntersectClip);
    painter.fillRect(inside, c.backColor.value_or(colour::buttonFace()));
    if (!c.picture.isEmpty())
        m_pictures.paint(painter, c.picture, inside);
    // Children are drawn from the last stored to the first, so the first lies on top, and all of
    // them stay within the inside clip.
    for (auto it = n.children.rbegin(); it != n.children.rend(); ++it)
        paintNode(painter, window, geometry, *it);
    painter.restore();
    // The border is drawn after the restore, so the inside clip does not cut it and it surrounds
    // the children's drawing.
    if (c.border)
        paintSunkenBorder(painter, n.rect);
}

void WindowRenderer::paintLine(QPainter& painter, const ControlSpec& c, QPoint origin) const
{
    QPen pen(c.foreColor.value_or(colour::windowText()));
    pen.setWidth(c.lineWidth);
    // Flat caps and no antialiasing make a line end exactly at its endpoints and keep its pixels
    // crisp.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPoint a = twips::toPixels(c.line.p1()) + origin;
    const QPoint z = twips::toPixels(c.line.p2()) + origin;
    const Qt::PenStyle style = penStyleOf(c.lineStyle);
    // A line of no length still shows as a point. Patterned lines are dashed here with the solid
    // pen, so the pattern counts from the line's start.
    if (a == z)
        painter.drawPoint(a);
    else if (style == Qt::SolidLine)
        painter.drawLine(a, z);
    else
        drawDashedLine(painter, QLineF(a, z), QPen(style).dashPattern(), c.lineWidth);
}
