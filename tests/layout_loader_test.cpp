/*
 * Checks that LayoutLoader rejects malformed window descriptions and reads well-formed ones. A
 * table of bad layouts must each throw LayoutError, with a message naming the window and a given
 * fragment. One good layout checks control arrays, containers and the defaults filled in for
 * absent properties. A last test loads every stored layout through the desktop fixture and checks
 * that each picture a control names exists. Figure controls are read through expanders, so the
 * bad-layout fixture registers the drawing figures before each case.
 */
#include "framework/LayoutLoader.h"

#include "DesktopFixture.h"
#include "drawings/Figures.h"

#include <gtest/gtest.h>

namespace {

// Builds a window FormT with a 1500 by 1500 inner area around the given controls. The text goes in
// as it stands, so several controls must be joined by commas, and nothing here checks that the
// result is JSON.
QByteArray window(const char* controls)
{
    return QByteArray(R"({"name": "FormT", "inner": [0, 0, 1500, 1500], "controls": [)") + controls + "]}";
}

struct BadLayout {
    const char* what;
    // May be any bytes: the "not JSON" case passes a lone brace.
    QByteArray json;
    const char* mentions; // the message names the window and the control at fault
};

void PrintTo(const BadLayout& c, std::ostream* os)
{
    *os << c.what;
}

// Each case gets a fresh set of figure expanders, so the figure cases are read by the same
// expanders the program uses.
class BadLayoutTest : public ::testing::TestWithParam<BadLayout> {
protected:
    void SetUp() override { addDrawingFigures(figures); }
    // The loader keeps only the address of this set, so it must outlive the load.
    FigureExpanders figures;
};

// The cases only say which text the message must contain, not its whole wording.
TEST_P(BadLayoutTest, FailsLoudlyNamingWindowAndControl)
{
    const BadLayout& c = GetParam();
    // Only LayoutError counts as failing loudly. Any other exception escapes this block, and gtest
    // reports the test as failed.
    try {
        // The source name and the JSON's own name both contain "FormT", so either one in the
        // message satisfies the check at 608.
        LayoutLoader(&figures).load(c.json, QStringLiteral("FormT.json"));
        FAIL() << c.what << ": loaded";
    } catch (const LayoutError& e) {
        // A substring search: the fragment may appear anywhere in the message.
        EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << c.what << ": " << e.what();
        EXPECT_NE(std::string(e.what()).find("FormT"), std::string::npos) << e.what();
    }
}

// Several cases check bounds rather than syntax. Positions and sizes must lie within -100000 to
// 100000, so a left edge of 2147483000 is refused before adding its width could overflow an int.
// Figure fields such as a hatch's step and count, a stake's depth or a link's points are bounded
// by the figure's expander. The name generator yields "case0", "case1" and so on, because gtest
// accepts only letters, digits and underscores in parameter names.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadLayoutTest,
    ::testing::Values(
        BadLayout{"unknown kind", window(R"({"kind": "slider", "name": "S1", "rect": [0,0,1,1]})"), "S1"},
        BadLayout{"unknown property", window(R"({"kind": "label", "name": "L1", "rect": [0,0,1,1], "colour": "x"})"),
                  "\"colour\""},
        BadLayout{"duplicate name", window(R"({"kind": "label", "name": "L1", "rect": [0,0,1,1]},
                                              {"kind": "label", "name": "L1", "rect": [0,0,1,1]})"),
                  "duplicate control L1"},
        BadLayout{"missing geometry", window(R"({"kind": "button", "name": "Command1", "caption": "OK"})"), "Command1"},
        BadLayout{"line without its end", window(R"({"kind": "line", "name": "Line1", "from": [0,0]})"), "Line1"},
        // A negative index would name no member: a lookup of "L5(-3)" finds nothing.
        BadLayout{"a negative member index",
                  window(R"({"kind": "label", "name": "L5", "index": -3, "rect": [0,0,1,1]})"),
                  "control L5: \"index\" must be a whole number from 0 to"},
        BadLayout{"bad colour", window(R"({"kind": "label", "name": "L2", "rect": [0,0,1,1], "foreColor": "red"})"),
                  "L2"},
        BadLayout{"container that is not a picture box",
                  window(R"({"kind": "label", "name": "L3", "rect": [0,0,1,1], "container": "Nowhere"})"), "L3"},
        BadLayout{"a number beyond any integer",
                  window(R"({"kind": "button", "name": "Command2", "rect": [8e53,0,1,1]})"), "Command2"},
        BadLayout{"a whole number beyond an int", window(R"({"kind": "textbox", "name": "Text1", "rect": [0,0,1,1],
                                                              "tab": 3000000000})"),
                  "Text1"},
        // A rectangle's right edge is left + width: both stay within a page.
        BadLayout{"a control reaching past the end of the int range",
                  window(R"({"kind": "label", "name": "L4", "rect": [2147483000, 0, 2000, 255]})"),
                  "control L4: \"rect\" must be a whole number from -100000 to 100000"},
        BadLayout{"a window far beyond any screen",
                  R"({"name": "FormT", "inner": [0, 0, 150000, 1500], "controls": []})",
                  "\"inner\" must be a whole number from -100000 to 100000"},
        BadLayout{"unknown figure", window(R"({"kind": "figure", "figure": "dragon", "name": "x"})"), "dragon"},
        // Figures compute with their numbers: each is bounded where it is read.
        BadLayout{"a hatch whose steps leave the int range",
                  window(R"({"kind": "figure", "figure": "hatch", "name": "H", "from": [0, 0], "to": [0, 120],
                             "step": [100000000, 0], "count": 30})"),
                  "figure \"hatch\" H: \"step\" must be a whole number from -100000 to 100000"},
        BadLayout{"a hatch of fifty million strokes",
                  window(R"({"kind": "figure", "figure": "groundHatch", "name": "G", "from": [0, 0], "to": [0, 120],
                             "count": 50000000})"),
                  "figure \"groundHatch\" G: \"count\" must be a whole number from 0 to 1000"},
        BadLayout{"a negative count of strokes",
                  window(R"({"kind": "figure", "figure": "hatch", "name": "H", "from": [0, 0], "to": [0, 120],
                             "step": [120, 0], "count": -1})"),
                  "figure \"hatch\" H: \"count\""},
        BadLayout{"a house-wall hatch run at the end of the int range",
                  window(R"({"kind": "figure", "figure": "houseWall", "name": "W", "face": [0, 2000, 500],
                             "door": [800, 1200], "outer": [], "breaks": [],
                             "hatch": [[2147483000, 2147483647]]})"),
                  "figure \"houseWall\" W: a hatch run must be"},
        BadLayout{"a house profile at the end of the int range",
                  window(R"({"kind": "figure", "figure": "houseProfile", "name": "P", "wall": 2147483000,
                             "top": 0, "sill": 100, "base": 900, "right": 3000})"),
                  "figure \"houseProfile\" P: \"wall\""},
        BadLayout{"a stake far beyond any page",
                  window(R"({"kind": "figure", "figure": "stake", "name": "S", "span": [0, 360], "face": 0,
                             "points": "down", "depth": 2147483000})"),
                  "figure \"stake\" S: \"depth\""},
        BadLayout{"a link in letters a mile high",
                  window(R"({"kind": "figure", "figure": "link", "name": "Label2", "rect": [0, 0, 100, 100],
                             "caption": "x", "points": 1e300})"),
                  "figure \"link\" Label2: \"points\" must be a number from 1 to 100"},
        BadLayout{"no list of controls", R"({"name": "FormT", "inner": [0, 0, 1500, 1500]})", "missing \"controls\""},
        BadLayout{"controls that are not a list", R"({"name": "FormT", "inner": [0, 0, 1500, 1500], "controls": {}})",
                  "\"controls\" must be a list"},
        BadLayout{"not JSON", "{", "FormT"}),
    [](const auto& instance) { return "case" + std::to_string(instance.index); });

// One layout exercises arrays and defaults together: two Picture1 members with indices 0 and 1,
// and a line placed in the second member.
TEST(LayoutLoader, ReadsControlArraysAndDefaults)
{
    // No expanders are given, which this layout never needs, since it holds no figure.
    const WindowSpec w = LayoutLoader().load(window(R"js(
        {"kind": "picture", "name": "Picture1", "index": 0, "rect": [10, 20, 300, 400], "border": "none"},
        {"kind": "picture", "name": "Picture1", "index": 1, "rect": [10, 20, 300, 400]},
        {"kind": "line", "name": "Line1", "container": "Picture1(1)", "from": [1, 2], "to": [3, 4], "width": 2, "style": "dot"},
        {"kind": "textbox", "name": "txtsurf", "rect": [0, 0, 975, 285], "tab": 1})js"),
                                             QStringLiteral("FormT"));
    // Controls keep the order they have in the JSON, which the index checks below rely on.
    ASSERT_EQ(w.controls.size(), 4u);
    // An explicit "border": "none" turns off the border that picture boxes otherwise get, as the
    // next check shows.
    EXPECT_FALSE(w.controls[0].border);
    EXPECT_TRUE(w.controls[1].border) << "picture boxes are sunken unless told otherwise";
    // The container is read as a key with a member index and prints back as "Picture1(1)".
    EXPECT_EQ(w.controls[2].container->toString(), QStringLiteral("Picture1(1)"));
    EXPECT_EQ(w.controls[2].lineStyle, LineStyle::Dot);
    EXPECT_TRUE(w.controls[3].centred) << "text boxes are centred";
    EXPECT_EQ(w.controls[3].font, FontSpec()) << "MS Sans Serif 8.25 regular by default";
    // The JSON says nothing about a frame, so a window is framed by default.
    EXPECT_TRUE(w.framed);
}

// The desktop fixture supplies the stored layouts and the pictures they refer to.
class EveryLayoutTest : public DesktopTest {};

TEST_F(EveryLayoutTest, EveryStoredLayoutLoads)
{
    const QStringList windows = desktop.layouts().windows();
    // Without a known window in the list, an empty list would pass every check below.
    ASSERT_TRUE(windows.contains(QStringLiteral("Form1")));
    for (const QString& name : windows) {
        // Each failure below then names the window whose layout caused it.
        SCOPED_TRACE(name.toStdString());
        WindowSpec spec;
        // A layout that throws stops the test there, since the checks after it would read an empty
        // spec.
        ASSERT_NO_THROW(spec = desktop.layouts().layout(name));
        EXPECT_EQ(spec.name, name);
        // Only controls that name a picture are checked. Each name must be one the desktop's
        // picture store has.
        for (const ControlSpec& c : spec.controls)
            if (!c.picture.isEmpty()) {
                EXPECT_TRUE(desktop.pictures().has(c.picture))
                    << c.key.toString().toStdString() << " shows " << c.picture.toStdString();
            }
    }
}

} // namespace
