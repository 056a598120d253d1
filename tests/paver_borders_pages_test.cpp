// The paver drawing pages of the platform, the foundation and the borders:
// links that share a target, clicks that must do nothing, the pieces of the
// plans drawn over the platform box, and the alignment instructions.
#include "DesktopFixture.h"

#include "app/framework/LabelLayout.h"
#include "app/framework/Twips.h"
#include "app/framework/WindowRenderer.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace {

class PaverBordersPagesTest : public DesktopTest {};

// These two keys differ only in their index, and they pick out the two Coupe links of a plan;
// label7 uses index -1, as every other single control in these tests does.
const ControlKey coupe0{QStringLiteral("Label2"), 0};
const ControlKey coupe1{QStringLiteral("Label2"), 1};
const ControlKey label7{QStringLiteral("Label7"), -1};

TEST_F(PaverBordersPagesTest, BothCoupeLinksOfAPlanShowOneAndTheSameSection)
{
    // Each plan page is paired with the one section page that both of its Coupe links open.
    const struct {
        const char* plan;
        const char* section;
    } plans[] = {{"Form51", "Form52"}, {"Form47", "Form50"}, {"Form54", "Form55"}};
    for (const auto& p : plans) {
        const QString plan = QString::fromLatin1(p.plan), section = QString::fromLatin1(p.section);
        open(plan);
        // The second link is clicked first so that it opens the section, and the window pointer it
        // yields is kept so the other link can be checked against it.
        clickLabel(plan, coupe1);
        const Window* shown = desktop.find(section);
        ASSERT_TRUE(shown) << p.plan;
        clickLabel(plan, coupe0);
        // A second window would give another pointer or a count of two in loadedNames, so these
        // two checks together prove that the click only brought the existing section forward.
        EXPECT_EQ(desktop.find(section), shown) << p.plan;
        EXPECT_EQ(desktop.loadedNames().count(section), 1) << p.plan;
        EXPECT_TRUE(desktop.isShown(section)) << p.plan;
        // Both pages are closed and the desktop settled so that the next plan starts with neither
        // loaded; otherwise find would return the window left over from this round.
        desktop.close(section);
        desktop.close(plan);
        settle();
    }
}

TEST_F(PaverBordersPagesTest, ClosingAPlanLeavesThePagesItOpenedOpen)
{
    // These are the pages that the coupe0 link and the Label7 link of each plan open, listed in
    // the order they are clicked.
    const struct {
        const char* plan;
        std::vector<const char*> opened;
    } plans[] = {{"Form51", {"Form52", "Form53"}}, {"Form47", {"Form50", "Form49"}}, {"Form54", {"Form55", "Form56"}}};
    for (const auto& p : plans) {
        const QString plan = QString::fromLatin1(p.plan);
        open(plan);
        clickLabel(plan, coupe0);
        clickLabel(plan, label7);
        expectClosingLeavesOpen(plan, p.opened);
    }
}

// Texts, picture boxes and the bare background of these pages react to nothing.
TEST_F(PaverBordersPagesTest, ClicksOffTheLinksAndButtonsChangeNothing)
{
    // Each entry holds a page, a description used only in failure messages, and a point on that
    // page that lies off every link and button.
    const InertClick clicks[] = {
        {"Form51", "the title", {3000, 6800}},        {"Form51", "the platform", {5000, 3000}},
        {"Form51", "Seuil", {5400, 840}},             {"Form51", "a grass tile", {600, 1700}},
        {"Form51", "the background", {9000, 6400}},   {"Form52", "the title", {4000, 4600}},
        {"Form52", "a level", {1000, 840}},           {"Form52", "Maison", {10700, 1600}},
        {"Form52", "a grass tuft", {900, 2400}},      {"Form52", "the background", {5000, 3600}},
        {"Form53", "the note", {9000, 4500}},         {"Form53", "the part to dig", {10200, 1900}},
        {"Form53", "a soil box", {5000, 3500}},       {"Form53", "a grass tile", {2500, 4300}},
        {"Form47", "the title", {4000, 6700}},        {"Form47", "the platform", {5000, 3000}},
        {"Form47", "the background", {9000, 6300}},   {"Form50", "a dimension", {1200, 2880}},
        {"Form50", "a level", {2500, 1680}},          {"Form50", "the background", {6000, 3800}},
        {"Form49", "the note", {9500, 4000}},         {"Form49", "the trench bottom", {4260, 2640}},
        {"Form49", "a level", {3000, 240}},           {"Form54", "the title", {4000, 6700}},
        {"Form54", "the platform", {5000, 3000}},     {"Form54", "a grass tile", {10000, 2200}},
        {"Form54", "the background", {9000, 6300}},   {"Form55", "Bordures", {5400, 1440}},
        {"Form55", "the foundation", {1980, 2760}},   {"Form55", "the background", {6000, 3600}},
        {"Form56", "the instructions", {5000, 5500}}, {"Form56", "the foundation", {5000, 3200}},
        {"Form56", "a string's name", {1000, 700}},   {"Form56", "the background", {8000, 1200}},
    };
    expectClicksChangeNothing(clicks);
}

// The platform box covers the middle of each plan; the cut line and the
// callout go on over it as lines of the box itself.
TEST_F(PaverBordersPagesTest, CutLineAndCalloutShowOverThePlatform)
{
    // Pixels are compared with these values only after their alpha byte is forced to opaque, so
    // only the RGB part decides a match.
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
        // The lambda samples steps + 1 points along the line, where steps is its longer pixel
        // extent, so each pixel along the major axis is visited once; it counts the samples whose
        // colour equals the given one.
        auto count = [&page](QLine twipsLine, QRgb colour) {
            const QLine l(twips::toPixels(twipsLine.p1()), twips::toPixels(twipsLine.p2()));
            const int steps = std::max(std::abs(l.dx()), std::abs(l.dy()));
            int found = 0;
            for (int i = 0; i <= steps; ++i) {
                // The integer interpolation runs from p1 at i = 0 to p2 at i = steps; max(steps,
                // 1) keeps a line that maps to a single pixel from dividing by zero, and that line
                // is sampled once, at p1.
                const QPoint at = l.p1() + (l.p2() - l.p1()) * i / std::max(steps, 1);
                found += (page.pixel(at) | 0xFF000000) == colour;
            }
            return found;
        };
        // This vertical stretch at x 4920, from 1200 to 4800 twips, lies over the platform box, so
        // finding more than 100 black samples shows the cut line drawn on top of it.
        EXPECT_GT(count({4920, 1200, 4920, 4800}, black), 100) << p.plan << ": the cut line over the platform";
        EXPECT_GT(count(p.callout, blue), 30) << p.plan << ": the callout over the platform";
    }
}

// The instructions keep their five runs of blanks, which start each sentence
// after the first on a line of its own.
TEST_F(PaverBordersPagesTest, AlignmentInstructionsStartEachSentenceOnALineOfItsOwn)
{
    // The check reads the stored layout rather than a shown window, so no page needs to be opened.
    const WindowSpec spec = desktop.layouts().layout(QStringLiteral("Form56"));
    const ControlSpec* label = spec.find(label7);
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->transparent);
    // QString::size counts UTF-16 units, so the accented letters of the French text each count as
    // one here.
    EXPECT_EQ(label->caption.size(), 802);
    QList<int> runs;
    // Only runs of seven blanks or more are caught, so ordinary double spaces between words are
    // left out of the list; the static regex is compiled once for the whole run.
    static const QRegularExpression longRun(QStringLiteral(" {7,}"));
    for (auto it = longRun.globalMatch(label->caption); it.hasNext();)
        runs << int(it.next().capturedLength());
    // Both the lengths and their order must match, so dropping or shortening any run of blanks
    // fails this check.
    EXPECT_EQ(runs, (QList<int>{121, 104, 10, 39, 16}));

    // The caption is wrapped at the label's pixel width in its own font face, the way the page
    // draws it, and each wrapped line comes back as one string.
    const QStringList lines =
        layOutLabelText(label->caption, twips::toPixels(label->rect).width(), desktop.fonts().face(label->font));
    // There are six starts for five runs: the first sentence opens the text, and each of the other
    // five must follow a run of blanks.
    for (const char* start : {"Après avoir remplie", "Mettez les d'aplomb", "La partie supérieure", "Une fois que cela",
                              "Poser les autres", "Une fois que toutes"}) {
        const QString wanted = QString::fromUtf8(start);
        // On failure, the message prints every wrapped line joined with '|' so that the actual
        // line breaks can be seen.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&wanted](const QString& l) { return l.startsWith(wanted); }))
            << start << "\n" << qPrintable(lines.join(QLatin1Char('|')));
    }
}

} // namespace
