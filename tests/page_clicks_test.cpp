// Clicks off the links and buttons of the drawing pages, guides and tips
// windows: they change nothing, except on the bare background of the two
// plans whose background closes the pages it names.
#include "DesktopFixture.h"
#include "DrawingPageCensus.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Adds nothing to DesktopTest. Each row of the table below names a window, a description, a point
// in twips and, for guides and tips windows, the control expected to lie there, empty for the bare
// background.
class PageClicksTest : public DesktopTest {};

// Texts, picture boxes, lines and the bare background react to nothing.
TEST_F(PageClicksTest, ClicksOffTheLinksAndButtonsChangeNothing)
{
    // clang-format off
    const InertClick clicks[] = {
        // drawing pages
        {"Form26", "the title", {3000, 6780}},          {"Form26", "the mesh", {3600, 3000}},
        {"Form26", "Seuil", {5300, 1200}},              {"Form27", "the mesh strip", {5000, 3060}},
        {"Form27", "the grass tuft", {500, 2760}},      {"Form27", "Maison", {10700, 1980}},
        {"Form12", "a note", {8400, 3200}},             {"Form12", "the sheets", {4000, 2400}},
        {"Form28", "a pad", {5400, 1440}},              {"Form28", "a pad beside the rule", {1860, 3100}},
        {"Form28", "the background", {300, 6900}},      {"Form29", "the note", {5000, 700}},
        {"Form29", "a level", {10300, 1680}},           {"Form16", "the rule", {5000, 2700}},
        {"Form16", "the note", {2000, 6300}},           {"Form15", "the heading", {5500, 240}},
        {"Form15", "a mesh wire", {1260, 3780}},        {"Form15", "the instruction", {1000, 1000}},
        {"Form30", "the instruction", {1000, 4800}},    {"Form30", "the house wall", {840, 1200}},
        {"Form14", "the instruction", {1000, 6000}},    {"Form14", "the mesh", {5000, 3600}},
        {"Form51", "the title", {3000, 6800}},          {"Form51", "the platform", {5000, 3000}},
        {"Form51", "Seuil", {5400, 840}},               {"Form51", "a grass tile", {600, 1700}},
        {"Form51", "the background", {9000, 6400}},     {"Form52", "the title", {4000, 4600}},
        {"Form52", "a level", {1000, 840}},             {"Form52", "Maison", {10700, 1600}},
        {"Form52", "a grass tuft", {900, 2400}},        {"Form52", "the background", {5000, 3600}},
        {"Form53", "the note", {9000, 4500}},           {"Form53", "the part to dig", {10200, 1900}},
        {"Form53", "a soil box", {5000, 3500}},         {"Form53", "a grass tile", {2500, 4300}},
        {"Form47", "the title", {4000, 6700}},          {"Form47", "the platform", {5000, 3000}},
        {"Form47", "the background", {9000, 6300}},     {"Form50", "a dimension", {1200, 2880}},
        {"Form50", "a level", {2500, 1680}},            {"Form50", "the background", {6000, 3800}},
        {"Form49", "the note", {9500, 4000}},           {"Form49", "the trench bottom", {4260, 2640}},
        {"Form49", "a level", {3000, 240}},             {"Form54", "the title", {4000, 6700}},
        {"Form54", "the platform", {5000, 3000}},       {"Form54", "a grass tile", {10000, 2200}},
        {"Form54", "the background", {9000, 6300}},     {"Form55", "Bordures", {5400, 1440}},
        {"Form55", "the foundation", {1980, 2760}},     {"Form55", "the background", {6000, 3600}},
        {"Form56", "the instructions", {5000, 5500}},   {"Form56", "the foundation", {5000, 3200}},
        {"Form56", "a string's name", {1000, 700}},     {"Form56", "the background", {8000, 1200}},
        {"Form57", "the title", {4000, 6700}},          {"Form57", "the sand", {5000, 3000}},
        {"Form57", "Seuil", {5400, 700}},               {"Form57", "a grass tile", {600, 2700}},
        {"Form57", "the background", {8000, 6500}},     {"Form58", "the instructions", {5000, 4600}},
        {"Form58", "a level", {1000, 600}},             {"Form58", "the sand bed", {6000, 2700}},
        {"Form58", "the grass tuft", {1300, 2500}},     {"Form58", "the background", {8000, 4000}},
        {"Form59", "the title", {4000, 6700}},          {"Form59", "a rule on the sand", {5400, 2000}},
        {"Form59", "the background", {8000, 6300}},     {"Form60", "the instructions", {5000, 5000}},
        {"Form60", "Règles", {2000, 1400}},             {"Form60", "a foundation", {600, 3500}},
        {"Form60", "the background", {6000, 1800}},     {"Form61", "the pavers", {5000, 3000}},
        {"Form61", "the title", {5000, 6600}},          {"Form61", "the background", {8000, 6300}},
        {"Form62", "Pavés", {8400, 960}},               {"Form62", "the sand bed", {6000, 3120}},
        {"Form62", "the background", {6000, 1800}},     {"Form63", "the instructions", {5000, 4200}},
        {"Form63", "a joint", {5940, 1860}},            {"Form63", "the background", {6000, 1000}},
        // guides, tips windows and the notice, with what lies on top there
        {"Form20", "\"en périphérie.\" of step 2", {2400, 840}, "Label2"},
        {"Form20", "\"l'emplacement\" of step 1, right of its link", {3700, 480}, "Label1"},
        {"Form20", "step 7", {3000, 4200}, "Label8"},
        {"Form20", "step 8", {3000, 4800}, "Label9"},
        {"Form20", "the NB line", {2000, 5400}, "Label7"},
        {"Form20", "the background", {7000, 5400}, ""},
        {"Form4", "\"en périphérie.\" of step 1", {2400, 360}, "Label2"},
        {"Form4", "\"Si nécessaire,\" of step 2", {1200, 700}, "Label3"},
        {"Form4", "step 7", {3000, 3960}, "Label8"},
        {"Form4", "step 8", {3000, 4560}, "Label9"},
        {"Form4", "the NB line", {2000, 5280}, "Label16"},
        {"Form4", "the background", {7000, 5700}, ""},
        {"Form39", "step 2", {2000, 1900}, "Label3"},
        {"Form39", "\"sur la 1ère règle\" of step 4, right of its link", {4000, 3100}, "Label5"},
        {"Form39", "\"(voir astuce)\" of step 6", {4500, 4320}, "Label9(1)"},
        {"Form39", "\"(voir astuce)\" of step 7", {6000, 4900}, "Label9(0)"},
        {"Form39", "the NB line", {2000, 5280}, "Label10"},
        {"Form39", "the background", {7000, 5400}, ""},
        {"Form48", "the paver note", {2000, 300}, "Label15"},
        {"Form48", "the second line of step 2", {2000, 1700}, "Label2"},
        {"Form48", "the number label of step 6", {400, 3960}, "Label11"},
        {"Form48", "the background", {7000, 4000}, ""},
        {"Form3", "the first tip", {2000, 500}, "Label1"},
        {"Form3", "the first line of the second tip", {2000, 1500}, "Label2"},
        {"Form3", "the background", {3000, 4900}, ""},
        {"Form21", "\"c'est bien\", right of the link", {5000, 480}, "Label2"},
        {"Form21", "the last tip", {2000, 2500}, "Label4"},
        {"Form8", "the first tip", {2000, 400}, "Label3"},
        {"Form8", "the last tip", {2000, 3600}, "Label1"},
        {"Form8", "the background", {3000, 5000}, ""},
        {"Form32", "its text", {1000, 500}, "Label1"},
        {"Form32", "the background", {500, 1200}, ""},
    };
    // clang-format on
    expectClicksChangeNothing(clicks);
}

// Every point of a grid over each drawing page, off its link labels and
// buttons: texts, picture boxes, lines and bare background alike. (The plans
// whose background closes pages are opened alone: there is nothing to close.)
TEST_F(PageClicksTest, ClicksAllOverADrawingPageOffItsLinksAndButtonsDoNothing)
{
    // Each drawing page is opened alone and clicked on a grid that starts 150 twips in and steps
    // every 480 twips, inside the page's inner size. With an inner width of 11000, x takes the
    // values 150, 630, ... up to 10710, which makes 23 columns.
    for (const QString& page : drawingPages()) {
        const std::string name = page.toStdString();
        open(page);
        const WindowSpec& spec = desktop.find(page)->spec();
        std::vector<QRect> live;
        for (const ControlSpec& c : spec.controls)
            if (!c.container && (c.kind == ControlKind::Button || (c.kind == ControlKind::Label && c.linkCursor)))
                live.push_back(c.rect.adjusted(-30, -30, 30, 30));
        // The loaded windows before any click; each click must leave this list exactly as it is.
        const QStringList before = desktop.loadedNames();
        int clicks = 0;
        for (int y = 150; y < spec.inner.height(); y += 480)
            for (int x = 150; x < spec.inner.width(); x += 480) {
                const QPoint at(x, y);
                if (std::any_of(live.begin(), live.end(), [&](const QRect& r) { return r.contains(at); }))
                    continue;
                clickAt(page, at);
                ++clicks;
                // ASSERT stops at the first point that changes anything, so one failure does not
                // bury the others under follow-on failures.
                ASSERT_EQ(desktop.loadedNames(), before) << name << " clicked at " << x << "," << y;
            }
        // More than 100 clicks per page are required, so a page whose grid is mostly skipped still
        // fails.
        EXPECT_GT(clicks, 100) << name;
        // The page is closed and settled, so the next page is also clicked alone.
        desktop.close(page);
        settle();
    }
}

// A plan whose bare background closes some of the pages opened from it, and
// the links that open them and others, in order (some on pages opened before).
struct PlanWithBackground {
    const char* plan;
    // Pages that a click on the plan's bare background must close.
    std::vector<const char*> closes;
    // Pages that stay open after such a click.
    std::vector<const char*> stays;
    // Each pair names the window holding a link and the link's key. The pairs are clicked in list
    // order, so a link on a page that an earlier link opens must come after that earlier link.
    std::vector<std::pair<const char*, ControlKey>> opening;
};

// clang-format off
const PlanWithBackground plansWithBackground[] = {
    {"Form22", {"Form23"}, {"Form46"}, {{"Form22", controlKey("Label2")}, {"Form22", controlKey("Label4", 0)}}},
    {"Form24",
     {"Form9", "Form25"},
     {"Form31", "Form35", "Form45"},
     {{"Form24", controlKey("Label2", 1)},
      {"Form24", controlKey("Label4")},
      {"Form24", controlKey("Label6")},
      {"Form35", controlKey("Label9")}, // the stake detail, from the front view
      {"Form35", controlKey("Label10")}}},
};
// clang-format on

// A click on a plan, on its bare background or not.
struct PlanClick {
    const char* plan;
    const char* what;
    QPoint at; // twips
    // True when the click must close the plan's pages listed under closes.
    bool onBackground;
};

// clang-format off
const PlanClick planClicks[] = {
    {"Form22", "the title", {3000, 6600}, false},
    {"Form22", "the title, further right", {4000, 6700}, false},
    {"Form22", "Seuil", {5300, 800}, false},
    {"Form22", "Seuil, lower", {5200, 840}, false},
    {"Form22", "a grass tile", {600, 1600}, false},
    {"Form22", "a grass tile at the left", {300, 1600}, false},
    {"Form22", "the area to dig", {3000, 3000}, false},
    {"Form22", "the white background at the bottom", {240, 6600}, true},
    {"Form22", "the white background at the top", {1000, 300}, true},
    {"Form22", "the wall face, a line over the background", {1000, 960}, true},
    {"Form22", "a line of the house wall", {3000, 720}, true},
    {"Form22", "the cut line above the area", {4920, 300}, true},
    {"Form22", "the cut line below the area", {4920, 6090}, true},
    {"Form24", "the white background at the top", {1000, 300}, true},
    {"Form24", "the white background at the bottom", {300, 6800}, true},
    {"Form24", "the wall face", {1000, 960}, true},
};
// clang-format on

class PlanBackgroundTest : public DesktopTest {
protected:
    const PlanWithBackground& plan(const char* name)
    {
        // The name must be one of the table's plans, because the result of find_if is dereferenced
        // without a check.
        return *std::find_if(std::begin(plansWithBackground), std::end(plansWithBackground),
                             [name](const PlanWithBackground& p) { return std::string(p.plan) == name; });
    }
    void openWithItsPages(const PlanWithBackground& p)
    {
        // Starts from no window, opens the plan, then for each pair opens the link's window before
        // clicking the link there.
        closeEveryWindow();
        open(QString::fromLatin1(p.plan));
        for (const auto& [page, link] : p.opening) {
            open(QString::fromLatin1(page));
            clickLabel(QString::fromLatin1(page), link);
        }
    }
    // Uses exists rather than isShown, so a hidden window still counts as open.
    bool isOpen(const char* window) const { return desktop.exists(QString::fromLatin1(window)); }
};

// The background of the plan is what lies under no text and no picture box:
// the bare white and the lines drawn on it.
TEST_F(PlanBackgroundTest, AClickOnTheBareBackgroundOrALineClosesThePlansPagesAndNothingElse)
{
    // Each click starts from the plan with all its pages freshly opened through their links.
    // Afterwards the closing pages must be open exactly when the click was off the background, and
    // the plan and its staying pages must always remain.
    for (const PlanClick& click : planClicks) {
        SCOPED_TRACE(std::string(click.plan) + ": " + click.what);
        const PlanWithBackground& p = plan(click.plan);
        openWithItsPages(p);
        for (const char* page : p.closes)
            ASSERT_TRUE(isOpen(page)) << page;
        clickAt(QString::fromLatin1(p.plan), click.at);
        for (const char* page : p.closes)
            EXPECT_EQ(isOpen(page), !click.onBackground) << page;
        EXPECT_TRUE(isOpen(p.plan));
        for (const char* page : p.stays)
            EXPECT_TRUE(isOpen(page)) << page;
    }
    // Leaves no window loaded for the next test.
    closeEveryWindow();
}

// With none, some or all of its pages open, the background closes those open
// and nothing else.
TEST_F(PlanBackgroundTest, TheBackgroundClosesWhicheverOfItsPagesAreOpen)
{
    for (const PlanClick& click : planClicks) {
        if (!click.onBackground)
            continue;
        const PlanWithBackground& p = plan(click.plan);
        // The sets to try are: none of the closing pages, all of them and, when there are several,
        // each one alone. Form24 therefore gets four sets, {}, {Form9, Form25}, {Form9} and
        // {Form25}, and Form22 gets two.
        std::vector<std::vector<const char*>> openSets = {{}, p.closes};
        if (p.closes.size() > 1)
            for (const char* page : p.closes)
                openSets.push_back({page});
        for (const auto& openSet : openSets) {
            SCOPED_TRACE(std::string(click.plan) + ": " + click.what + ", with " + std::to_string(openSet.size()) +
                         " of its pages open" + (openSet.size() == 1 ? std::string(": ") + openSet.front() : ""));
            closeEveryWindow();
            open(QString::fromLatin1(p.plan));
            // The staying pages are opened directly, before the snapshot, so they belong to the
            // list that must survive the click.
            for (const char* page : p.stays)
                open(QString::fromLatin1(page));
            const QStringList before = desktop.loadedNames();
            // Pages of the set are opened after the snapshot. Matching the snapshot after the
            // click therefore means exactly those pages were closed and nothing else.
            for (const char* page : openSet)
                open(QString::fromLatin1(page));
            clickAt(QString::fromLatin1(p.plan), click.at);
            EXPECT_EQ(desktop.loadedNames(), before);
        }
    }
    // Leaves no window loaded once every set has been tried.
    closeEveryWindow();
}

} // namespace
