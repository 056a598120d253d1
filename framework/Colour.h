#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <optional>

// Colours are written the way the layouts store them: "&H00BBGGRR&",
// one byte each of blue, green and red.
namespace colour {

std::optional<QColor> parse(const QString& text);
QString format(const QColor& c);

// The colour of the number a colour text holds: fromBgr(0x00FF0000) is
// "&H00FF0000&", blue. For colours written in code, where a typing mistake
// cannot fall back silently to another colour.
constexpr QColor fromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// The platform's standard colours for controls that store none.
inline QColor buttonFace()
{
    return QColor(0xC0, 0xC0, 0xC0);
}
inline QColor windowText()
{
    return Qt::black;
}
inline QColor textBoxGround()
{
    return Qt::white;
}
// Selected text: white on navy.
inline QColor selectionGround()
{
    return QColor(0x00, 0x00, 0x80);
}
inline QColor selectedText()
{
    return Qt::white;
}

// The palette buttons are drawn with. Always the same object: the style caches
// its drawings under the palette's identity, so a palette made afresh for each
// paint would add a cache entry on every paint, without end.
const QPalette& buttonPalette();

} // namespace colour
