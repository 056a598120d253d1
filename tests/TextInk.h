#pragma once

#include "framework/FontBook.h"

#include <QImage>
#include <QPainter>
#include <vector>

// Which pixel columns a face inks when it draws a text from x = 0.
inline std::vector<bool> inkedColumns(const Face& face, const QString& text)
{
    QImage image(face.width(text) + 2 * face.height(), face.height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        face.draw(painter, QPoint(0, 0), text, Qt::black);
    }
    std::vector<bool> inked(size_t(image.width()), false);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                inked[size_t(x)] = true;
    return inked;
}

// How many uninked columns there are from `x` on in the direction `step`
// (-1 or +1) before the first inked one or the image's edge.
inline int clearColumns(const std::vector<bool>& inked, int x, int step)
{
    int clear = 0;
    for (; x >= 0 && x < int(inked.size()) && !inked[size_t(x)]; x += step)
        ++clear;
    return clear;
}
