// What the drawing pages share: their window, the close button and links,
// the background clicks of Form22 and Form24, and how texture boxes draw
// (checked on Form9, the formwork corner detail).
#include "DesktopFixture.h"

#include "app/framework/LayoutLoader.h"
#include "app/framework/Twips.h"
#include "app/framework/WindowGeometry.h"
#include "app/framework/WindowRenderer.h"
#include "drawings/TextureMakers.h"
#include "drawings/TexturePictures.h"

#include <map>

namespace {

const int drawingPages[] = {9,  11, 12, 13, 14, 15, 16, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35, 36,
                            40, 41, 45, 46, 47, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63};

Texture soilLarge()
{
    for (const TextureEntry& e : textureCatalogue())
        if (e.name == QLatin1String("texture.soilLarge"))
            return e.make();
    return {};
}

QString form(int n)
{
    return QStringLiteral("Form%1").arg(n);
}

class DrawingPagesTest : public DesktopTest {
protected:
    QRect pixelsOf(const QString& window, const ControlKey& key)
    {
        return WindowGeometry(desktop.ensure(window).spec()).node(key)->rect;
    }
};

TEST_F(DrawingPagesTest, Form9HasTheDrawingItsLinesCount)
{
    const WindowSpec& spec = desktop.ensure(form(9)).spec();
    EXPECT_EQ(spec.inner, QRect(540, 1890, 10305, 6345));
    EXPECT_TRUE(spec.caption.isEmpty());
    EXPECT_EQ(spec.backColor, QColor(Qt::white));
    std::map<std::pair<int, LineStyle>, int> lines;
    int labels = 0, boxes = 0;
    for (const ControlSpec& c : spec.controls) {
        if (c.kind == ControlKind::Line) {
            EXPECT_FALSE(c.foreColor.has_value() && c.foreColor != QColor(Qt::black));
            ++lines[{c.lineWidth, c.lineStyle}];
        }
        labels += c.kind == ControlKind::Label;
        boxes += c.kind == ControlKind::Picture;
    }
    const std::map<std::pair<int, LineStyle>, int> expected = {{{2, LineStyle::Solid}, 55},
                                                                 {{1, LineStyle::Solid}, 12},
                                                                 {{1, LineStyle::DashDot}, 3},
                                                                 {{1, LineStyle::Dot}, 2}};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(labels, 10);
    EXPECT_EQ(boxes, 26);
}

// The clip box Picture2(0) (1335 x 1575) holds Picture2(1) (1215 x 3015) with
// the large soil speckle: the speckle is spread over 1215 x 3015, of which only
// the top 1575 show; the clip box's right 120 show its own white.
TEST_F(DrawingPagesTest, Form9ClipBoxShowsTheTopOfTheLargerSpeckle)
{
    const QImage page = rendered(form(9));
    const QRect clip = pixelsOf(form(9), {QStringLiteral("Picture2"), 0});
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

TEST_F(DrawingPagesTest, GrassBitmapIsDrawnOnePixelToOneFromTheCornerAndCutAtTheBoxEdge)
{
    const QImage page = rendered(form(9));
    const QImage tuft = grassTuftBitmap();
    const QRect box = pixelsOf(form(9), {QStringLiteral("Picture1"), 15});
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
TEST_F(DrawingPagesTest, LinesHeldByATextureBoxAreClippedByIt)
{
    desktop.layouts().addDerived(QStringLiteral("FormT"), [this](const LayoutCatalogue&) {
        return LayoutLoader(&desktop.layouts().figures()).load(QByteArray(R"js({
          "name": "FormT", "inner": [0, 0, 3000, 1500], "backColor": "&H00FFFFFF&",
          "controls": [
            {"kind": "picture", "name": "Picture1", "rect": [750, 300, 1500, 750], "border": "none", "backColor": "&H00FFFFFF&", "picture": "texture.soilB"},
            {"kind": "line", "name": "Held", "container": "Picture1", "from": [-600, 375], "to": [2100, 375], "color": "&H00FF0000&"},
            {"kind": "line", "name": "Under", "from": [0, 600], "to": [3000, 600], "color": "&H000000FF&"}
          ]})js"), QStringLiteral("FormT"));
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

TEST_F(DrawingPagesTest, Form9OpensWithItsCloseButtonFocusedAndEnterClosesIt)
{
    desktop.show(form(9));
    EXPECT_EQ(focused(form(9)), control(form(9), QStringLiteral("Command1")));
    press(form(9), Qt::Key_Return);
    EXPECT_FALSE(desktop.exists(form(9)));
}

TEST_F(DrawingPagesTest, TabMovesToAPictureBoxWhichIgnoresEnter)
{
    desktop.show(form(9));
    press(form(9), Qt::Key_Tab);
    QWidget* now = focused(form(9));
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, control(form(9), QStringLiteral("Command1")));
    EXPECT_EQ(now->geometry(), pixelsOf(form(9), {QStringLiteral("Picture1"), 15})) << "the first picture box";
    press(form(9), Qt::Key_Return);
    EXPECT_TRUE(desktop.isShown(form(9)));
}

// Every drawing page that is laid out closes by its own button, and every
// link label on it opens another window (pages not laid out yet stand in blank).
TEST_F(DrawingPagesTest, EveryPageClosesByItsButtonAndItsLinksOpenTheirTargets)
{
    std::vector<QString> laidOut;
    for (int n : drawingPages) {
        if (desktop.layouts().has(form(n)))
            laidOut.push_back(form(n));
        else
            desktop.layouts().addDerived(form(n), [name = form(n)](const LayoutCatalogue&) {
                WindowSpec blank;
                blank.name = name;
                blank.inner = QRect(3000, 3000, 3000, 1500);
                return blank;
            });
    }
    ASSERT_FALSE(laidOut.empty());
    auto closeAll = [this] {
        for (int m : drawingPages)
            desktop.close(form(m));
        settle();
    };
    for (const QString& page : laidOut) {
        SCOPED_TRACE(page.toStdString());
        desktop.show(page);
        const WindowSpec spec = desktop.find(page)->spec(); // the page is closed and shown again below
        for (const ControlSpec& c : spec.controls) {
            if (c.kind != ControlKind::Label || !c.linkCursor)
                continue;
            closeAll();
            desktop.show(page);
            desktop.dispatch(Event{EventKind::Click, page, c.key, 0});
            EXPECT_EQ(desktop.loadedCount(), 2) << c.key.toString().toStdString() << " opens its target";
        }
        const QString closer = page == form(13) ? QStringLiteral("Command2") : QStringLiteral("Command1");
        QTest::mouseClick(control(page, closer), Qt::LeftButton);
        settle();
        EXPECT_FALSE(desktop.exists(page));
        closeAll();
    }
}

// Background clicks on the two plans, at places the pages give in twips.
class BackgroundClickTest : public DrawingPagesTest {
protected:
    void clickAtTwips(const QString& window, int x, int y)
    {
        QTest::mouseClick(surface(window), Qt::LeftButton, {}, twips::toPixels(QPoint(x, y)));
        settle();
    }
    void showAll(std::initializer_list<int> pages)
    {
        for (int n : pages)
            desktop.show(form(n));
    }
    bool open(int n) const { return desktop.exists(form(n)); }
};

TEST_F(BackgroundClickTest, Form22ClosesItsSectionOnlyOnBareBackgroundOrOnALine)
{
    showAll({22, 23, 46});
    clickAtTwips(form(22), 3000, 6600); // the title
    clickAtTwips(form(22), 5300, 800);  // "Seuil"
    clickAtTwips(form(22), 600, 1600);  // a grass tile
    EXPECT_TRUE(open(23));
    clickAtTwips(form(22), 1000, 960); // the wall face, a line over the background
    EXPECT_FALSE(open(23));
    EXPECT_TRUE(open(46)) << "the page opened by Terrassement stays";

    desktop.show(form(23));
    clickAtTwips(form(22), 4920, 300); // the cut line
    EXPECT_FALSE(open(23));
    clickAtTwips(form(22), 1000, 300); // again, on white: nothing left to close
    EXPECT_TRUE(open(22));
    EXPECT_TRUE(open(46));
}

TEST_F(BackgroundClickTest, Form24ClosesBothDetailsWhoeverOpenedThem)
{
    showAll({24, 31, 9, 35});
    desktop.dispatch(Event{EventKind::Click, form(35), {QStringLiteral("Label9"), -1}, 0}); // "Renfort" opens Form25
    desktop.show(form(45));
    ASSERT_TRUE(open(25));
    clickAtTwips(form(24), 1000, 300);
    EXPECT_FALSE(open(9));
    EXPECT_FALSE(open(25));
    for (int n : {24, 31, 35, 45})
        EXPECT_TRUE(open(n)) << n;
}

TEST_F(BackgroundClickTest, Form24WithNeitherDetailOpenOrOnlyOneClosesNothingElse)
{
    showAll({24, 31});
    const QStringList before = desktop.loadedNames();
    clickAtTwips(form(24), 1000, 300);
    EXPECT_EQ(desktop.loadedNames(), before);

    showAll({25});
    clickAtTwips(form(24), 1000, 960); // the wall face
    EXPECT_EQ(desktop.loadedNames(), before);
}

} // namespace
