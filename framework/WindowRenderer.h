#pragma once

#include "framework/FontBook.h"
#include "framework/PictureBook.h"
#include "framework/Window.h"
#include "framework/WindowGeometry.h"

#include <QPainter>

// Draws a window's inner area from its own contents: ground, background
// picture, and every control from the last stored to the first, each with its
// current text. The screen, snapshots and printing all draw through it, so a
// window that was never shown draws exactly as it would on screen.
// The painter works in pixels with the inner area's top-left corner at 0, 0.
class WindowRenderer {
public:
    WindowRenderer(const PictureBook& pictures, const FontBook& fonts, TextTarget target = TextTarget::Screen)
        : m_pictures(pictures), m_fonts(fonts), m_target(target)
    {
    }

    void paint(QPainter& painter, const Window& window, const WindowGeometry& geometry, const QRect& area) const;
    void paint(QPainter& painter, const Window& window) const;

    // Pieces the screen widgets reuse to look the same as the drawn window.
    void paintButton(QPainter& painter, const ControlSpec& button, const QRect& rect, bool pressed, bool focused) const;

    // A label's text as it shows: the area inside its border, its face, and
    // its lines, broken around the link labels that lie over it.
    struct LabelText {
        QRect area;
        const Face* face = nullptr;
        QStringList lines;
    };
    LabelText layOutLabel(const WindowGeometry& geometry, int index, const QString& text) const;

    // Where a text box shows its text: the area inside its border, and the
    // top-left corner of a text of that width within it. The screen's live
    // boxes place their text by the same rule.
    static QRect textBoxInside(const ControlSpec& box, const QRect& rect);
    static QPoint textBoxTextAt(const ControlSpec& box, const QRect& inside, const Face& face, int textWidth);
    // A text box showing `text` with its top-left corner at `at`: the box's
    // ground, its sunken border, and the text in its ink, cut off at the
    // border. The window's drawing places the text by textBoxTextAt; a live
    // box scrolls it to keep its caret in view, and draws its caret and
    // selection over it.
    static void paintTextBox(QPainter& painter, const ControlSpec& box, const QRect& rect, const Face& face,
                             QStringView text, QPoint at);
    static QColor textBoxInk(const ControlSpec& box);

    // The single sunken border of text boxes and picture boxes, drawn inside
    // the rectangle (WindowGeometry::sunkenBorderWidth).
    static void paintSunkenBorder(QPainter& painter, const QRect& rect);

    static QColor groundOf(const WindowSpec& spec);

private:
    void paintNode(QPainter& painter, const Window& window, const WindowGeometry& geometry, int index) const;
    void paintLabel(QPainter& painter, const WindowGeometry& geometry, int index, const QString& text) const;
    void paintLabelText(QPainter& painter, const ControlSpec& c, const LabelText& laid) const;
    void paintPicture(QPainter& painter, const Window& window, const WindowGeometry& geometry, int index) const;
    void paintLine(QPainter& painter, const ControlSpec& c, QPoint origin) const;

    const PictureBook& m_pictures;
    const FontBook& m_fonts;
    TextTarget m_target;
};
