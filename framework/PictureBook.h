#pragma once

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <functional>
#include <map>

// The stored pictures, each kept once and shared by every control that shows it.
//  - An image (bitmap or icon) is drawn at its natural size, one picture pixel
//    to one screen pixel, from the top-left corner of its box, cut off at the edges.
//  - A drawing (vector picture) is stretched to fill its box, each axis on its own.
class PictureBook {
public:
    using Drawing = std::function<void(QPainter&, const QRect& box)>;

    void addImage(const QString& name, QImage image) { m_images[name] = std::move(image); }
    // An icon is drawn at its large form; a window frame shows every form it holds.
    void addIcon(const QString& name, QImage large, QImage small);
    void addDrawing(const QString& name, Drawing draw) { m_drawings[name] = std::move(draw); }

    bool has(const QString& name) const { return m_images.count(name) || m_drawings.count(name); }
    QImage image(const QString& name) const;
    QIcon icon(const QString& name) const; // every form of an icon, the image alone for other images

    // Draws the picture into a box given in pixels; the painter is clipped to it.
    void paint(QPainter& painter, const QString& name, const QRect& box) const;

private:
    std::map<QString, QImage> m_images;
    std::map<QString, QImage> m_smallIcons;
    std::map<QString, Drawing> m_drawings;
};
