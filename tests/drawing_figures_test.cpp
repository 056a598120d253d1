// The recurring figures of the drawing pages: what each expands into when a
// page loads, checked on the coordinates the pages give.
#include "drawings/Figures.h"
#include "framework/LayoutLoader.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh fixture, so every test loads its pages against its own registry of
// drawing figures.
class DrawingFiguresTest : public ::testing::Test {
protected:
    // page() loads through this registry, so the drawing figures must be registered here before
    // any test body runs.
    void SetUp() override { addDrawingFigures(figures); }

    // A white page holding the given controls (JSON objects, comma-separated).
    WindowSpec page(const QString& controls) const
    {
        // The page is named FormT with a 12000 x 8000 inner area, and the caller's controls are
        // spliced into its array through %1. A caller passing two objects must separate them with
        // a comma itself.
        const QString json =
            QStringLiteral(R"js({"name": "FormT", "inner": [0, 0, 12000, 8000], "controls": [%1]})js").arg(controls);
        // The name given to load must match the JSON's "name". Tests that expect a mistake rely on
        // this call throwing LayoutError rather than returning.
        return LayoutLoader(&figures).load(json.toUtf8(), QStringLiteral("FormT"));
    }

    // A figure names each line it expands into after the figure, so this collects what one figure
    // produced. The pointers point into spec.controls and are valid only while that spec lives
    // unchanged.
    static std::vector<const ControlSpec*> linesOf(const WindowSpec& spec, const QString& name)
    {
        std::vector<const ControlSpec*> out;
        for (const ControlSpec& c : spec.controls)
            if (c.kind == ControlKind::Line && c.key.name == name)
                out.push_back(&c);
        return out;
    }

    // Matches either direction of the segment, so expectations don't depend on which end a figure
    // writes first. It checks every line on the page, whatever its name.
    static bool hasLine(const WindowSpec& spec, QLine wanted)
    {
        for (const ControlSpec& c : spec.controls)
            if (c.kind == ControlKind::Line && (c.line == wanted || c.line == QLine(wanted.p2(), wanted.p1())))
                return true;
        return false;
    }

    FigureExpanders figures;
};

// 4294967296 is 2^32, past any 32-bit int, so the loader must reject it instead of wrapping it to
// a small coordinate.
TEST_F(DrawingFiguresTest, ANumberBeyondAnIntIsNoWholeNumber)
{
    EXPECT_THROW(page(QStringLiteral(R"js(
        {"kind": "figure", "figure": "levelMarker", "name": "Ground", "label": "Label3", "rect": [360, 840, 2175, 255], "caption": "Niveau", "bar": [360, 4294967296], "to": [360, 2640]})js")),
                 LayoutError);
}

TEST_F(DrawingFiguresTest, LevelMarkerEndsInATriangleBelowABarEndAndInAStrokeAcrossASlantedTip)
{
    // Form23: the natural ground (vertical leader) and the dig bottoms (slanted to the left and to the right).
    const WindowSpec spec = page(QStringLiteral(R"js(
        {"kind": "figure", "figure": "levelMarker", "name": "Ground", "label": "Label3", "rect": [360, 840, 2175, 255], "caption": "Niveau du terrain 0.225", "bar": [360, 2400], "to": [360, 2640]},
        {"kind": "figure", "figure": "levelMarker", "name": "Far", "label": "Label4", "rect": [2520, 1800, 3495, 255], "caption": "Niveau du terrassement - 0.275  -1cm/m", "bar": [2520, 6000], "to": [1680, 2880]},
        {"kind": "figure", "figure": "levelMarker", "name": "Near", "label": "Label2", "rect": [5280, 1080, 3015, 255], "caption": "Niveau du terrassement - 0.275", "bar": [5280, 7920], "to": [9360, 2760]})js"));

    // With the leader vertical (bar and tip both at x 360), Ground draws the bar, the leader and
    // three triangle sides: 5 lines. The slanted Far and Near draw the bar, the leader and one
    // stroke across the tip: 3 each.
    EXPECT_EQ(linesOf(spec, QStringLiteral("Ground")).size(), 5u);
    EXPECT_EQ(linesOf(spec, QStringLiteral("Far")).size(), 3u);
    EXPECT_EQ(linesOf(spec, QStringLiteral("Near")).size(), 3u);
    // The bar lies 240 below the label's top: 840 + 240 = 1080, 1800 + 240 = 2040, 1080 + 240 =
    // 1320. The leader leaves from the bar end on the tip's side: 2520 for Far's tip at 1680, and
    // 7920 for Near's tip at 9360. Ground's triangle top is 120 above its tip at 2640 and spans
    // 360 ± 120.
    for (QLine expected : {QLine(360, 1080, 2400, 1080), QLine(360, 1080, 360, 2640), QLine(240, 2520, 480, 2520),
                           QLine(240, 2520, 360, 2640), QLine(480, 2520, 360, 2640), QLine(2520, 2040, 6000, 2040),
                           QLine(2520, 2040, 1680, 2880), QLine(1800, 2880, 1680, 2760), QLine(5280, 1320, 7920, 1320),
                           QLine(7920, 1320, 9360, 2760), QLine(9360, 2640, 9240, 2760)})
        EXPECT_TRUE(hasLine(spec, expected))
            << expected.x1() << "," << expected.y1() << " - " << expected.x2() << "," << expected.y2();

    // A name without a (n) suffix is looked up with index -1, just as "Label2(1)" is found as
    // {Label2, 1} further down.
    const ControlSpec* label = spec.find({QStringLiteral("Label4"), -1});
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->caption, QStringLiteral("Niveau du terrassement - 0.275  -1cm/m"));
    // The colour, transparency, bold and 8.25-point size come from the figure itself, as none of
    // them is given in the JSON.
    EXPECT_EQ(label->foreColor, QColor(0xFF, 0x00, 0xFF));
    EXPECT_TRUE(label->transparent);
    EXPECT_TRUE(label->font.bold());
    EXPECT_EQ(label->font.points, 8.25);
    // The marker's lines share its label's magenta.
    for (const ControlSpec* line : linesOf(spec, QStringLiteral("Far")))
        EXPECT_EQ(line->foreColor, QColor(0xFF, 0x00, 0xFF));
}

// 1 face + 4 outer pieces + 2 jambs + 18 hatch strokes + 2 breaks = 27 lines.
TEST_F(DrawingFiguresTest, HouseWallOfTheExcavationPlan)
{
    // Form22: 25 black lines (face, outer lines, jambs, 18 hatch strokes) and two break lines.
    const WindowSpec spec = page(QStringLiteral(R"js(
        {"kind": "figure", "figure": "houseWall", "name": "Wall", "face": [480, 10200, 960], "door": [4560, 6000], "outer": [[720], [600]], "hatch": [[720, 4560], [6240, 10080]], "breaks": [[480, 1440, 240], [10200, 1320, 120]]})js"));
    const auto lines = linesOf(spec, QStringLiteral("Wall"));
    // ASSERT stops the test here, so the loops below never run on a wrongly expanded wall.
    ASSERT_EQ(lines.size(), 27u);
    int hatch = 0, dashDot = 0;
    for (const ControlSpec* l : lines) {
        // Break lines are counted first, so a dash-dot line is never also taken for a hatch
        // stroke.
        if (l->lineStyle == LineStyle::DashDot)
            ++dashDot;
        else if (l->line.dx() == -240 && l->line.dy() == -240 && l->line.y1() == 960)
            ++hatch;
        // No line sets a colour, so all of them draw in the default black.
        EXPECT_EQ(l->lineWidth, 1);
        EXPECT_FALSE(l->foreColor.has_value()) << "black";
    }
    // Hatch strokes run every 480 from each range's first x to its last: (4560 - 720) / 480 + 1 =
    // 9 and (10080 - 6240) / 480 + 1 = 9, giving 18. Each runs 240 up and 240 left from the face
    // at y 960.
    EXPECT_EQ(hatch, 18);
    EXPECT_EQ(dashDot, 2);
    // The y-600 outer line runs from the face's start to the door (480 to 4560), and the y-720
    // line from the door to the face's end (6000 to 10200). Jambs stand at the door's edges from
    // 600 to the face. A break is [x, from y, to y].
    for (QLine expected : {QLine(480, 960, 10200, 960), QLine(480, 600, 4560, 600), QLine(6000, 720, 10200, 720),
                           QLine(4560, 600, 4560, 960), QLine(6000, 600, 6000, 960), QLine(4560, 960, 4320, 720),
                           QLine(10080, 960, 9840, 720), QLine(10200, 1320, 10200, 120)})
        EXPECT_TRUE(hasLine(spec, expected)) << expected.x1() << "," << expected.y1();
}

TEST_F(DrawingFiguresTest, HouseWallHatchNearTheWallsEndIsCutShortAndOuterLinesMayEndApart)
{
    // A plan whose first hatch stroke meets the wall's end (720,1320 - 600,1200), and
    // Form24, whose y-720 line stops at 10320 while the y-600 line runs on to 10440.
    const WindowSpec spec = page(QStringLiteral(R"js(
        {"kind": "figure", "figure": "houseWall", "name": "Wall", "face": [600, 10320, 1320], "door": [4680, 6120], "outer": [[1080], [960]], "hatch": [[720, 720], [1200, 4560], [6480, 10320]], "breaks": [[600, 1680, 480], [10320, 1800, 600]]},
        {"kind": "figure", "figure": "houseWall", "name": "Form24", "face": [720, 10440, 960], "door": [4800, 6240], "outer": [[720, 720, 10320], [600]], "hatch": [[960, 4800], [6480, 10320]], "breaks": [[720, 1440, 240], [10440, 1440, 240]]})js"));
    // The Wall totals 1 + 4 + 2 + 18 + 2 = 27 lines. Its hatch still makes 18 strokes: 1 at x 720,
    // (4560 - 1200) / 480 + 1 = 8 and (10320 - 6480) / 480 + 1 = 9.
    EXPECT_EQ(linesOf(spec, QStringLiteral("Wall")).size(), 1u + 4 + 2 + 18 + 2);
    // The stroke at x 720 would reach x 480 but stops at the face's start, x 600, so it is only
    // 120 long.
    EXPECT_TRUE(hasLine(spec, QLine(720, 1320, 600, 1200)));
    // Both of Form24's outer lines resume at the door's right edge, 6240. The extra numbers in its
    // y-720 entry end that line at 10320, while the y-600 line runs to the face's end at 10440.
    EXPECT_TRUE(hasLine(spec, QLine(6240, 720, 10320, 720)));
    EXPECT_TRUE(hasLine(spec, QLine(6240, 600, 10440, 600)));
    // The jamb rises from the face at 960 to 600, the smaller y of the two outer lines.
    EXPECT_TRUE(hasLine(spec, QLine(4800, 600, 4800, 960))) << "jambs rise to the uppermost line";
}

// The wall is 480 thick (9360 to 9840), and its inner side breaks between the sill 2040 and 2280,
// where the two threshold lines run right to 11280. The footing spans the wall ± 240 (9120 to
// 10080), from the base 3000 down to 3480.
TEST_F(DrawingFiguresTest, HouseProfileOfTheExcavationSection)
{
    const WindowSpec spec = page(QStringLiteral(R"js(
        {"kind": "figure", "figure": "houseProfile", "name": "House", "wall": 9360, "top": 480, "sill": 2040, "base": 3000, "right": 11280})js"));
    ASSERT_EQ(linesOf(spec, QStringLiteral("House")).size(), 11u);
    for (QLine expected :
         {QLine(9360, 480, 9360, 3000), QLine(9840, 480, 9840, 2040), QLine(9840, 2280, 9840, 3000),
          QLine(9360, 2040, 11280, 2040), QLine(9840, 2280, 11280, 2280), QLine(9120, 3000, 10080, 3000),
          QLine(9120, 3480, 10080, 3480), QLine(8520, 480, 10560, 480), QLine(8400, 3480, 10560, 3480)})
        EXPECT_TRUE(hasLine(spec, expected)) << expected.x1() << "," << expected.y1();
}

// The piece held by Picture3 is given in box coordinates: 4920 - 1440 = 3480 puts it under the
// page's cut line.
TEST_F(DrawingFiguresTest, SectionMarkerArrowsPointAtTheCutLineAndAPieceCrossesTheBox)
{
    // Form22's marker, with the piece of cut line held by the area to dig.
    const WindowSpec spec = page(QStringLiteral(R"js(
        {"kind": "picture", "name": "Picture3", "index": 30, "rect": [1440, 960, 7935, 4215], "border": "none", "picture": "texture.soilB"},
        {"kind": "figure", "figure": "sectionMarker", "name": "Cut", "cut": [4920, 120, 4920, 6120], "arrows": [360, 5880], "within": [{"box": "Picture3(30)", "segment": [3480, 0, 3480, 4200]}]})js"));
    const auto lines = linesOf(spec, QStringLiteral("Cut"));
    // 2 ticks + 2 arrow shafts + 4 arrowhead strokes + the dash-dot cut and its piece in the box =
    // 10.
    ASSERT_EQ(lines.size(), 10u);
    int ticks = 0, dashDot = 0;
    for (const ControlSpec* l : lines) {
        // A bool adds as 0 or 1, so this counts the width-3 ticks.
        ticks += l->lineWidth == 3;
        dashDot += l->lineStyle == LineStyle::DashDot;
    }
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(dashDot, 2);
    // Each arrow's shaft runs 840 from the cut at its given y (360 and 5880). Its head strokes go
    // 120 right and 120 up or down.
    for (QLine expected : {QLine(4920, 120, 4920, 480), QLine(4920, 5640, 4920, 6000), QLine(4920, 360, 5760, 360),
                           QLine(4920, 360, 5040, 240), QLine(4920, 360, 5040, 480), QLine(4920, 5880, 5760, 5880)})
        EXPECT_TRUE(hasLine(spec, expected)) << expected.x1() << "," << expected.y1();
    // The piece inside the box comes last among the Cut lines, and it is the one held by
    // Picture3(30).
    EXPECT_EQ(lines.back()->container, (ControlKey{QStringLiteral("Picture3"), 30}));
}

// A stake draws 9 lines of width 2: the head and its sides, two tapering sides, and cross strokes.
TEST_F(DrawingFiguresTest, StakeHasNineLinesTaperingToItsTip)
{
    // Form24: a stake of the front board, and one of the left board.
    const WindowSpec spec = page(QStringLiteral(R"js(
        {"kind": "figure", "figure": "stake", "name": "Front", "span": [1800, 2160], "face": 5160, "points": "down"},
        {"kind": "figure", "figure": "stake", "name": "Left", "span": [1080, 1440], "face": 1680, "points": "left"})js"));
    for (const QString& stake : {QStringLiteral("Front"), QStringLiteral("Left")}) {
        const auto lines = linesOf(spec, stake);
        ASSERT_EQ(lines.size(), 9u);
        for (const ControlSpec* l : lines)
            EXPECT_EQ(l->lineWidth, 2);
    }
    // Front's head starts 120 past the face at 5160 (y 5280). Its sides taper 120 inward over 480,
    // down to 1920 and 2040 at 5760. "left" turns the same shape: the head sits at 1680 - 120 =
    // 1560 and the tip reaches x 1080.
    for (QLine expected : {QLine(1800, 5160, 1800, 5280), QLine(1800, 5280, 2160, 5280), QLine(1800, 5280, 1920, 5760),
                           QLine(2160, 5280, 2040, 5760), QLine(1920, 5520, 2040, 5520), QLine(1920, 5640, 2040, 5640),
                           QLine(1560, 1080, 1560, 1440), QLine(1560, 1080, 1080, 1200), QLine(1200, 1200, 1200, 1320)})
        EXPECT_TRUE(hasLine(spec, expected)) << expected.x1() << "," << expected.y1();
}

TEST_F(DrawingFiguresTest, DimensionMarkAndPageTitle)
{
    // Form9's "20 cm" and Form22's title.
    const WindowSpec spec = page(QStringLiteral(R"js(
        {"kind": "figure", "figure": "dimensionMark", "name": "Dim", "label": "Label12", "rect": [2400, 5040, 735, 255], "caption": "20 cm", "from": [3000, 4440], "to": [3000, 5880]},
        {"kind": "figure", "figure": "dimensionMark", "name": "Depth", "from": [1440, 2640], "to": [1440, 2880], "extensions": "end"},
        {"kind": "figure", "figure": "pageTitle", "name": "Underline", "label": "Label1", "rect": [2280, 6480, 5535, 375], "caption": "Vue de dessus (terrassement)", "underline": [2400, 4920]})js"));
    // Dim has the line, two extensions and two slanted ticks: 5. With "extensions": "end", Depth
    // keeps only the end's extension: 4.
    EXPECT_EQ(linesOf(spec, QStringLiteral("Dim")).size(), 5u);
    EXPECT_EQ(linesOf(spec, QStringLiteral("Depth")).size(), 4u);
    // By default an extension reaches 120 to each side of the end (2880 to 3120). Each tick
    // crosses its end from +120 to -120 on both axes.
    for (QLine expected : {QLine(3000, 4440, 3000, 5880), QLine(2880, 4440, 3120, 4440), QLine(2880, 5880, 3120, 5880),
                           QLine(3120, 4560, 2880, 4320), QLine(3120, 6000, 2880, 5760), QLine(1320, 2880, 1560, 2880)})
        EXPECT_TRUE(hasLine(spec, expected)) << expected.x1() << "," << expected.y1();
    EXPECT_EQ(spec.find({QStringLiteral("Label12"), -1})->caption, QStringLiteral("20 cm"));

    const auto underline = linesOf(spec, QStringLiteral("Underline"));
    ASSERT_EQ(underline.size(), 1u);
    // The underline lies 480 below the title's top: 6480 + 480 = 6960.
    EXPECT_EQ(underline[0]->line, QLine(2400, 6960, 4920, 6960));
    EXPECT_EQ(underline[0]->lineWidth, 2);
    const ControlSpec* title = spec.find({QStringLiteral("Label1"), -1});
    EXPECT_EQ(title->font.points, 18);
    EXPECT_TRUE(title->font.bold());
    EXPECT_TRUE(title->transparent);
}

// Variants some pages draw: a triangle open at the top (Form27), longer
// extension lines (Form16), a threshold in two pieces (Form58).
TEST_F(DrawingFiguresTest, OpenTriangleLongerExtensionsAndSplitThreshold)
{
    // "open" drops the triangle's top side, leaving the bar, the leader and two sides: 4. An
    // "extension" of 720 reaches 3000 ± 360. "splitThreshold" breaks the sill line at wall + 480 =
    // 9960, making 12 lines.
    const WindowSpec spec = page(QStringLiteral(R"js(
        {"kind": "figure", "figure": "levelMarker", "name": "Sill", "label": "Label1", "rect": [9960, 1560, 1215, 255], "caption": "Seuil 0.00", "bar": [9840, 11160], "to": [9840, 2160], "open": true},
        {"kind": "figure", "figure": "dimensionMark", "name": "Dim", "from": [3000, 1000], "to": [3000, 2440], "extension": 720},
        {"kind": "figure", "figure": "houseProfile", "name": "House", "wall": 9480, "top": 600, "sill": 1920, "base": 2880, "right": 11400, "splitThreshold": true})js"));
    EXPECT_EQ(linesOf(spec, QStringLiteral("Sill")).size(), 4u);
    EXPECT_FALSE(hasLine(spec, QLine(9720, 2040, 9960, 2040)));
    EXPECT_TRUE(hasLine(spec, QLine(9720, 2040, 9840, 2160)));
    EXPECT_TRUE(hasLine(spec, QLine(9960, 2040, 9840, 2160)));
    EXPECT_TRUE(hasLine(spec, QLine(2640, 1000, 3360, 1000)));
    EXPECT_TRUE(hasLine(spec, QLine(2640, 2440, 3360, 2440)));
    EXPECT_EQ(linesOf(spec, QStringLiteral("House")).size(), 12u);
    EXPECT_TRUE(hasLine(spec, QLine(9480, 1920, 9960, 1920)));
    EXPECT_TRUE(hasLine(spec, QLine(9960, 1920, 11400, 1920)));
    EXPECT_FALSE(hasLine(spec, QLine(9480, 1920, 11400, 1920)));
}

TEST_F(DrawingFiguresTest, LinksNailMarksAndCloseButtonsTakeThePagesLook)
{
    const WindowSpec spec = page(QStringLiteral(R"js(
        {"kind": "figure", "figure": "closeButton", "name": "Command1", "at": [9240, 6480], "bold": true},
        {"kind": "figure", "figure": "link", "name": "Label2(1)", "rect": [5160, 5760, 735, 255], "caption": "Coupe"},
        {"kind": "figure", "figure": "link", "name": "Label4(0)", "rect": [2880, 5880, 1815, 375], "caption": "Terrassement", "points": 12},
        {"kind": "figure", "figure": "nailMark", "name": "Label6", "rect": [2160, 3240, 375, 495], "caption": ":"},
        {"kind": "figure", "figure": "nailMark", "name": "Label2(4)", "rect": [9720, 2400, 375, 855], "caption": ".", "points": 41.25})js"));
    // The button's caption, size (1095 x 375) and tab index 0 come from the figure; only its
    // corner and boldness are given.
    const ControlSpec* button = spec.find({QStringLiteral("Command1"), -1});
    EXPECT_EQ(button->caption, QStringLiteral("Fermer"));
    EXPECT_EQ(button->rect, QRect(9240, 6480, 1095, 375));
    EXPECT_EQ(button->tabIndex, 0);
    EXPECT_TRUE(button->font.bold());

    // The link named "Label2(1)" is found under key Label2, index 1.
    const ControlSpec* coupe = spec.find({QStringLiteral("Label2"), 1});
    ASSERT_NE(coupe, nullptr);
    EXPECT_TRUE(coupe->linkCursor);
    EXPECT_EQ(coupe->foreColor, QColor(0x00, 0x00, 0xFF));
    // Without "points" a link is 9.75-point bold italic, and "points" overrides only the size.
    EXPECT_TRUE(coupe->font.bold() && coupe->font.italic);
    EXPECT_EQ(coupe->font.points, 9.75);
    EXPECT_EQ(spec.find({QStringLiteral("Label4"), 0})->font.points, 12);

    const ControlSpec* nail = spec.find({QStringLiteral("Label6"), -1});
    EXPECT_EQ(nail->foreColor, QColor(0xFF, 0x00, 0x00));
    // Label6 gives no "points", and the check's message takes it for a 24-point mark, which stays
    // regular. The 41.25-point mark is bold.
    EXPECT_FALSE(nail->font.bold()) << "24-point nail marks are regular";
    EXPECT_TRUE(spec.find({QStringLiteral("Label2"), 4})->font.bold());
}

// A mistake in a figure's parameters fails at load, naming the window, the
// figure and the parameter: nothing falls back to a default in silence.
TEST_F(DrawingFiguresTest, MistakesInAFigureFailAtLoadNamingTheFigure)
{
    // Each mistake holds a control's JSON and a piece of text that the error's message must
    // contain.
    struct Mistake {
        const char* figure;
        const char* mentions;
    };
    const Mistake mistakes[] = {
        {R"js({"kind": "figure", "figure": "stake", "name": "S", "span": [0, 360], "face": 0, "points": "down", "colour": "&H00000000&"})js",
         "figure \"stake\" S: unknown parameter \"colour\""},
        {R"js({"kind": "figure", "figure": "stake", "name": "S", "span": [0, 360], "face": 0, "points": "sideways"})js",
         "\"points\""},
        {R"js({"kind": "figure", "figure": "levelMarker", "name": "L", "label": "Label1", "rect": [0, 0, 100, 100], "caption": "x", "bar": [0]})js",
         "\"bar\""},
        {R"js({"kind": "figure", "figure": "lines", "segments": [[0, 0, 10, 10]]})js",
         "figure \"lines\": needs a \"name\""},
        {R"js({"kind": "figure", "figure": "board", "name": "B", "rect": [0, 0, 10, 10], "sides": "top middle"})js",
         "\"middle\""},
        {R"js({"kind": "figure", "figure": "lines", "name": "G", "segments": [[0, 0, 10, 10]], "color": "red"})js",
         "figure \"lines\" G: \"color\" is not a colour like &H00BBGGRR&: red"},
        {R"js({"kind": "figure", "figure": "groundHatch", "name": "H", "from": [0, 0], "to": [10, 10], "count": 2, "color": "&H0080C0FG&"})js",
         "figure \"groundHatch\" H: \"color\""},
        {R"js({"kind": "figure", "figure": "lines", "name": "G", "segments": [[0, 0, 10, 10]], "width": 9})js",
         "figure \"lines\" G: line width must be 1 to 5 pixels"},
        {R"js({"kind": "figure", "figure": "detailCallout", "name": "D", "box": [0, 0, 10, 10], "width": 0})js",
         "figure \"detailCallout\" D: line width"},
        {R"js({"kind": "figure", "figure": "lines", "name": "G", "segments": [[0, 0, 10, 10]], "style": "wavy"})js",
         "figure \"lines\" G: \"style\""},
        {R"js({"kind": "figure", "figure": "textureBoxes", "name": "P", "picture": "texture.paver", "boxes": [[0, 0, 0, 10, 10]], "backColor": "white"})js",
         "figure \"textureBoxes\" P: \"backColor\" is not a colour"},
    };
    for (const Mistake& mistake : mistakes) {
        try {
            page(QString::fromUtf8(mistake.figure));
            // This is reached only when the load doesn't throw. Only LayoutError is caught, so any
            // other exception escapes and fails the test.
            ADD_FAILURE() << "loaded: " << mistake.figure;
        } catch (const LayoutError& e) {
            const QString message = QString::fromUtf8(e.what());
            // Every message begins with the window's name and then the figure's kind, as in layout
            // FormT: figure "stake" S: ...
            EXPECT_TRUE(message.startsWith(QStringLiteral("layout FormT: figure \""))) << e.what();
            EXPECT_TRUE(message.contains(QString::fromUtf8(mistake.mentions))) << e.what();
        }
    }
}

} // namespace
