/*
 * Draws named pictures into a box. A stored image wins over a drawing of the same name and is
 * drawn unscaled at the box's top-left corner. Unknown names draw nothing.
 */
#include "app/framework/PictureBook.h"

QImage PictureBook::image(const QString& name) const
{
    const auto it = m_images.find(name);
    return it == m_images.end() ? QImage() : it->second;
}

void PictureBook::paint(QPainter& painter, const QString& name, const QRect& box) const
{
    if (const auto it = m_images.find(name); it != m_images.end()) {
        painter.drawImage(box.topLeft(), it->second);
        return;
    }
    if (const auto it = m_drawings.find(name); it != m_drawings.end())
        it->second(painter, box);
}
