#include "ui/Icons.h"

#include "framework/PictureBook.h"

#include <QPixmap>

namespace {

// Each icon is kept as a grid of pixels, one letter per pixel, so that the
// source shows the picture itself. The letters name colours of the standard
// 16-colour palette; a dot is transparent.
QRgb paletteColour(char letter)
{
    // clang-format off
    switch (letter) {
    case 'K': return qRgb(0x00, 0x00, 0x00); // black
    case 'G': return qRgb(0x80, 0x80, 0x80); // dark grey
    case 'g': return qRgb(0xC0, 0xC0, 0xC0); // light grey
    case 'W': return qRgb(0xFF, 0xFF, 0xFF); // white
    case 'B': return qRgb(0x00, 0x00, 0xFF); // blue
    case 'b': return qRgb(0x00, 0x00, 0x80); // dark blue
    default: return qRgba(0, 0, 0, 0);       // transparent
    }
    // clang-format on
}

// The program's icon: a raised light-grey tile bearing a claw hammer. The handle
// rises from the lower-left corner to the middle; the head crosses its top end,
// striking face at the upper left, claw hooking down at the right.
// clang-format off
constexpr const char* kHammer32[32] = {
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.",
    "KWWWWWWWWWWWWWWWWWWWWWWWWWWWWWGK",
    "KWWWWWWWWWWWWWWWWWWWWWWWWWWWWGGK",
    "KWWggggggggggggggggggggggggggGGK",
    "KWWggggggggggggggggggggggggggGGK",
    "KWWggggggggggggggggggggggggggGGK",
    "KWWgKKKKKKgggggggggggggggggggGGK",
    "KWWgKWWWWKgggggggggggggggggggGGK",
    "KWWgKGWGGWKKgggggggggggggggggGGK",
    "KWWgKGWGGGKWKKKKKKgggggggggggGGK",
    "KWWgKGWGGGKGWWWWWWKKKKKggggggGGK",
    "KWWgKGWGGGKGGGGGGGWWWWWKKKgggGGK",
    "KWWgKGWGGGKGGGGGGGGGGGGWWGKggGGK",
    "KWWgKGWGGGKKKKKKKGGGGGGGGGGKgGGK",
    "KWWgKKKKKKggggggKKKKKKKKGGGKgGGK",
    "KWWggggggggggggKWWGKggggKKGGKGGK",
    "KWWgggggggggggKWWGKgggggggKGKGGK",
    "KWWggggggggggKWWGKggggggggKGKGGK",
    "KWWgggggggggKWWGKggggggggggKKGGK",
    "KWWggggggggKWWGKgggggggggggKKGGK",
    "KWWgggggggKWWGKggggggggggggKKGGK",
    "KWWggggggKWWGKgggggggggggggKKGGK",
    "KWWgggggKWWGKggggggggggggggKKGGK",
    "KWWggggKWWGKgggggggggggggggKgGGK",
    "KWWgggKWWGKggggggggggggggggggGGK",
    "KWWggKWWGKgggggggggggggggggggGGK",
    "KWWgKWWGKggggggggggggggggggggGGK",
    "KWWggKGKgggggggggggggggggggggGGK",
    "KWWgggKggggggggggggggggggggggGGK",
    "KWGGGGGGGGGGGGGGGGGGGGGGGGGGGGGK",
    "KGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGK",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.",
};
// clang-format on

// The same at 16 x 16, redrawn rather than shrunk, so that the head and the
// claw still read.
// clang-format off
constexpr const char* kHammer16[16] = {
    ".KKKKKKKKKKKKKK.",
    "KWWWWWWWWWWWWWGK",
    "KWggggggggggggGK",
    "KWKKKgggggggggGK",
    "KWKWWKKKggggggGK",
    "KWKGGWWWKKKKggGK",
    "KWKGGKKGWWWWKgGK",
    "KWKKKggKKKKKGKGK",
    "KWggggKWGKggKKGK",
    "KWgggKWGKgggKKGK",
    "KWggKWGKgggggKGK",
    "KWgKWGKggggggKGK",
    "KWgKGKggggggggGK",
    "KWggKgggggggggGK",
    "KGGGGGGGGGGGGGGK",
    ".KKKKKKKKKKKKKK.",
};
// clang-format on

// The confirmation dialogs' picture: a white speech bubble with a blue question
// mark, its tail pointing down from the middle, its shadow to the lower right.
// clang-format off
constexpr const char* kBubble32[32] = {
    "................................",
    ".............KKKK...............",
    ".........KKKKWWWWKKKK...........",
    ".......KKWWWWWWWWWWWWKK.........",
    ".....KKWWWWWWWWWWWWWWWWKK.......",
    "....KWWWWWWWWBBBBBWWWWWWWK......",
    "...KWWWWWWWWBBbbbBBWWWWWWWK.....",
    "...KWWWWWWWBBbWWWBBbWWWWWgKG....",
    "..KWWWWWWWWBBbWWWBBbWWWWWWWKG...",
    "..KWWWWWWWWWWWWWWBBbWWWWWWgKG...",
    "..KWWWWWWWWWWWWWBBbWWWWWWWgKGG..",
    ".KWWWWWWWWWWWWWBBbWWWWWWWWWWKG..",
    ".KWWWWWWWWWWWWBBbWWWWWWWWWggKG..",
    "..KWWWWWWWWWWWBBbWWWWWWWWWgKGGG.",
    "..KWWWWWWWWWWWbbbWWWWWWWWWgKGGG.",
    "..KWWWWWWWWWWWWWWWWWWWWWWggKGG..",
    "...KWWWWWWWWWWBBbWWWWWWWWgKGGG..",
    "...KWWWWWWWWWWBBbWWWWWWWggKGGG..",
    "....KWgWWWWWWWWWWWWWWWgggKGGG...",
    ".....KKWgWWWWWWWWWWWgggKKGGGG...",
    "......GKKWggWWWWWggggKKGGGGG....",
    ".......GGKKKWWWWggKKKGGGGGG.....",
    ".........GGGKWWggKGGGGGGG.......",
    "...........GKWggKGGGGGG.........",
    "............KWgKGGGG............",
    ".............KWKGGG.............",
    ".............KKGGG..............",
    ".............K.GGG..............",
    ".............K.GG...............",
    "...............G................",
    "...............G................",
    "................................",
};
// clang-format on

// clang-format off
constexpr const char* kBubble16[16] = {
    "......KKK.......",
    "...KKKWWWKKK....",
    "..KWWWBBBWWWK...",
    ".KWWWBWWWBWWWK..",
    ".KWWWWWWWBWWgKG.",
    "KWWWWWWWBWWWgKG.",
    "KWWWWWWBWWWWgKG.",
    ".KWWWWWWWWWggKG.",
    ".KWgWWWBWWggKGG.",
    "..KKWgWggggKGG..",
    "...GKKWgKKKGG...",
    ".....GKKGGGG....",
    "......KKG.......",
    "......KGG.......",
    "......KG........",
    ".......G........",
};
// clang-format on

// The link cursor: a two-button mouse seen from above, turned so that its
// buttons point to the upper left, shadowed on its lower-left side; its cable
// runs up from the buttons, along a short level stretch, into a hook at the top.
// clang-format off
constexpr const char* kMouse32[32] = {
    ".....KK.........................",
    "....K..K........................",
    "....K...........................",
    ".....K..........................",
    "......KKKK......................",
    "..........K.....................",
    "..........K.....................",
    "..........K.....................",
    "..........K.....................",
    "..........K.KKKKK...............",
    "..........KKgWgWgKK.............",
    "..........KKWgWgWgWKK...........",
    ".........KgWKWgWgWgKgK..........",
    "........GKWgWKWgWgKgWgK.........",
    ".......GGKgWgWKWgKgWgWgK........",
    ".......GGKWgWgWKKgWgWgWgK.......",
    ".......GGKgWgWgKgWgWgWgWgK......",
    ".......GGGKgWgKgWgWgWgWgWgK.....",
    ".......GGGKWgKgWgWgWgWgWgWgK....",
    "........GGGKKgWgWgWgWgWgWgWK....",
    "........GGGKgWgWgWgWgWgWgWgWK...",
    ".........GGGKgWgWgWgWgWgWgWgK...",
    ".........GGGGKgWgWgWgWgWgWgWK...",
    "..........GGGGKgWgWgWgWgWgWgK...",
    "...........GGGGKgWgWgWgWgWgWK...",
    "............GGGGKgWgWgWgWgWgK...",
    ".............GGGGKgWgWgWgWgWK...",
    "..............GGGGKKWgWgWgWK....",
    "...............GGGGGKKKKKKK.....",
    "................GGGGGGGGGG......",
    "..................GGGGGGG.......",
    "................................",
};
// clang-format on

// clang-format off
constexpr const char* kMouse16[16] = {
    "...KK...........",
    "..K.............",
    "...KK...........",
    ".....K..........",
    ".....KKK........",
    ".....KWgKK......",
    "....KWKWgKKK....",
    "...GKgWKKgWgK...",
    "...GGKgKgWgWgK..",
    "....GKKgWgWgWK..",
    "....GGKWgWgWgWK.",
    ".....GKgWgWgWgK.",
    ".....GGKgWgWgWK.",
    "......GGKKWgWK..",
    ".......GGGKKK...",
    ".........GGG....",
};
// clang-format on

template <int Size> QImage fromGrid(const char* const (&rows)[Size])
{
    QImage image(Size, Size, QImage::Format_ARGB32);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            image.setPixel(x, y, paletteColour(rows[y][x]));
    return image;
}

} // namespace

QImage hammerIcon(int size)
{
    return size == 16 ? fromGrid(kHammer16) : fromGrid(kHammer32);
}

QImage questionBubbleIcon(int size)
{
    return size == 16 ? fromGrid(kBubble16) : fromGrid(kBubble32);
}

QImage mouseIcon(int size)
{
    return size == 16 ? fromGrid(kMouse16) : fromGrid(kMouse32);
}

void addIcons(PictureBook& pictures)
{
    pictures.addIcon(QStringLiteral("hammer"), hammerIcon(32), hammerIcon(16));
    pictures.addIcon(QStringLiteral("bubble"), questionBubbleIcon(32), questionBubbleIcon(16));
    pictures.addIcon(QStringLiteral("mouse"), mouseIcon(32), mouseIcon(16));
}
