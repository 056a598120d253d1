/*
 * Caches one texture and its renderings: texture() makes it once, and rendered() looks up or draws
 * the image for a pixel size, stamps its use, and trims older sizes past the budget.
 */
#include "drawings/TexturePicture.h"

const Texture& TexturePicture::texture()
{
    if (!m_texture)
        m_texture = m_make();
    return *m_texture;
}

const QImage& TexturePicture::rendered(QSize pixels)
{
    const std::pair<int, int> key{pixels.width(), pixels.height()};
    auto it = m_rendered.find(key);
    if (it == m_rendered.end()) {
        it = m_rendered.emplace(key, Rendering{renderTexture(texture(), pixels), 0}).first;
        keepWithinBudget(key);
    }
    it->second.lastUse = ++m_uses;
    return it->second.image;
}

void TexturePicture::keepWithinBudget(const std::pair<int, int>& newest)
{
    qsizetype bytes = 0;
    for (const auto& [size, r] : m_rendered)
        bytes += r.image.sizeInBytes();
    while (bytes > budgetBytes && m_rendered.size() > 1) {
        // The newest rendering is passed over: its lastUse is still 0, so otherwise it would go
        // first. A single rendering larger than the budget alone is kept.
        auto oldest = m_rendered.end();
        for (auto it = m_rendered.begin(); it != m_rendered.end(); ++it)
            if (it->first != newest && (oldest == m_rendered.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        bytes -= oldest->second.image.sizeInBytes();
        m_rendered.erase(oldest);
    }
}

void TexturePicture::paint(QPainter& painter, const QRect& box)
{
    if (box.isEmpty())
        return;
    painter.drawImage(box.topLeft(), rendered(box.size()));
}
