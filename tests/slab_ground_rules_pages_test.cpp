// The slab-on-ground drawing pages of the mesh, the concrete pads, the slope
// and the rules: links that share a target, clicks that must do nothing, and
// the instructions whose runs of blanks start their sentences on new lines.
#include "DesktopFixture.h"

#include "app/framework/LabelLayout.h"
#include "app/framework/Twips.h"

#include <algorithm>
#include <vector>

namespace {

class SlabGroundRulesPagesTest : public DesktopTest {};

TEST_F(SlabGroundRulesPagesTest, BothCoupeLinksOfAPlanShowOneAndTheSameSection)
{
    const struct {
        const char* plan;
        const char* firstLink;
        const char* secondLink;
        const char* section;
    } plans[] = {
        {"Form26", "Label5", "Label6", "Form27"},
        {"Form28", "Label2", "Label5", "Form29"},
    };
    for (const auto& p : plans) {
        const QString plan = QString::fromLatin1(p.plan), section = QString::fromLatin1(p.section);
        open(plan);
        clickLabel(plan, {QString::fromLatin1(p.firstLink), -1});
        const Window* shown = desktop.find(section);
        ASSERT_TRUE(shown) << p.plan;
        clickLabel(plan, {QString::fromLatin1(p.secondLink), -1});
        EXPECT_EQ(desktop.find(section), shown) << p.plan;
        EXPECT_EQ(desktop.loadedNames().count(section), 1) << p.plan;
        EXPECT_TRUE(desktop.isShown(section)) << p.plan;
        desktop.close(section);
        desktop.close(plan);
        settle();
    }
}

// "Schéma suivant" is framed by blue lines drawn within its rectangle; the
// frame takes no click of its own, so the link answers on it too.
TEST_F(SlabGroundRulesPagesTest, NextDrawingLinkAnswersAllOverItsFramedRectangle)
{
    const QString slope = QStringLiteral("Form15"), next = QStringLiteral("Form30");
    const QPoint points[] = {{7700, 6140}, {9715, 6140}, {7700, 6475}, {9715, 6475}, {7680, 6300}, {9600, 6480}};
    for (QPoint at : points) {
        open(slope);
        clickAt(slope, at);
        EXPECT_TRUE(desktop.isShown(next)) << at.x() << "," << at.y();
        desktop.close(next);
        settle();
    }
}

// Texts, picture boxes and the bare background of these pages react to nothing.
TEST_F(SlabGroundRulesPagesTest, ClicksOffTheLinksAndButtonsChangeNothing)
{
    const InertClick clicks[] = {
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
    };
    expectClicksChangeNothing(clicks);
}

TEST_F(SlabGroundRulesPagesTest, ClosingAPageLeavesThePagesItOpenedOpen)
{
    const struct {
        const char* page;
        std::vector<const char*> links;
        std::vector<const char*> opened;
    } pages[] = {
        {"Form26", {"Label5", "Label4"}, {"Form27", "Form12"}},
        {"Form28", {"Label5", "Label4"}, {"Form29", "Form16"}},
        {"Form15", {"Label3"}, {"Form30"}},
    };
    for (const auto& p : pages) {
        const QString page = QString::fromLatin1(p.page);
        open(page);
        for (const char* link : p.links)
            clickLabel(page, {QString::fromLatin1(link), -1});
        expectClosingLeavesOpen(page, p.opened);
    }
}

// The instructions keep every blank of their captions: the long runs fill
// their lines, so the example and the NB begin lines of their own.
TEST_F(SlabGroundRulesPagesTest, InstructionsStartTheExampleAndTheNbOnLinesOfTheirOwn)
{
    const struct {
        const char* page;
        ControlKey label;
        std::vector<const char*> lineStarts;
    } instructions[] = {
        {"Form15", {QStringLiteral("Label5"), 0}, {"Mettre une règle", "Exemple : si la terrasse", "NB:  Cette étape"}},
        {"Form30", {QStringLiteral("Label11"), -1}, {"Une fois que la pente", "NB : Cet exercice"}},
    };
    for (const auto& instruction : instructions) {
        const WindowSpec spec = desktop.layouts().layout(QString::fromLatin1(instruction.page));
        const ControlSpec* label = spec.find(instruction.label);
        ASSERT_TRUE(label) << instruction.page;
        EXPECT_FALSE(label->transparent) << instruction.page << ": the instruction is opaque";
        const QStringList lines = layOutLabelText(label->caption, twips::toPixels(label->rect).width(),
                                                  desktop.fonts().face(label->font));
        for (const char* start : instruction.lineStarts) {
            const QString wanted = QString::fromUtf8(start);
            const bool found = std::any_of(lines.begin(), lines.end(), [&wanted](const QString& line) {
                return line.trimmed().startsWith(wanted);
            });
            EXPECT_TRUE(found) << instruction.page << ": " << start << "\n" << qPrintable(lines.join(QLatin1Char('|')));
        }
    }
}

} // namespace
