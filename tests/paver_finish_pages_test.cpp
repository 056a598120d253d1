// The paver drawing pages of the sand, the pavers and the joints: the plans'
// pairs of "Coupe" links, clicks that must do nothing, the paver pattern cut
// down to the terrace, and the instructions whose blanks start their lines.
#include "DesktopFixture.h"

#include "app/framework/LabelLayout.h"
#include "app/framework/Twips.h"
#include "app/framework/WindowRenderer.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace {

class PaverFinishPagesTest : public DesktopTest {};

const ControlKey coupe0{QStringLiteral("Label2"), 0};
const ControlKey coupe1{QStringLiteral("Label2"), 1};

// On Form57 the links stand above and below a vertical cut line, on Form59
// and Form61 at the left and right ends of a horizontal one: either opens the
// one section, the other brings it to the front, and closing the plan leaves
// the section open.
TEST_F(PaverFinishPagesTest, BothCoupeLinksOfAPlanShowOneSectionWhichOutlivesThePlan)
{
    const struct {
        const char* plan;
        const char* section;
    } plans[] = {{"Form57", "Form58"}, {"Form59", "Form60"}, {"Form61", "Form62"}};
    for (const auto& p : plans) {
        const QString plan = QString::fromLatin1(p.plan), section = QString::fromLatin1(p.section);
        open(plan);
        clickLabel(plan, coupe0);
        const Window* shown = desktop.find(section);
        ASSERT_TRUE(shown) << p.plan;
        clickLabel(plan, coupe1);
        EXPECT_EQ(desktop.find(section), shown) << p.plan;
        EXPECT_EQ(desktop.loadedNames().count(section), 1) << p.plan;
        QTest::mouseClick(control(plan, QStringLiteral("Command1")), Qt::LeftButton);
        settle();
        EXPECT_FALSE(desktop.exists(plan)) << p.plan;
        EXPECT_TRUE(desktop.isShown(section)) << p.plan;
        desktop.close(section);
        settle();
    }
}

TEST_F(PaverFinishPagesTest, TheJointsSectionOpenedByTheGuideOutlivesIt)
{
    const QString guide = QStringLiteral("Form48"), joints = QStringLiteral("Form63");
    open(guide);
    desktop.dispatch(Event{EventKind::Click, guide, {QStringLiteral("Label14"), -1}, 0});
    settle();
    ASSERT_TRUE(desktop.isShown(joints));
    desktop.close(guide);
    settle();
    EXPECT_TRUE(desktop.isShown(joints));
}

// Texts, picture boxes and the bare background of these pages react to nothing.
TEST_F(PaverFinishPagesTest, ClicksOffTheLinksAndButtonsChangeNothing)
{
    const InertClick clicks[] = {
        {"Form57", "the title", {4000, 6700}},        {"Form57", "the sand", {5000, 3000}},
        {"Form57", "Seuil", {5400, 700}},             {"Form57", "a grass tile", {600, 2700}},
        {"Form57", "the background", {8000, 6500}},   {"Form58", "the instructions", {5000, 4600}},
        {"Form58", "a level", {1000, 600}},           {"Form58", "the sand bed", {6000, 2700}},
        {"Form58", "the grass tuft", {1300, 2500}},   {"Form58", "the background", {8000, 4000}},
        {"Form59", "the title", {4000, 6700}},        {"Form59", "a rule on the sand", {5400, 2000}},
        {"Form59", "the background", {8000, 6300}},   {"Form60", "the instructions", {5000, 5000}},
        {"Form60", "Règles", {2000, 1400}},           {"Form60", "a foundation", {600, 3500}},
        {"Form60", "the background", {6000, 1800}},   {"Form61", "the pavers", {5000, 3000}},
        {"Form61", "the title", {5000, 6600}},        {"Form61", "the background", {8000, 6300}},
        {"Form62", "Pavés", {8400, 960}},             {"Form62", "the sand bed", {6000, 3120}},
        {"Form62", "the background", {6000, 1800}},   {"Form63", "the instructions", {5000, 4200}},
        {"Form63", "a joint", {5940, 1860}},          {"Form63", "the background", {6000, 1000}},
    };
    expectClicksChangeNothing(clicks);
}

// The paver box is larger than the terrace; its holder cuts it off at the
// terrace's edge, so the strip between the border band's front line and the
// lawn stays white although the paver box would reach over it.
TEST_F(PaverFinishPagesTest, PaversShowOnlyWithinTheTerrace)
{
    const QImage page = rendered(QStringLiteral("Form61"));
    const QRgb white = qRgb(255, 255, 255);
    auto inkBetween = [&page, white](QPoint from, QPoint to) {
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

// Runs of blanks: line fillers send the sentence after them to the start of a
// line; shorter runs and a trailing blank are kept as they are stored.
TEST_F(PaverFinishPagesTest, InstructionsKeepTheirBlanksAndStartTheirSentencesOnNewLines)
{
    const struct {
        const char* page;
        ControlKey label;
        int length;
        QList<int> runs; // every run of two blanks or more, in order
        std::vector<const char*> lineStarts;
    } texts[] = {
        {"Form60",
         {QStringLiteral("Label6"), -1},
         530,
         {55, 4, 38, 38},
         {"Une fois que cela est fait", "Vous pouvez commencer", "Une fois que la 1ère partie"}},
        {"Form62", {QStringLiteral("Label6"), -1}, 192, {45}, {"Poser une règle"}},
        {"Form63", {QStringLiteral("Label1"), -1}, 302, {45, 2}, {"Une  fois que cela"}},
    };
    static const QRegularExpression blankRun(QStringLiteral(" {2,}"));
    for (const auto& t : texts) {
        const WindowSpec spec = desktop.layouts().layout(QString::fromLatin1(t.page));
        const ControlSpec* label = spec.find(t.label);
        ASSERT_TRUE(label) << t.page;
        EXPECT_FALSE(label->transparent) << t.page;
        EXPECT_EQ(label->caption.size(), t.length) << t.page;
        QList<int> runs;
        for (auto it = blankRun.globalMatch(label->caption); it.hasNext();)
            runs << int(it.next().capturedLength());
        EXPECT_EQ(runs, t.runs) << t.page;

        const QStringList lines =
            layOutLabelText(label->caption, twips::toPixels(label->rect).width(), desktop.fonts().face(label->font));
        for (const char* start : t.lineStarts) {
            const QString wanted = QString::fromUtf8(start);
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&wanted](const QString& l) { return l.startsWith(wanted); }))
                << t.page << ": " << start << "\n" << qPrintable(lines.join(QLatin1Char('|')));
        }
    }
    EXPECT_TRUE(desktop.layouts().layout(QStringLiteral("Form62")).find({QStringLiteral("Label6"), -1})->caption.endsWith(
        QStringLiteral("). ")));
}

} // namespace
