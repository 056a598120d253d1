/*
 * Keeps named images, the small forms of icons, and drawings in three maps. An icon's large form
 * is stored as an ordinary image, so image() and paint() treat it like any other.
 */
#include "framework/PictureBook.h"

QImage PictureBook::image(const QString& name) const
{
    const auto it = m_images.find(name);
    return it == m_images.end() ? QImage() : it->second;
}

void PictureBook::addIcon(const QString& name, QImage large, QImage small)
{
    addImage(name, std::move(large));
    m_smallIcons[name] = std::move(small);
}

QIcon PictureBook::icon(const QString& name) const
{
    QIcon icon;
    if (const QImage large = image(name); !large.isNull())
        icon.addPixmap(QPixmap::fromImage(large));
    if (const auto it = m_smallIcons.find(name); it != m_smallIcons.end())
        icon.addPixmap(QPixmap::fromImage(it->second));
    return icon;
}

void PictureBook::paint(QPainter& painter, const QString& name, const QRect& box) const
{
    // An image wins over a drawing with the same name, and a name in neither map draws nothing.
    if (const auto it = m_images.find(name); it != m_images.end()) {
        painter.drawImage(box.topLeft(), it->second);
        return;
    }
    if (const auto it = m_drawings.find(name); it != m_drawings.end())
        it->second(painter, box);
}
