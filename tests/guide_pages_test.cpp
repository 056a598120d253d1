#include "DesktopFixture.h"

#include "app/framework/Twips.h"
#include "app/framework/WindowGeometry.h"
#include "guides/Guides.h"

namespace {

const QString slabGuide = QStringLiteral("Form20");

// The control of a page a click goes to; a member of a control array is bound by its name alone.
const ControlSpec* controlNamed(const WindowSpec& spec, const QString& name)
{
    for (const ControlSpec& c : spec.controls)
        if (c.key.name == name)
            return &c;
    return nullptr;
}

std::vector<GuidePage> pagesWithLayouts(const LayoutCatalogue& layouts)
{
    std::vector<GuidePage> pages;
    for (const GuidePage& page : guidePages())
        if (layouts.has(page.window))
            pages.push_back(page);
    return pages;
}

class GuidePagesTest : public DesktopTest {
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        // Windows that the links show but that are not built yet stand in as
        // blank windows, so that every link can be followed now.
        for (const GuidePage& page : guidePages())
            for (const auto* links : {&page.linkLabels, &page.otherOpeners})
                for (const PageLink& link : *links)
                    if (!desktop.layouts().has(link.target))
                        desktop.layouts().addDerived(link.target, [name = link.target](const LayoutCatalogue&) {
                            WindowSpec stand;
                            stand.name = name;
                            stand.inner = QRect(3000, 3000, 3000, 1500);
                            return stand;
                        });
    }

    QRect pixelsOf(const QString& window, const QString& control) const
    {
        const WindowSpec& spec = desktop.find(window)->spec();
        return WindowGeometry(spec).node(controlNamed(spec, control)->key)->rect;
    }
    void clickAt(const QString& window, QPoint pixel)
    {
        QTest::mouseClick(surface(window), Qt::LeftButton, {}, pixel);
        settle();
    }
    void clickAtTwips(const QString& window, int x, int y) { clickAt(window, twips::toPixels(QPoint(x, y))); }
    void click(const QString& window, const QString& control)
    {
        if (QWidget* button = this->control(window, control))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            clickAt(window, pixelsOf(window, control).center());
        settle();
    }
    void press(const QString& window, Qt::Key key)
    {
        QTest::keyClick(focused(window), key);
        QTest::qWait(300); // a button pressed from the keyboard clicks once its press has shown
        settle();
    }
};

TEST_F(GuidePagesTest, OnlyTheLinkLabelsShowTheLinkCursorAndEachLiesOnTopOverItsWholeRectangle)
{
    const auto pages = pagesWithLayouts(desktop.layouts());
    ASSERT_FALSE(pages.empty());
    for (const GuidePage& page : pages) {
        SCOPED_TRACE(page.window.toStdString());
        const WindowSpec spec = desktop.layouts().layout(page.window);
        const WindowGeometry geometry(spec);
        QStringList withCursor, links;
        for (const ControlSpec& c : spec.controls)
            if (c.linkCursor)
                withCursor << c.key.name;
        for (const PageLink& link : page.linkLabels) {
            links << link.control;
            const ControlSpec* label = controlNamed(spec, link.control);
            ASSERT_TRUE(label) << link.control.toStdString();
            const QRect rect = geometry.node(label->key)->rect;
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x) {
                    const ControlSpec* top = geometry.controlAt({x, y});
                    ASSERT_EQ(top ? top->key.toString() : QStringLiteral("the background"), link.control)
                        << "on top at pixel " << x << ", " << y;
                }
        }
        withCursor.sort();
        links.sort();
        EXPECT_EQ(withCursor, links);
    }
}

TEST_F(GuidePagesTest, EveryLinkShowsItsTargetFromAnywhereInItsRectangleOnceOnly)
{
    for (const GuidePage& page : pagesWithLayouts(desktop.layouts())) {
        desktop.show(page.window);
        for (const PageLink& link : page.linkLabels) {
            SCOPED_TRACE((page.window + QLatin1Char(' ') + link.control + QStringLiteral(" -> ") + link.target).toStdString());
            const QRect rect = pixelsOf(page.window, link.control);
            const int middle = rect.center().y();
            clickAt(page.window, {rect.right(), middle}); // past the last letter
            EXPECT_TRUE(desktop.isShown(link.target));
            const int loaded = desktop.loadedCount();
            clickAt(page.window, {rect.left(), middle});
            EXPECT_TRUE(desktop.isShown(link.target));
            EXPECT_EQ(desktop.loadedCount(), loaded) << "a second click opened a second window";
            EXPECT_TRUE(desktop.isShown(page.window));
            desktop.close(link.target);
            settle();
        }
        for (const PageLink& opener : page.otherOpeners) {
            SCOPED_TRACE((page.window + QLatin1Char(' ') + opener.control).toStdString());
            click(page.window, opener.control);
            EXPECT_TRUE(desktop.isShown(opener.target));
            desktop.close(opener.target);
            settle();
        }
    }
}

TEST_F(GuidePagesTest, BlackTextNbLineAndBackgroundOfTheSlabGuideDoNothing)
{
    desktop.show(slabGuide);
    const QStringList before = desktop.loadedNames();
    const struct {
        const char* what;
        int x, y; // twips
    } places[] = {
        {"\"en périphérie.\" of step 2", 2400, 840},
        {"\"l'emplacement\" of step 1, right of its link", 3700, 480},
        {"step 7", 3000, 4200},
        {"step 8", 3000, 4800},
        {"the NB line", 2000, 5400},
        {"the background", 7000, 5400},
    };
    for (const auto& place : places) {
        clickAtTwips(slabGuide, place.x, place.y);
        EXPECT_EQ(desktop.loadedNames(), before) << place.what;
    }
}

TEST_F(GuidePagesTest, FermerClosesTheSlabGuideAndLeavesWhatItOpened)
{
    desktop.show(slabGuide);
    click(slabGuide, QStringLiteral("Label11"));  // "Coffrer"
    click(slabGuide, QStringLiteral("Command2")); // "Astuce"
    click(slabGuide, QStringLiteral("Command1")); // "Fermer"
    EXPECT_FALSE(desktop.exists(slabGuide));
    EXPECT_TRUE(desktop.isShown(QStringLiteral("Form24")));
    EXPECT_TRUE(desktop.isShown(QStringLiteral("Form3")));
}

TEST_F(GuidePagesTest, EnterOnTheFreshSlabGuideClosesItAndAfterTabShowsTheTips)
{
    desktop.show(slabGuide);
    press(slabGuide, Qt::Key_Return);
    EXPECT_FALSE(desktop.exists(slabGuide));

    desktop.show(slabGuide);
    press(slabGuide, Qt::Key_Tab);
    press(slabGuide, Qt::Key_Return);
    EXPECT_TRUE(desktop.isShown(QStringLiteral("Form3")));
    EXPECT_TRUE(desktop.isShown(slabGuide));
}

} // namespace
