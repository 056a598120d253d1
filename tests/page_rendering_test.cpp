// How the drawing pages draw their picture boxes: a clip box shows the top of
// a larger texture, a bitmap is cut at its box's edge, the lines a box holds
// are drawn over its texture and cut off at its edges, and a holder cuts the
// paver pattern down to the terrace.
#include "DesktopFixture.h"

#include "drawings/TextureMakers.h"
#include "drawings/TexturePictures.h"
#include "framework/LayoutLoader.h"
#include "framework/Twips.h"
#include "framework/WindowGeometry.h"
#include "framework/WindowRenderer.h"

#include <algorithm>
#include <cstdlib>

namespace {

Texture soilLarge()
{
    for (const TextureEntry& e : textureCatalogue())
        if (e.name == QLatin1String("texture.soilLarge"))
            return e.make();
    return {};
}

const QString formworkCorner = QStringLiteral("Form9");

class PageRenderingTest : public DesktopTest {
protected:
    QRect pixelsOf(const QString& window, const ControlKey& key)
    {
        return WindowGeometry(desktop.ensure(window).spec()).node(key)->rect;
    }
};

// The clip box Picture2(0) (1335 x 1575) holds Picture2(1) (1215 x 3015) with
// the large soil speckle: the speckle is spread over 1215 x 3015, of which only
// the top 1575 show; the clip box's right 120 show its own white.
TEST_F(PageRenderingTest, Form9ClipBoxShowsTheTopOfTheLargerSpeckle)
{
    ASSERT_EQ(desktop.ensure(formworkCorner).spec().inner, QRect(540, 1890, 10305, 6345));
    const QImage page = rendered(formworkCorner);
    const QRect clip = pixelsOf(formworkCorner, {QStringLiteral("Picture2"), 0});
    const QImage speckle = renderTexture(soilLarge(), QSize(81, 201));
    ASSERT_EQ(clip.size(), QSize(89, 105));
    auto pageAt = [&](int x, int y) { return page.pixel(clip.left() + x, clip.top() + y) | 0xFF000000; };
    auto speckleAt = [&](int x, int y) {
        return qAlpha(speckle.pixel(x, y)) ? speckle.pixel(x, y) | 0xFF000000 : qRgb(255, 255, 255);
    };
    // Columns 10 to 55 lie clear of the boxes stored above the clip box.
    int dots = 0;
    for (int y = 0; y < 105; ++y)
        for (int x = 10; x < 56; ++x) {
            ASSERT_EQ(pageAt(x, y), speckleAt(x, y)) << x << "," << y;
            dots += speckleAt(x, y) != qRgb(255, 255, 255);
        }
    EXPECT_GT(dots, 100);
    for (int x = 81; x < 89; ++x)
        EXPECT_EQ(pageAt(x, 100), qRgb(255, 255, 255)) << "the clip box's own white right of the speckle";
    for (int y = 105; y < 112; ++y)
        for (int x = 10; x < 56; ++x)
            ASSERT_EQ(pageAt(x, y), qRgb(255, 255, 255)) << "no speckle below the clip box";
}

TEST_F(PageRenderingTest, GrassBitmapIsDrawnOnePixelToOneFromTheCornerAndCutAtTheBoxEdge)
{
    const QImage page = rendered(formworkCorner);
    const QImage tuft = grassTuftBitmap();
    const QRect box = pixelsOf(formworkCorner, {QStringLiteral("Picture1"), 15});
    ASSERT_EQ(box.size(), QSize(33, 25)); // 495 x 375: narrower than the bitmap's 35, taller than its 22
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x) {
            const QRgb expected = y < tuft.height() ? tuft.pixel(x, y) | 0xFF000000 : qRgb(255, 255, 255);
            ASSERT_EQ(page.pixel(box.left() + x, box.top() + y) | 0xFF000000, expected) << x << "," << y;
        }
    ASSERT_EQ(tuft.pixel(34, 19) | 0xFF000000, qRgb(0x00, 0xA0, 0x00)) << "the ground dash reaches the last column";
    EXPECT_NE(page.pixel(box.right() + 1, box.top() + 19) | 0xFF000000, qRgb(0x00, 0xA0, 0x00))
        << "and is cut off at the box's edge";
}

// A texture box's own lines are drawn over its texture and cut off at its
// edges; a page line under the box is hidden by it.
TEST_F(PageRenderingTest, LinesHeldByATextureBoxAreClippedByIt)
{
    desktop.layouts().addDerived(QStringLiteral("FormT"), [this](const LayoutCatalogue&) {
        return LayoutLoader(&desktop.layouts().figures())
            .load(QByteArray(R"js({
          "name": "FormT", "inner": [0, 0, 3000, 1500], "backColor": "&H00FFFFFF&",
          "controls": [
            {"kind": "picture", "name": "Picture1", "rect": [750, 300, 1500, 750], "border": "none", "backColor": "&H00FFFFFF&", "picture": "texture.soilB"},
            {"kind": "line", "name": "Held", "container": "Picture1", "from": [-600, 375], "to": [2100, 375], "color": "&H00FF0000&"},
            {"kind": "line", "name": "Under", "from": [0, 600], "to": [3000, 600], "color": "&H000000FF&"}
          ]})js"),
                  QStringLiteral("FormT"));
    });
    const QImage page = rendered(QStringLiteral("FormT"));
    const QRgb blue = qRgb(0, 0, 255), red = qRgb(255, 0, 0);
    const int heldRow = 20 + 25, underRow = 40;
    for (int x = 0; x < 200; ++x) {
        const bool inBox = x >= 50 && x < 150;
        EXPECT_EQ(page.pixel(x, heldRow) | 0xFF000000, inBox ? blue : qRgb(255, 255, 255)) << x;
        const bool lineShows = (page.pixel(x, underRow) | 0xFF000000) == red;
        EXPECT_EQ(lineShows, !inBox) << x << ": the page's line is hidden where the box lies over it";
    }
}

// The platform box covers the middle of each plan; the cut line and the
// callout go on over it as lines of the box itself.
TEST_F(PageRenderingTest, CutLineAndCalloutShowOverThePlatform)
{
    const QRgb black = qRgb(0, 0, 0), blue = qRgb(0, 0, 255);
    const struct {
        const char* plan;
        QLine callout; // a piece of the callout lying over the platform, in page twips
    } plans[] = {
        {"Form51", {1920, 4200, 2520, 4200}},
        {"Form47", {2640, 4320, 2640, 4800}},
        {"Form54", {2040, 1200, 2040, 4800}},
    };
    for (const auto& p : plans) {
        const QImage page = rendered(QString::fromLatin1(p.plan));
        auto count = [&page](QLine twipsLine, QRgb colour) {
            const QLine l(twips::toPixels(twipsLine.p1()), twips::toPixels(twipsLine.p2()));
            const int steps = std::max(std::abs(l.dx()), std::abs(l.dy()));
            int found = 0;
            for (int i = 0; i <= steps; ++i) {
                const QPoint at = l.p1() + (l.p2() - l.p1()) * i / std::max(steps, 1);
                found += (page.pixel(at) | 0xFF000000) == colour;
            }
            return found;
        };
        EXPECT_GT(count({4920, 1200, 4920, 4800}, black), 100) << p.plan << ": the cut line over the platform";
        EXPECT_GT(count(p.callout, blue), 30) << p.plan << ": the callout over the platform";
    }
}

// The paver box is larger than the terrace; its holder cuts it off at the
// terrace's edge, so the strip between the border band's front line and the
// lawn stays white although the paver box would reach over it.
TEST_F(PageRenderingTest, PaversShowOnlyWithinTheTerrace)
{
    const QImage page = rendered(QStringLiteral("Form61"));
    constexpr QRgb white = qRgb(255, 255, 255);
    auto inkBetween = [&page](QPoint from, QPoint to) {
        const QRect area(twips::toPixels(from), twips::toPixels(to));
        int ink = 0;
        for (int y = area.top(); y < area.bottom(); ++y)
            for (int x = area.left(); x < area.right(); ++x)
                ink += (page.pixel(x, y) | 0xFF000000) != white;
        return ink;
    };
    EXPECT_GT(inkBetween({1800, 1000}, {5000, 2800}), 2000) << "the pattern within the terrace";
    EXPECT_EQ(inkBetween({1700, 5070}, {9200, 5145}), 0) << "nothing below the border band's front line";
}

} // namespace
