// The slab-on-ground drawing pages of the excavation and the formwork:
// what each drawing is made of, and how the pages open and close each other.
#include "DesktopFixture.h"

#include "app/framework/Colour.h"
#include "app/framework/LabelLayout.h"
#include "app/framework/Twips.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <string>

namespace {

// These texts must match what colour::format produces, because censusOf keys each line by that
// text and the table below builds its keys from these constants.
const QString black = QStringLiteral("&H00000000&");
const QString blue = QStringLiteral("&H00FF0000&");
const QString red = QStringLiteral("&H000000FF&");
const QString magenta = QStringLiteral("&H00FF00FF&");
const QString orange = QStringLiteral("&H000080FF&");
const QString lightOrange = QStringLiteral("&H0080C0FF&");
const QString palePeach = QStringLiteral("&H00C0E0FF&");
const QString darkBlue = QStringLiteral("&H00C00000&");
const QString brown = QStringLiteral("&H000040C0&");
const QString darkGrey = QStringLiteral("&H00808080&");
const QString lightGrey = QStringLiteral("&H00C0C0C0&");
const QString charcoal = QStringLiteral("&H00404040&");

// Builds a census key: the colour text, " width ", the width and the style name, so look(black, 2,
// dot) gives the black text followed by " width 2 dot".
std::string look(const QString& colour, int width, LineStyle style = LineStyle::Solid)
{
    // Indexed by int(style), so this order must follow LineStyle's values: Solid, Dash, Dot,
    // DashDot.
    static const char* styles[] = {"solid", "dash", "dot", "dashdot"};
    return QStringLiteral("%1 width %2 %3").arg(colour).arg(width).arg(QLatin1String(styles[int(style)])).toStdString();
}

using Census = std::map<std::string, int>;

// Counts line controls only, one count per colour, width and style; a line with no foreColor is
// counted as black.
Census censusOf(const WindowSpec& page)
{
    Census lines;
    for (const ControlSpec& c : page.controls)
        if (c.kind == ControlKind::Line)
            ++lines[look(colour::format(c.foreColor.value_or(Qt::black)), c.lineWidth, c.lineStyle)];
    return lines;
}

// Expected make-up of one drawing page: its line census, its label and picture counts, and whether
// its close button is bold.
struct PageMakeUp {
    const char* page;
    Census lines;
    int labels;
    int pictures;
    bool boldClose;
};

// Short names that keep the table rows below readable.
const LineStyle dot = LineStyle::Dot;
const LineStyle dashDot = LineStyle::DashDot;

// Each page's census is compared as a whole map, so every look a page draws must be listed with
// its exact count, and no look it lacks may appear.
const PageMakeUp makeUps[] = {
    {"Form22",
     {{look(black, 1), 33}, {look(black, 1, dashDot), 4}, {look(palePeach, 3), 4}, {look(black, 3), 2},
      {look(black, 2), 1}, {look(blue, 1), 1}},
     5, 32, true},
    {"Form23",
     {{look(orange, 1), 45}, {look(black, 1), 24}, {look(magenta, 1), 16}, {look(lightOrange, 1), 4},
      {look(black, 1, dashDot), 2}, {look(black, 2), 1}},
     9, 11, true},
    {"Form46",
     {{look(magenta, 1), 20}, {look(black, 1), 10}, {look(lightOrange, 1), 5}, {look(lightOrange, 1, dot), 3},
      {look(black, 1, dashDot), 3}},
     7, 20, false},
    {"Form24",
     {{look(black, 2), 84}, {look(black, 1), 33}, {look(blue, 1), 24}, {look(black, 3), 5},
      {look(black, 1, dashDot), 4}},
     7, 1, true},
    {"Form31",
     {{look(orange, 1), 37}, {look(black, 2), 27}, {look(magenta, 1), 10}, {look(black, 1), 10},
      {look(lightOrange, 1), 3}, {look(black, 1, dashDot), 2}},
     6, 1, false},
    {"Form9",
     {{look(black, 2), 55}, {look(black, 1), 12}, {look(black, 1, dashDot), 3}, {look(black, 1, dot), 2}},
     10, 26, false},
    {"Form25", {{look(black, 2), 48}, {look(black, 1), 9}, {look(black, 1, dashDot), 2}}, 12, 29, true},
    {"Form35",
     {{look(black, 2), 31}, {look(black, 1), 16}, {look(blue, 2), 4}, {look(red, 1), 4}, {look(blue, 1), 2},
      {look(black, 1, dashDot), 1}},
     13, 0, false},
    {"Form45", {{look(black, 2), 43}, {look(black, 1), 17}, {look(black, 1, dashDot), 3}, {look(red, 1), 1}}, 4, 0,
     false},
    {"Form33",
     {{look(black, 2), 85}, {look(black, 1), 31}, {look(blue, 1), 7}, {look(black, 1, dashDot), 4}, {look(black, 3), 3}},
     5, 1, true},
    {"Form34",
     {{look(black, 2), 27}, {look(orange, 1), 25}, {look(magenta, 1), 18}, {look(black, 1), 13},
      {look(lightOrange, 1), 2}, {look(black, 1, dashDot), 2}},
     9, 2, false},
    {"Form11",
     {{look(black, 1), 15}, {look(black, 2), 15}, {look(black, 1, dot), 12}, {look(lightGrey, 2), 3},
      {look(black, 1, dashDot), 2}, {look(lightGrey, 4), 1}, {look(lightGrey, 1, dot), 1}},
     7, 31, false},
    {"Form41",
     {{look(black, 2), 86}, {look(black, 1), 31}, {look(black, 1, dashDot), 4}, {look(black, 3), 4}, {look(blue, 1), 3},
      {look(blue, 3), 1}, {look(darkBlue, 3), 1}, {look(black, 2, dot), 1}},
     5, 13, false},
    {"Form36",
     {{look(orange, 1), 37}, {look(black, 2), 24}, {look(black, 1), 20}, {look(lightGrey, 2), 10},
      {look(magenta, 1), 10}, {look(darkGrey, 2), 4}, {look(black, 3), 2}, {look(black, 1, dashDot), 2},
      {look(lightOrange, 1), 1}},
     9, 2, false},
    {"Form40",
     {{look(black, 2), 7}, {look(lightGrey, 1, dot), 7}, {look(lightGrey, 2), 5}, {look(black, 1), 5},
      {look(black, 1, dashDot), 4}},
     3, 15, false},
    {"Form13",
     {{look(orange, 1), 37}, {look(black, 1), 19}, {look(magenta, 1), 10}, {look(darkGrey, 2), 4},
      {look(black, 1, dashDot), 2}, {look(lightOrange, 1), 1}, {look(black, 2), 1}},
     6, 1, false},
    {"Form26",
     {{look(black, 2), 85}, {look(brown, 1), 48}, {look(black, 1), 33}, {look(blue, 1), 5}, {look(black, 3), 2},
      {look(black, 1, dashDot), 3}},
     5, 0, true},
    {"Form27",
     {{look(orange, 1), 37}, {look(black, 2), 27}, {look(black, 1), 11}, {look(magenta, 1), 9},
      {look(lightOrange, 1), 5}, {look(black, 1, dashDot), 2}},
     7, 2, true},
    {"Form12",
     {{look(orange, 2), 28}, {look(lightOrange, 2), 27}, {look(black, 1), 14}, {look(black, 1, dashDot), 4}},
     5, 0, false},
    {"Form28",
     {{look(black, 2), 89}, {look(brown, 1), 74}, {look(black, 1), 29}, {look(blue, 2), 4}, {look(black, 3), 2},
      {look(black, 1, dashDot), 3}, {look(blue, 1), 1}},
     5, 12, true},
    {"Form29",
     {{look(orange, 1), 38}, {look(black, 2), 24}, {look(black, 1), 14}, {look(magenta, 1), 10},
      {look(darkGrey, 2), 9}, {look(lightOrange, 1), 3}, {look(black, 1, dashDot), 2}, {look(black, 4), 1}},
     9, 2, true},
    {"Form16",
     {{look(brown, 2), 12}, {look(black, 1), 11}, {look(black, 2), 7}, {look(darkGrey, 1, dot), 7},
      {look(darkGrey, 2), 5}, {look(black, 1, dashDot), 4}},
     6, 0, false},
    {"Form15",
     {{look(black, 1), 24}, {look(orange, 1), 17}, {look(black, 2), 14}, {look(darkGrey, 1), 6}, {look(blue, 2), 4},
      {look(lightOrange, 1), 2}, {look(orange, 3), 1}},
     14, 7, false},
    {"Form30",
     {{look(orange, 1), 18}, {look(black, 1), 17}, {look(darkGrey, 1), 6}, {look(black, 2), 4},
      {look(black, 1, dashDot), 3}, {look(darkGrey, 2), 2}, {look(orange, 3), 1}, {look(lightGrey, 2), 1},
      {look(lightOrange, 1), 1}},
     9, 7, false},
    {"Form14",
     {{look(black, 2), 56}, {look(brown, 1), 41}, {look(darkGrey, 2), 24}, {look(black, 1), 6}, {look(black, 5), 3},
      {look(black, 1, dot), 1}},
     8, 0, false},
    {"Form51",
     {{look(black, 1), 31}, {look(blue, 2), 6}, {look(black, 1, dashDot), 4}, {look(orange, 3), 4},
      {look(black, 3), 2}, {look(black, 2), 1}, {look(blue, 1), 1}},
     5, 30, false},
    {"Form52",
     {{look(orange, 1), 48}, {look(magenta, 1), 15}, {look(black, 1), 10}, {look(lightOrange, 1), 4},
      {look(black, 1, dashDot), 2}, {look(black, 2), 1}},
     5, 11, false},
    {"Form53",
     {{look(magenta, 1), 15}, {look(black, 1), 10}, {look(lightOrange, 1), 5}, {look(lightOrange, 1, dot), 3},
      {look(black, 1, dashDot), 3}},
     6, 24, false},
    {"Form47",
     {{look(black, 1), 31}, {look(blue, 2), 6}, {look(black, 1, dashDot), 4}, {look(orange, 2), 4},
      {look(orange, 3), 3}, {look(black, 3), 2}, {look(blue, 1), 1}, {look(black, 2), 1}},
     5, 30, true},
    {"Form50",
     {{look(orange, 1), 48}, {look(black, 1), 20}, {look(magenta, 1), 20}, {look(lightOrange, 1), 6},
      {look(black, 1, dashDot), 2}, {look(black, 2), 1}},
     8, 11, false},
    {"Form49",
     {{look(magenta, 1), 20}, {look(black, 1), 10}, {look(lightOrange, 1), 8}, {look(lightOrange, 1, dot), 8},
      {look(black, 1, dashDot), 3}},
     7, 32, false},
    {"Form54",
     {{look(black, 1), 66}, {look(blue, 2), 5}, {look(orange, 2), 5}, {look(black, 1, dashDot), 4},
      {look(orange, 3), 3}, {look(black, 3), 2}, {look(blue, 3), 1}, {look(blue, 1), 1}, {look(black, 2), 1}},
     5, 29, false},
    {"Form55",
     {{look(orange, 1), 38}, {look(black, 1), 36}, {look(magenta, 1), 20}, {look(black, 1, dot), 7},
      {look(lightOrange, 1), 5}, {look(lightGrey, 1), 2}, {look(black, 1, dashDot), 2},
      {look(lightOrange, 1, dot), 1}, {look(black, 2), 1}, {look(charcoal, 1, dot), 1}},
     9, 2, false},
    {"Form56",
     {{look(orange, 1), 24}, {look(black, 1, dot), 16}, {look(black, 1), 13}, {look(black, 2), 9}, {look(red, 1), 3},
      {look(lightGrey, 3), 3}, {look(black, 1, dashDot), 2}, {look(lightGrey, 2), 1}, {look(lightGrey, 1), 1},
      {look(lightOrange, 3), 1}, {look(black, 4), 1}},
     6, 1, false},
    {"Form57",
     {{look(black, 1), 64}, {look(black, 1, dashDot), 4}, {look(black, 3), 4}, {look(black, 2), 2},
      {look(black, 4), 2}},
     4, 30, false},
    {"Form58",
     {{look(orange, 1), 38}, {look(black, 1), 37}, {look(magenta, 1), 15}, {look(black, 1, dot), 7},
      {look(lightOrange, 1), 4}, {look(black, 2), 2}, {look(lightGrey, 2), 2}, {look(black, 1, dashDot), 2},
      {look(lightGrey, 1), 2}, {look(lightOrange, 3), 1}, {look(charcoal, 1, dot), 1}, {look(lightOrange, 1, dot), 1}},
     10, 3, false},
    {"Form59",
     {{look(black, 1), 64}, {look(black, 2), 20}, {look(black, 1, dashDot), 4}, {look(black, 3), 4},
      {look(black, 4), 2}},
     4, 30, false},
    {"Form60",
     {{look(orange, 1), 49}, {look(black, 2), 20}, {look(magenta, 1), 18}, {look(black, 1), 12},
      {look(lightOrange, 3), 9}, {look(black, 4), 9}, {look(lightOrange, 1), 2}},
     10, 5, false},
    {"Form61",
     {{look(black, 1), 66}, {look(black, 1, dashDot), 4}, {look(black, 3), 4}, {look(black, 2), 3},
      {look(black, 4), 1}},
     4, 31, false},
    {"Form62",
     {{look(black, 2), 53}, {look(orange, 1), 48}, {look(magenta, 1), 15}, {look(black, 5), 14},
      {look(lightOrange, 3), 9}, {look(black, 1), 7}, {look(black, 3), 2}, {look(lightOrange, 1), 2},
      {look(black, 2, LineStyle::Dash), 1}},
     9, 3, false},
    {"Form63",
     {{look(orange, 1), 48}, {look(black, 5), 44}, {look(black, 2), 22}, {look(magenta, 1), 15},
      {look(lightOrange, 3), 9}, {look(black, 1), 4}, {look(lightOrange, 1), 2}, {look(black, 3), 1}},
     7, 18, false},
};

// Fixture over the drawing pages; page() returns a layout by value and isOpen asks whether the
// window exists, not whether it is shown.
class SlabGroundPagesTest : public DesktopTest {
protected:
    WindowSpec page(const char* name) { return desktop.layouts().layout(QString::fromLatin1(name)); }

    bool isOpen(const char* window) const { return desktop.exists(QString::fromLatin1(window)); }
};

TEST_F(SlabGroundPagesTest, EachDrawingHasItsLinesByColourWidthAndStyle)
{
    // The page name goes into the failure message, so a mismatch names the page whose census
    // differs.
    for (const PageMakeUp& m : makeUps)
        EXPECT_EQ(censusOf(page(m.page)), m.lines) << m.page;
}

TEST_F(SlabGroundPagesTest, EachPageStoresCloseButtonThenPictureBoxesThenItsDrawing)
{
    for (const PageMakeUp& m : makeUps) {
        const WindowSpec spec = page(m.page);
        // Counts are kept per page and compared with the table after the walk over its controls.
        int labels = 0, pictures = 0, buttons = 0;
        bool drawingStarted = false;
        for (const ControlSpec& c : spec.controls) {
            labels += c.kind == ControlKind::Label;
            pictures += c.kind == ControlKind::Picture;
            buttons += c.kind == ControlKind::Button;
            // drawingStarted turns true at the first label or line; any other control after it
            // fails, so each page must store its buttons and pictures before its drawing.
            if (c.kind == ControlKind::Label || c.kind == ControlKind::Line)
                drawingStarted = true;
            else
                EXPECT_FALSE(drawingStarted) << m.page << ": " << qPrintable(c.key.toString())
                                             << " lies under the drawing";
        }
        EXPECT_EQ(labels, m.labels) << m.page;
        EXPECT_EQ(pictures, m.pictures) << m.page;
        // Form13 closes by Command2; its second "Fermer" lies out of sight below the page.
        const bool stepHeight = std::string(m.page) == "Form13";
        // Every page but Form13 has exactly one button; ASSERT stops this test before the close
        // button checks below would mislead.
        ASSERT_EQ(buttons, stepHeight ? 2 : 1) << m.page;
        // The close button is the first control stored, so its key, caption, size and weight are
        // checked on the front of the list.
        const ControlSpec& close = spec.controls.front();
        EXPECT_EQ(close.key, (ControlKey{stepHeight ? QStringLiteral("Command2") : QStringLiteral("Command1"), -1}))
            << m.page;
        EXPECT_EQ(close.caption, QStringLiteral("Fermer")) << m.page;
        // The size is in the layout's own units, the ones twips::toPixels converts for rects
        // elsewhere in this file.
        EXPECT_EQ(close.rect.size(), QSize(1095, 375)) << m.page;
        EXPECT_EQ(close.font.bold(), m.boldClose) << m.page;
        // Every page has a white background and an empty caption.
        EXPECT_EQ(spec.backColor, QColor(Qt::white)) << m.page;
        EXPECT_TRUE(spec.caption.isEmpty()) << m.page;
    }
}

// A clickable label and the page it opens; index -1 names a lone label, 0 or 1 one of two labels
// sharing a name.
struct Link {
    const char* page;
    ControlKey label;
    const char* target;
};

TEST_F(SlabGroundPagesTest, EveryLinkOpensItsTarget)
{
    const Link links[] = {
        {"Form22", {QStringLiteral("Label2"), -1}, "Form23"},   {"Form22", {QStringLiteral("Label5"), -1}, "Form23"},
        {"Form22", {QStringLiteral("Label4"), 0}, "Form46"},    {"Form24", {QStringLiteral("Label2"), 0}, "Form31"},
        {"Form24", {QStringLiteral("Label2"), 1}, "Form31"},    {"Form24", {QStringLiteral("Label4"), -1}, "Form9"},
        {"Form24", {QStringLiteral("Label7"), -1}, "Form25"},   {"Form24", {QStringLiteral("Label6"), -1}, "Form35"},
        {"Form35", {QStringLiteral("Label9"), -1}, "Form25"},   {"Form35", {QStringLiteral("Label10"), -1}, "Form45"},
        {"Form33", {QStringLiteral("Label2"), 0}, "Form34"},    {"Form33", {QStringLiteral("Label2"), 1}, "Form34"},
        {"Form33", {QStringLiteral("Label7"), -1}, "Form11"},   {"Form41", {QStringLiteral("Label2"), -1}, "Form36"},
        {"Form41", {QStringLiteral("Label5"), -1}, "Form36"},   {"Form41", {QStringLiteral("Label4"), -1}, "Form40"},
        {"Form26", {QStringLiteral("Label5"), -1}, "Form27"},   {"Form26", {QStringLiteral("Label6"), -1}, "Form27"},
        {"Form26", {QStringLiteral("Label4"), -1}, "Form12"},   {"Form28", {QStringLiteral("Label2"), -1}, "Form29"},
        {"Form28", {QStringLiteral("Label5"), -1}, "Form29"},   {"Form28", {QStringLiteral("Label4"), -1}, "Form16"},
        {"Form15", {QStringLiteral("Label3"), -1}, "Form30"},
        {"Form47", {QStringLiteral("Label2"), 0}, "Form50"},   {"Form47", {QStringLiteral("Label2"), 1}, "Form50"},
        {"Form47", {QStringLiteral("Label7"), -1}, "Form49"},   {"Form51", {QStringLiteral("Label2"), 0}, "Form52"},
        {"Form51", {QStringLiteral("Label2"), 1}, "Form52"},    {"Form51", {QStringLiteral("Label7"), -1}, "Form53"},
        {"Form54", {QStringLiteral("Label2"), 0}, "Form55"},    {"Form54", {QStringLiteral("Label2"), 1}, "Form55"},
        {"Form54", {QStringLiteral("Label7"), -1}, "Form56"},
        {"Form57", {QStringLiteral("Label2"), 0}, "Form58"},   {"Form57", {QStringLiteral("Label2"), 1}, "Form58"},
        {"Form59", {QStringLiteral("Label2"), 0}, "Form60"},   {"Form59", {QStringLiteral("Label2"), 1}, "Form60"},
        {"Form61", {QStringLiteral("Label2"), 0}, "Form62"},   {"Form61", {QStringLiteral("Label2"), 1}, "Form62"},
    };
    // Each link starts from a freshly opened page and closes both windows after, so one link's
    // open target cannot satisfy the next link's check.
    for (const Link& link : links) {
        const QString page = QString::fromLatin1(link.page);
        const QString target = QString::fromLatin1(link.target);
        open(page);
        clickLabel(page, link.label);
        EXPECT_TRUE(desktop.isShown(target)) << link.page << " " << qPrintable(link.label.toString());
        desktop.close(target);
        desktop.close(page);
        settle();
    }
}

TEST_F(SlabGroundPagesTest, BothCoupeLinksBringTheSameSectionToTheFront)
{
    open(QStringLiteral("Form22"));
    // Both Label2 and Label5 on the excavation plan lead to the section Form23.
    clickLabel(QStringLiteral("Form22"), {QStringLiteral("Label2"), -1});
    const Window* section = desktop.find(QStringLiteral("Form23"));
    clickLabel(QStringLiteral("Form22"), {QStringLiteral("Label5"), -1});
    // The same pointer and a single loaded name: the second link brings the open section forward
    // instead of loading another copy.
    EXPECT_EQ(desktop.find(QStringLiteral("Form23")), section);
    EXPECT_EQ(desktop.loadedNames().count(QStringLiteral("Form23")), 1);
}

TEST_F(SlabGroundPagesTest, TheStakeDetailIsOneWindowWhicheverPageOpensIt)
{
    open(QStringLiteral("Form24"));
    // Form25 is reached from the formwork plan by Label7 and from the front view Form35, which
    // Label6 opens.
    clickLabel(QStringLiteral("Form24"), {QStringLiteral("Label7"), -1});
    const Window* detail = desktop.find(QStringLiteral("Form25"));
    ASSERT_TRUE(detail);
    clickLabel(QStringLiteral("Form24"), {QStringLiteral("Label6"), -1});
    clickLabel(QStringLiteral("Form35"), {QStringLiteral("Label9"), -1});
    EXPECT_EQ(desktop.find(QStringLiteral("Form25")), detail);
    // Whichever page asks, one Form25 window is loaded.
    EXPECT_EQ(desktop.loadedNames().count(QStringLiteral("Form25")), 1);
}

TEST_F(SlabGroundPagesTest, BackgroundOfTheExcavationPlanClosesOnlyItsSection)
{
    const QString plan = QStringLiteral("Form22");
    open(plan);
    // Label4[0] opens Form46 once before the loop; it must stay open through every click.
    clickLabel(plan, {QStringLiteral("Label4"), 0});
    // Points clicked on the plan and whether each should close the section: the title, Seuil, a
    // grass tile and the area to dig keep it, while the background and two lines close it, so a
    // click on a line acts as a click on the background.
    const struct {
        const char* what;
        QPoint at;
        bool closesSection;
    } clicks[] = {
        {"the title", {4000, 6700}, false},
        {"Seuil", {5200, 840}, false},
        {"a grass tile", {300, 1600}, false},
        {"the area to dig", {3000, 3000}, false},
        {"the white background", {240, 6600}, true},
        {"a line of the house wall", {3000, 720}, true},
        {"the cut line below the area", {4920, 6090}, true},
    };
    for (const auto& click : clicks) {
        // The section is opened again each round because the clicks before may have closed it.
        clickLabel(plan, {QStringLiteral("Label2"), -1});
        ASSERT_TRUE(isOpen("Form23"));
        clickAt(plan, click.at);
        EXPECT_EQ(isOpen("Form23"), !click.closesSection) << click.what;
        EXPECT_TRUE(isOpen("Form46")) << click.what;
        EXPECT_TRUE(isOpen("Form22")) << click.what;
    }
}

TEST_F(SlabGroundPagesTest, BackgroundOfTheFormworkPlanClosesItsTwoDetailsOnly)
{
    const QString plan = QStringLiteral("Form24");
    open(plan);
    // A point of the plan's background, used both before and after the details are opened.
    const QPoint background(300, 6800);

    // Nothing to close: nothing changes.
    const QStringList before = desktop.loadedNames();
    // With neither detail open, a background click leaves the loaded windows as they were.
    clickAt(plan, background);
    EXPECT_EQ(desktop.loadedNames(), before);

    clickLabel(plan, {QStringLiteral("Label2"), 1});
    clickLabel(plan, {QStringLiteral("Label4"), -1});
    clickLabel(plan, {QStringLiteral("Label6"), -1});
    // Form35 was opened just before by the plan's Label6, so its labels can be clicked at once.
    clickLabel(QStringLiteral("Form35"), {QStringLiteral("Label9"), -1}); // the stake detail, from the front view
    clickLabel(QStringLiteral("Form35"), {QStringLiteral("Label10"), -1});
    ASSERT_TRUE(isOpen("Form9") && isOpen("Form25"));

    clickAt(plan, background);
    // Form25 closes though it was opened from the front view Form35, not from the plan.
    EXPECT_FALSE(isOpen("Form9"));
    EXPECT_FALSE(isOpen("Form25"));
    for (const char* stays : {"Form24", "Form31", "Form35", "Form45"})
        EXPECT_TRUE(isOpen(stays)) << stays;
}

TEST_F(SlabGroundPagesTest, ClosingAPlanLeavesThePagesItOpenedOpen)
{
    open(QStringLiteral("Form24"));
    clickLabel(QStringLiteral("Form24"), {QStringLiteral("Label2"), 0});
    clickLabel(QStringLiteral("Form24"), {QStringLiteral("Label7"), -1});
    clickLabel(QStringLiteral("Form24"), {QStringLiteral("Label6"), -1});
    // The close button is pressed with a mouse click, as a user would; the pages it opened must
    // stay open after the plan closes.
    QTest::mouseClick(control(QStringLiteral("Form24"), QStringLiteral("Command1")), Qt::LeftButton);
    settle();
    EXPECT_FALSE(isOpen("Form24"));
    for (const char* stays : {"Form31", "Form25", "Form35"})
        EXPECT_TRUE(isOpen(stays)) << stays;
}

// The instructions of the front view keep every blank of their runs, which
// indent the heading and start each sentence after it on a line of its own,
// after whatever part of the run before it spilled onto that line.
TEST_F(SlabGroundPagesTest, FrontViewInstructionsKeepTheirBlankRuns)
{
    const WindowSpec spec = page("Form35");
    const ControlSpec* instructions = spec.find({QStringLiteral("Label7"), -1});
    ASSERT_TRUE(instructions);
    QList<int> runs;
    // Seven or more blanks count as a run, so the single blanks between words are not counted.
    static const QRegularExpression longRun(QStringLiteral(" {7,}"));
    for (auto it = longRun.globalMatch(instructions->caption); it.hasNext();)
        runs << int(it.next().capturedLength());
    // Five runs of these lengths, in caption order.
    EXPECT_EQ(runs, (QList<int>{55, 59, 76, 76, 30}));

    // Lays the caption out at the label's width in pixels and with its font, as the page would
    // show it, so the check below sees the real line breaks.
    const QStringList lines = layOutLabelText(instructions->caption, twips::toPixels(instructions->rect).width(),
                                              desktop.fonts().face(instructions->font));
    const QString shown = lines.join(QLatin1Char('|'));
    const auto heading = std::find_if(lines.begin(), lines.end(), [](const QString& l) {
        // The heading is found by its trimmed text, since its line keeps the leading blanks of the
        // run before it.
        return l.trimmed() == QStringLiteral("POUR ALIGNER LE COFFRAGE");
    });
    ASSERT_NE(heading, lines.end()) << qPrintable(shown);
    // The run before the heading leaves blanks at the start of its line, which is what indents it.
    EXPECT_TRUE(heading->startsWith(QLatin1Char(' '))) << "the heading is indented";
    // Each sentence must begin some line once trimmed, which holds only if the run before it
    // pushed it onto a line of its own.
    for (const char* sentence : {"Mettre les angles", "Prendre 3 liteaux", "Prendre une ficelle", "Pour bien aligner"})
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const QString& l) { return l.trimmed().startsWith(QString::fromUtf8(sentence)); }))
            << sentence << ": " << qPrintable(shown);
}

} // namespace
