/*
 * Converts between QColor and the "&H…&" text form. parse strips the markers and reads up to eight
 * hex digits. format writes blue, green and red back zero-padded to eight upper-case digits.
 */
#include "framework/Colour.h"

namespace colour {

std::optional<QColor> parse(const QString& text)
{
    QString t = text.trimmed();
    if (!t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) || !t.endsWith(QLatin1Char('&')))
        return std::nullopt;
    t = t.mid(2, t.size() - 3);
    bool ok = false;
    const uint bgr = t.toUInt(&ok, 16);
    if (!ok || t.isEmpty() || t.size() > 8)
        return std::nullopt;
    return fromBgr(bgr);
}

QString format(const QColor& c)
{
    const uint bgr = (uint(c.blue()) << 16) | (uint(c.green()) << 8) | uint(c.red());
    return QStringLiteral("&H%1&").arg(QString::number(bgr, 16).toUpper(), 8, QLatin1Char('0'));
}

const QPalette& buttonPalette()
{
    // Built once, on the first call, so every caller gets the same object.
    static const QPalette palette = [] {
        QPalette p;
        p.setColor(QPalette::Button, buttonFace());
        return p;
    }();
    return palette;
}

} // namespace colour
