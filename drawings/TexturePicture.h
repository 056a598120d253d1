#pragma once

#include "drawings/Texture.h"

#include <QPainter>
#include <functional>
#include <map>
#include <optional>
#include <utility>

// One texture picture as the picture book holds it: the texture, made the first
// time it is drawn, and its rendering at each box size already drawn, so that
// the boxes of one size share one image (Form63's fifteen joint boxes) and a
// page opened again draws no stroke anew.
class TexturePicture {
public:
    using Maker = std::function<Texture()>;

    explicit TexturePicture(Maker make) : m_make(std::move(make)) {}

    void paint(QPainter& painter, const QRect& box);

    const Texture& texture();
    const QImage& rendered(QSize pixels);
    int cachedSizes() const { return int(m_rendered.size()); }

private:
    Maker m_make;
    std::optional<Texture> m_texture;
    std::map<std::pair<int, int>, QImage> m_rendered; // by width and height in pixels
};
