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

TEST_F(GuidePagesTest, BlackTextNbLinesNotesAndBackgroundsDoNothing)
{
    const struct {
        const char* window;
        const char* what;
        int x, y;            // twips
        const char* control; // on top there, "" for the bare background
    } places[] = {
        {"Form20", "\"en périphérie.\" of step 2", 2400, 840, "Label2"},
        {"Form20", "\"l'emplacement\" of step 1, right of its link", 3700, 480, "Label1"},
        {"Form20", "step 7", 3000, 4200, "Label8"},
        {"Form20", "step 8", 3000, 4800, "Label9"},
        {"Form20", "the NB line", 2000, 5400, "Label7"},
        {"Form20", "the background", 7000, 5400, ""},
        {"Form4", "\"en périphérie.\" of step 1", 2400, 360, "Label2"},
        {"Form4", "\"Si nécessaire,\" of step 2", 1200, 700, "Label3"},
        {"Form4", "step 7", 3000, 3960, "Label8"},
        {"Form4", "step 8", 3000, 4560, "Label9"},
        {"Form4", "the NB line", 2000, 5280, "Label16"},
        {"Form4", "the background", 7000, 5700, ""},
        {"Form39", "step 2", 2000, 1900, "Label3"},
        {"Form39", "\"sur la 1ère règle\" of step 4, right of its link", 4000, 3100, "Label5"},
        {"Form39", "\"(voir astuce)\" of step 6", 4500, 4320, "Label9(1)"},
        {"Form39", "\"(voir astuce)\" of step 7", 6000, 4900, "Label9(0)"},
        {"Form39", "the NB line", 2000, 5280, "Label10"},
        {"Form39", "the background", 7000, 5400, ""},
        {"Form48", "the paver note", 2000, 300, "Label15"},
        {"Form48", "the second line of step 2", 2000, 1700, "Label2"},
        {"Form48", "the number label of step 6", 400, 3960, "Label11"},
        {"Form48", "the background", 7000, 4000, ""},
        {"Form3", "the first tip", 2000, 500, "Label1"},
        {"Form3", "the first line of the second tip", 2000, 1500, "Label2"},
        {"Form3", "the background", 3000, 4900, ""},
        {"Form21", "\"c'est bien\", right of the link", 5000, 480, "Label2"},
        {"Form21", "the last tip", 2000, 2500, "Label4"},
        {"Form8", "the first tip", 2000, 400, "Label3"},
        {"Form8", "the last tip", 2000, 3600, "Label1"},
        {"Form8", "the background", 3000, 5000, ""},
        {"Form32", "its text", 1000, 500, "Label1"},
        {"Form32", "the background", 500, 1200, ""},
    };
    for (const auto& place : places) {
        const QString window = QString::fromLatin1(place.window);
        desktop.show(window);
        const ControlSpec* there =
            WindowGeometry(desktop.find(window)->spec()).controlAt(twips::toPixels(QPoint(place.x, place.y)));
        EXPECT_EQ(there ? there->key.toString() : QString(), QString::fromLatin1(place.control))
            << place.window << ": " << place.what;
        const QStringList before = desktop.loadedNames();
        clickAtTwips(window, place.x, place.y);
        EXPECT_EQ(desktop.loadedNames(), before) << place.window << ": " << place.what;
        desktop.close(window);
        settle();
    }
}

TEST_F(GuidePagesTest, EachCloseButtonClosesItsPageOnlyLeavingWhatItOpened)
{
    for (const GuidePage& page : pagesWithLayouts(desktop.layouts())) {
        SCOPED_TRACE(page.window.toStdString());
        desktop.show(page.window);
        for (const auto* links : {&page.linkLabels, &page.otherOpeners})
            for (const PageLink& link : *links)
                click(page.window, link.control);
        QStringList left = desktop.loadedNames();
        left.removeAll(page.window);
        click(page.window, page.closeButton);
        EXPECT_FALSE(desktop.exists(page.window));
        EXPECT_EQ(desktop.loadedNames(), left);
        for (const QString& name : left)
            EXPECT_TRUE(desktop.isShown(name)) << name.toStdString();
        for (const QString& name : left)
            if (name != QStringLiteral("Form1"))
                desktop.close(name);
        settle();
    }
}

// The button a page gives the focus to when it opens, and the next one in tab order.
TEST_F(GuidePagesTest, EnterOnAFreshPagePressesItsFirstButtonAndAfterTabItsSecond)
{
    const struct {
        const char* window;
        const char* enterShows;    // nullptr: Enter closes the page
        const char* afterTabShows; // the same after one Tab
    } pages[] = {
        {"Form20", nullptr, "Form3"}, // "Fermer", then "Astuce"
        {"Form4", "Form21", nullptr}, // "Astuce", then "Fermer"
        {"Form39", nullptr, "Form8"}, // "Fermer", then "Astuce"
        {"Form48", nullptr, nullptr}, // "Fermer" alone
        {"Form32", nullptr, nullptr}, // "OK" alone
        {"Form3", nullptr, nullptr},  {"Form21", nullptr, nullptr}, {"Form8", nullptr, nullptr},
    };
    for (const auto& row : pages) {
        const QString window = QString::fromLatin1(row.window);
        for (const bool tabFirst : {false, true}) {
            SCOPED_TRACE(std::string(row.window) + (tabFirst ? " after Tab" : " just opened"));
            const char* shows = tabFirst ? row.afterTabShows : row.enterShows;
            desktop.show(window);
            if (tabFirst)
                press(window, Qt::Key_Tab);
            press(window, Qt::Key_Return);
            if (shows) {
                EXPECT_TRUE(desktop.isShown(QString::fromLatin1(shows)));
                EXPECT_TRUE(desktop.isShown(window));
                desktop.close(QString::fromLatin1(shows));
                desktop.close(window);
            } else {
                EXPECT_FALSE(desktop.exists(window));
            }
            settle();
        }
    }
}

TEST_F(GuidePagesTest, TheNoticeIsOneWindowThatOkClosesAlone)
{
    const QString fillGuide = QStringLiteral("Form4");
    const QString notice = QStringLiteral("Form32");
    desktop.show(fillGuide);
    click(fillGuide, QStringLiteral("Label10")); // "Coffrer"
    ASSERT_TRUE(desktop.isShown(notice));
    const int loaded = desktop.loadedCount();
    click(fillGuide, QStringLiteral("Label12")); // "treillis soudé"
    EXPECT_TRUE(desktop.isShown(notice));
    EXPECT_EQ(desktop.loadedCount(), loaded) << "a second notice opened";
    click(fillGuide, QStringLiteral("Label11")); // "remblayer et compacter": a drawing, not the notice
    EXPECT_TRUE(desktop.isShown(QStringLiteral("Form33")));
    EXPECT_EQ(desktop.loadedCount(), loaded + 1);

    click(notice, QStringLiteral("Command1")); // "OK"
    EXPECT_FALSE(desktop.exists(notice));
    EXPECT_TRUE(desktop.isShown(fillGuide));
    EXPECT_FALSE(desktop.exists(slabGuide)) << "the notice names the slab-on-ground guide but does not open it";
}

TEST_F(GuidePagesTest, AClickOnAnyLineOfTheScreedGuidesFirstStepShowsTheMortarPads)
{
    const QString screedGuide = QStringLiteral("Form39");
    const QString mortarPads = QStringLiteral("Form41");
    desktop.show(screedGuide);
    for (int line = 0; line < 6; ++line) {
        clickAtTwips(screedGuide, 1000, 240 + 240 * line + 120);
        EXPECT_TRUE(desktop.isShown(mortarPads)) << "line " << line + 1;
        desktop.close(mortarPads);
        settle();
    }
}

} // namespace
