#pragma once

#include "drawings/Texture.h"

#include <QPainter>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

// One texture picture as the picture book holds it: the texture, made the first
// time it is drawn, and its rendering at each box size already drawn, so that
// the boxes of one size share one image (Form63's fifteen joint boxes) and a
// page opened again draws no stroke anew.
//
// The renderings kept are bounded: a window resized by hand draws its
// background picture at every size it passes through, and those must not pile
// up. Past the budget, the rendering unused for longest goes.
class TexturePicture {
public:
    using Maker = std::function<Texture()>;

    static constexpr qsizetype budgetBytes = qsizetype{4} * 1024 * 1024;

    explicit TexturePicture(Maker make) : m_make(std::move(make)) {}

    void paint(QPainter& painter, const QRect& box);

    const Texture& texture();
    const QImage& rendered(QSize pixels);
    int cachedSizes() const { return int(m_rendered.size()); }

private:
    struct Rendering {
        QImage image;
        std::uint64_t lastUse = 0;
    };
    void keepWithinBudget(const std::pair<int, int>& newest);

    Maker m_make;
    std::optional<Texture> m_texture;
    std::map<std::pair<int, int>, Rendering> m_rendered; // by width and height in pixels
    std::uint64_t m_uses = 0;
};
