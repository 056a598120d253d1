#pragma once

#include "drawings/TexturePicture.h"

#include <QString>
#include <vector>

class PictureBook;

// Every texture picture of the drawing pages by the name layouts use
// ("texture.soilB"), with its maker.
struct TextureEntry {
    QString name;
    TexturePicture::Maker make;
};
std::vector<TextureEntry> textureCatalogue();

// The two bitmaps by name ("bitmap.grassTuft", "bitmap.lawn").
struct BitmapEntry {
    QString name;
    QImage (*make)();
};
std::vector<BitmapEntry> bitmapCatalogue();

// Puts every texture and bitmap into the picture book. Each texture keeps its
// renderings by box size in the drawing the book holds, so the book owns them.
void addTexturePictures(PictureBook& pictures);
