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
    if (it == m_rendered.end())
        it = m_rendered.emplace(key, renderTexture(texture(), pixels)).first;
    return it->second;
}

void TexturePicture::paint(QPainter& painter, const QRect& box)
{
    if (box.isEmpty())
        return;
    painter.drawImage(box.topLeft(), rendered(box.size()));
}
