/*
 * Lists every texture picture and bitmap by name and registers them in a PictureBook. Fifteen
 * textures have maker functions of their own; the seven speckles come from one table, each wrapped
 * in a lambda calling speckleTexture. Each texture goes in as a drawing backed by its own
 * TexturePicture, so it is made and rendered only when first painted, while each bitmap is made at
 * once and added as an image.
 */
#include "drawings/TexturePictures.h"

#include "drawings/TextureMakers.h"
#include "framework/Colour.h"
#include "framework/PictureBook.h"

#include <memory>

namespace {

// The speckles differ only in frame, dot count and colour.
struct Speckle {
    const char* name;
    int height; // of the logical frame; all are 2428 across
    int dots;
    quint32 colour; // &H00BBGGRR&
};

const Speckle speckles[] = {
    {"texture.planSoil", 713, 188, 0x007F9FFF},    {"texture.soilA", 987, 128, 0x007F9FFF},
    {"texture.soilB", 1219, 675, 0x007FBFFF},      {"texture.soilLarge", 1486, 1800, 0x007FBFFF},
    {"texture.planSand", 713, 181, 0x00989898},    {"texture.sectionSand", 987, 3281, 0x00808080},
    {"texture.jointSand", 2427, 2971, 0x00808080},
};

} // namespace

std::vector<TextureEntry> textureCatalogue()
{
    std::vector<TextureEntry> entries = {
        {QStringLiteral("texture.grassTile"), grassTileTexture},
        {QStringLiteral("texture.grassTuft"), grassTuftTexture},
        {QStringLiteral("texture.grassSmallTuft"), grassSmallTuftTexture},
        {QStringLiteral("texture.grassRows"), grassRowsTexture},
        {QStringLiteral("texture.grassFans"), grassFansTexture},
        {QStringLiteral("texture.stoneSmall"), smallStoneTileTexture},
        {QStringLiteral("texture.stoneLarge"), largeStoneTileTexture},
        {QStringLiteral("texture.gravelField"), gravelFieldTexture},
        {QStringLiteral("texture.gravelSection"), gravelSectionTexture},
        {QStringLiteral("texture.fillGravelStrip"), fillGravelStripTexture},
        {QStringLiteral("texture.gravelStrip"), gravelStripTexture},
        {QStringLiteral("texture.paver"), paverTexture},
        {QStringLiteral("texture.slabSection"), slabSectionTexture},
        {QStringLiteral("texture.meshSection"), meshSectionTexture},
        {QStringLiteral("texture.meshWire"), meshWireTexture},
    };
    for (const Speckle& s : speckles) {
        const QSize frame(2428, s.height);
        const int dots = s.dots;
        const QColor ink = colour::fromBgr(s.colour);
        // Every dot count in the table differs, so no two speckles share a seed, even those of one
        // colour.
        const unsigned seed = unsigned(s.dots); // a fixed seed of its own for each speckle
        // Captured by value, so each lambda keeps its own frame, count, colour and seed after the
        // loop moves on.
        entries.push_back({QString::fromLatin1(s.name), [=] { return speckleTexture(frame, dots, ink, seed); }});
    }
    return entries;
}

std::vector<BitmapEntry> bitmapCatalogue()
{
    return {{QStringLiteral("bitmap.grassTuft"), grassTuftBitmap}, {QStringLiteral("bitmap.lawn"), lawnBitmap}};
}

void addTexturePictures(PictureBook& pictures)
{
    for (TextureEntry& entry : textureCatalogue()) {
        // Shared, so each copy of the drawing function holds the same picture and its cache of
        // renderings.
        auto picture = std::make_shared<TexturePicture>(std::move(entry.make));
        pictures.addDrawing(entry.name,
                            [picture](QPainter& painter, const QRect& box) { picture->paint(painter, box); });
    }
    // Bitmaps are made here, at registration, not on first paint.
    for (const BitmapEntry& entry : bitmapCatalogue())
        pictures.addImage(entry.name, entry.make());
}
