// The texture pictures of the drawing pages: what each draws, and the rule by
// which it fills its box.
#include "drawings/TextureMakers.h"
#include "drawings/TexturePictures.h"
#include "framework/Twips.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Looks a texture up by its catalogue name. The catalogue is built on the first call only, because
// it is a function-local static, and every later call reuses it. This also keeps the returned
// reference valid for the whole run. An unknown name throws, and gtest reports the throw as a
// failure of the running test.
const TextureEntry& entry(const QString& name)
{
    static const std::vector<TextureEntry> catalogue = textureCatalogue();
    for (const TextureEntry& e : catalogue)
        if (e.name == name)
            return e;
    throw std::runtime_error(("no texture " + name).toStdString());
}

// Builds a new Texture on each call through the entry's own maker, so two calls give two separate
// objects (EveryRunDrawsTheSamePicture relies on this).
Texture make(const QString& name)
{
    return entry(name).make();
}

// Converts a size in twips to pixels by converting a rectangle at the origin, the same way the
// pages convert their boxes.
QSize pixelsOf(QSize twipsSize)
{
    return twips::toPixels(QRect(QPoint(0, 0), twipsSize)).size();
}

// Every pixel the picture covers in an image drawn on a transparent ground.
std::set<std::pair<int, int>> inkedPixels(const QImage& image)
{
    // Uses an ordered set of (x, y) pairs so two images can be compared with ==. Any nonzero alpha
    // counts as ink, including partly covered pixels.
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                out.insert({x, y});
    return out;
}

// Takes the union of a 1x1 rectangle for each inked pixel. An image with no ink gives a null
// QRect, whose right and bottom are -1, so the edge checks below fail rather than pass by
// accident.
QRect inkedBounds(const QImage& image)
{
    QRect r;
    for (const auto& [x, y] : inkedPixels(image))
        r |= QRect(x, y, 1, 1);
    return r;
}

// One row of expectations for a catalogue texture: its frame in twips and its stroke and dot
// counts.
struct Described {
    const char* name;
    QSize frame;
    int strokes; // dots included, as the pictures count them
    int dots;
};

TEST(TexturePictures, EachDrawsItsFrameStrokesAndDots)
{
    const Described described[] = {
        {"texture.grassTile", {2428, 1219}, 47, 0},       {"texture.grassTuft", {2428, 1125}, 12, 0},
        {"texture.grassSmallTuft", {2428, 1375}, 12, 0},  {"texture.grassRows", {2428, 1031}, 68, 0},
        {"texture.grassFans", {2428, 1031}, 36, 0},       {"texture.planSoil", {2428, 713}, 188, 188},
        {"texture.soilA", {2428, 987}, 128, 128},         {"texture.soilB", {2428, 1219}, 675, 675},
        {"texture.soilLarge", {2428, 1486}, 1800, 1800},  {"texture.planSand", {2428, 713}, 181, 181},
        {"texture.sectionSand", {2428, 987}, 3281, 3281}, {"texture.jointSand", {2428, 2427}, 2971, 2971},
        {"texture.stoneSmall", {2428, 1628}, 148, 0},     {"texture.stoneLarge", {2428, 1947}, 152, 0},
        {"texture.gravelField", {2428, 1947}, 5953, 0},   {"texture.gravelSection", {2428, 646}, 957, 666},
        {"texture.fillGravelStrip", {2428, 154}, 556, 0}, {"texture.gravelStrip", {2428, 295}, 4456, 1464},
        {"texture.paver", {2428, 1353}, 10244, 0},        {"texture.slabSection", {2428, 238}, -1, 19},
        {"texture.meshSection", {2428, 129}, -1, 19},     {"texture.meshWire", {2428, 2428}, -1, 0},
    };
    // The count check fails if a texture is added to the catalogue without a row in this table.
    EXPECT_EQ(textureCatalogue().size(), std::size(described));
    for (const Described& d : described) {
        SCOPED_TRACE(d.name);
        const Texture t = make(QString::fromLatin1(d.name));
        EXPECT_EQ(t.frame, d.frame);
        // A stroke count of -1 leaves the strokes unchecked, while the dots are still compared.
        if (d.strokes >= 0) {
            EXPECT_EQ(t.strokeCount(), d.strokes);
        }
        EXPECT_EQ(t.dotCount(), d.dots);
    }
}

// Each stone tile has two inks, and the counts add up to the table's totals: small 4 grey + 144 =
// 148, large 4 black + 148 = 152.
TEST(TexturePictures, ColoursAndTheOddStrokesOfTheStoneTiles)
{
    const Texture small = make(QStringLiteral("texture.stoneSmall"));
    const Texture large = make(QStringLiteral("texture.stoneLarge"));
    ASSERT_EQ(small.inks.size(), 2u);
    ASSERT_EQ(large.inks.size(), 2u);
    for (const TextureInk& ink : small.inks)
        EXPECT_EQ(ink.strokes.size(), ink.colour == QColor(0x80, 0x80, 0x80) ? 4u : 144u);
    for (const TextureInk& ink : large.inks)
        EXPECT_EQ(ink.strokes.size(), ink.colour == Qt::black ? 4u : 148u);
    EXPECT_EQ(make(QStringLiteral("texture.soilB")).inks.front().colour, QColor(0xFF, 0xBF, 0x7F));
    EXPECT_EQ(make(QStringLiteral("texture.grassTuft")).inks.front().colour, QColor(0x00, 0xA5, 0x00));
}

// QImage equality compares every pixel. Two separately made textures drawn into one box must match
// exactly, so nothing in a maker or in the rendering may vary between runs.
TEST(TexturePictures, EveryRunDrawsTheSamePicture)
{
    for (const char* name : {"texture.soilB", "texture.gravelField", "texture.paver", "texture.grassTile"}) {
        const QSize box(200, 120);
        EXPECT_EQ(renderTexture(make(QString::fromLatin1(name)), box),
                  renderTexture(make(QString::fromLatin1(name)), box))
            << name;
    }
}

// The grass tuft is stretched to its box, each axis on its own: it stands on
// the box's bottom edge in a low box as in a large one, its ground stroke
// (height 1097 of 1125) 249 twips below the top of a 255-high box.
TEST(TexturePictures, GrassTuftStandsOnTheBottomOfSmallAndLargeBoxes)
{
    const Texture tuft = make(QStringLiteral("texture.grassTuft"));
    // The two boxes 255 twips high differ only in width, so the vertical checks show that height
    // alone sets the vertical scale.
    for (QSize box : {QSize(735, 255), QSize(1455, 735), QSize(375, 255)}) {
        SCOPED_TRACE(box.width());
        const QSize pixels = pixelsOf(box);
        const QRect inked = inkedBounds(renderTexture(tuft, pixels));
        // Each edge of the ink must be the pixel that pixelOf gives for the tuft's own frame
        // coordinates: x 300 and 2130 of 2428, y 561 and 1097 of 1125.
        EXPECT_EQ(inked.left(), pixelOf(300, 2428, pixels.width()));
        EXPECT_EQ(inked.right(), pixelOf(2130, 2428, pixels.width()));
        EXPECT_EQ(inked.top(), pixelOf(561, 1125, pixels.height()));
        EXPECT_EQ(inked.bottom(), pixelOf(1097, 1125, pixels.height()));
        // The ground stroke must sit within one pixel of the box's last row.
        EXPECT_GE(inked.bottom(), pixels.height() - 2) << "on the bottom edge";
    }
    // Ties the figure in the comment to the code: 249 twips, divided in integers by
    // twips::perPixel, must be the row of the ground stroke in the 735 x 255 box.
    EXPECT_EQ(inkedBounds(renderTexture(tuft, pixelsOf({735, 255}))).bottom(), 249 / twips::perPixel);
}

// Dots and strokes stay one pixel at every scale: every dot lands on the
// pixel that holds its place in the stretched frame, and nothing else is drawn.
TEST(TexturePictures, SpeckleDotsAllShowInSmallAndLargeBoxes)
{
    struct Case {
        const char* texture;
        QSize box;  // twips, as on the pages
        bool roomy; // large enough for every dot to have a pixel of its own
    };
    const Case cases[] = {
        {"texture.soilA", {135, 255}, false},         {"texture.soilA", {1215, 2415}, true},
        {"texture.soilB", {255, 135}, false},         {"texture.soilB", {7935, 4215}, true},
        {"texture.soilLarge", {1215, 3015}, false},   {"texture.jointSand", {135, 375}, false},
        {"texture.sectionSand", {10215, 255}, false}, {"texture.planSoil", {7335, 3975}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.texture) + " in " + std::to_string(c.box.width()) + " x " +
                     std::to_string(c.box.height()));
        const Texture t = make(QString::fromLatin1(c.texture));
        const QSize pixels = pixelsOf(c.box);
        // Only the first ink's dots are mapped. Each dot goes to the pixel pixelOf gives per axis,
        // and dots that land on the same pixel merge in the set.
        std::set<std::pair<int, int>> expected;
        for (const QPoint& d : t.inks.front().dots)
            expected.insert(
                {pixelOf(d.x(), t.frame.width(), pixels.width()), pixelOf(d.y(), t.frame.height(), pixels.height())});
        const QImage image = renderTexture(t, pixels);
        // Set equality proves both halves of the rule: every dot's pixel is inked, and no other
        // pixel is.
        EXPECT_EQ(inkedPixels(image), expected);
        // In roomy boxes no two dots may share a pixel, so the inked count must equal the dot
        // count. In small boxes, merged dots make the count lower.
        if (c.roomy) {
            EXPECT_EQ(int(inkedPixels(image).size()), t.dotCount());
        }
    }
}

TEST(TexturePictures, StripsSpanTheirBoxFromEdgeToEdge)
{
    // The two meshSection widths check that the reach to both edges holds at more than one scale.
    const std::pair<const char*, QSize> strips[] = {
        {"texture.meshSection", {7335, 135}},  {"texture.meshSection", {7455, 135}},
        {"texture.slabSection", {7935, 495}},  {"texture.fillGravelStrip", {7095, 135}},
        {"texture.gravelStrip", {10575, 735}},
    };
    for (const auto& [name, box] : strips) {
        const QSize pixels = pixelsOf(box);
        const QRect inked = inkedBounds(renderTexture(make(QString::fromLatin1(name)), pixels));
        // Both side edges must be inked to within one pixel.
        EXPECT_LE(inked.left(), 1) << name;
        EXPECT_GE(inked.right(), pixels.width() - 2) << name;
    }
}

TEST(TexturePictures, StrokesStayOnePixelWideWhenEnlarged)
{
    // The frame drawn at twice its own size: a thicker pen would ink whole blocks.
    const Texture paver = make(QStringLiteral("texture.paver"));
    // QSize * 2 doubles the frame's twip size, and the result is used directly as a pixel size,
    // giving a large image.
    const QImage image = renderTexture(paver, paver.frame * 2);
    int solidBlocks = 0;
    // Counts 2x2 blocks that are inked in all four pixels. A two-pixel pen would fill such blocks
    // along every stroke, while one-pixel strokes fill them only at crossings and corners, hence
    // the limit of 200.
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2)
            solidBlocks += qAlpha(image.pixel(x, y)) && qAlpha(image.pixel(x + 1, y)) &&
                           qAlpha(image.pixel(x, y + 1)) && qAlpha(image.pixel(x + 1, y + 1));
    EXPECT_LT(solidBlocks, 200) << "only where outlines cross or turn";
    // Alpha only 0 or 255 at two sample points means those pixels are not blended.
    for (QRgb pixel : {image.pixel(0, 0), image.pixel(100, 100)})
        EXPECT_TRUE(qAlpha(pixel) == 0 || qAlpha(pixel) == 255) << "no smoothing";
}

TEST(TexturePictures, EachBoxSizeIsDrawnOnceAndReused)
{
    int made = 0;
    // The maker counts its own calls, so the test can see how often the texture is built.
    TexturePicture picture([&made] {
        ++made;
        return make(QStringLiteral("texture.jointSand"));
    });
    const qint64 first = picture.rendered(QSize(9, 25)).cacheKey();
    // An equal cacheKey means the same image came back from the cache, not just an equal one.
    EXPECT_EQ(picture.rendered(QSize(9, 25)).cacheKey(), first);
    picture.rendered(QSize(81, 40));
    EXPECT_EQ(picture.cachedSizes(), 2);
    // A single build of the texture serves both box sizes.
    EXPECT_EQ(made, 1);
}

// A window resized by hand redraws its background at every size it passes
// through; the renderings kept stay within the budget, the sizes in use stay.
TEST(TexturePictures, RenderingsKeptStayWithinTheirBudget)
{
    TexturePicture picture([] { return make(QStringLiteral("texture.soilA")); });
    const qint64 pageBox = picture.rendered(QSize(81, 40)).cacheKey();
    // Requests 50 large sizes, widths 700 to 896 in steps of 4 and 500 high. Each rendering takes
    // at least 700 * 500 * 4 bytes.
    for (int width = 700; width < 900; width += 4) {
        picture.rendered(QSize(width, 500));
        picture.rendered(QSize(81, 40)); // the page's boxes are drawn again with every resize
    }
    // The limit is the small page box plus as many of the smallest large renderings as budgetBytes
    // can hold.
    EXPECT_LE(picture.cachedSizes(), 1 + int(TexturePicture::budgetBytes / (qsizetype{700} * 500 * 4)));
    // The 81 x 40 size is requested between every large size, and it must still be the first
    // rendering, never drawn again.
    EXPECT_EQ(picture.rendered(QSize(81, 40)).cacheKey(), pageBox) << "the size drawn with every resize stays";
}

TEST(TexturePictures, BitmapsHaveTheirSizeAndGreenOnWhite)
{
    const QImage tuft = grassTuftBitmap(), lawn = lawnBitmap();
    EXPECT_EQ(tuft.size(), QSize(35, 22));
    EXPECT_EQ(lawn.size(), QSize(231, 307));
    std::set<QRgb> tuftColours, lawnColours;
    for (int y = 0; y < tuft.height(); ++y)
        for (int x = 0; x < tuft.width(); ++x)
            tuftColours.insert(tuft.pixel(x, y) | 0xFF000000);
    for (int y = 0; y < lawn.height(); ++y)
        for (int x = 0; x < lawn.width(); ++x)
            lawnColours.insert(lawn.pixel(x, y) | 0xFF000000);
    // Each bitmap must hold exactly two colours: white and its own green.
    EXPECT_EQ(tuftColours, (std::set<QRgb>{qRgb(255, 255, 255), qRgb(0x00, 0xA0, 0x00)}));
    EXPECT_EQ(lawnColours, (std::set<QRgb>{qRgb(255, 255, 255), qRgb(0x00, 0xA0, 0x20)}));
}

} // namespace
