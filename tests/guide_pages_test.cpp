#include "DesktopFixture.h"

#include "framework/Twips.h"
#include "framework/WindowGeometry.h"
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

class GuidePagesTest : public DesktopTest {
protected:
    QRect pixelsOf(const QString& window, const QString& control) const
    {
        const WindowSpec& spec = desktop.find(window)->spec();
        return WindowGeometry(spec).node(controlNamed(spec, control)->key)->rect;
    }
    void click(const QString& window, const QString& control)
    {
        if (QWidget* button = this->control(window, control))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            clickAtPixel(window, pixelsOf(window, control).center());
        settle();
    }
};

TEST_F(GuidePagesTest, OnlyTheLinkLabelsShowTheLinkCursorAndEachLiesOnTopOverItsWholeRectangle)
{
    for (const GuidePage& page : guidePages()) {
        SCOPED_TRACE(page.window.toStdString());
        const WindowSpec spec = desktop.layouts().layout(page.window);
        const WindowGeometry geometry(spec);
        QStringList withCursor, links;
        for (const ControlSpec& c : spec.controls)
            if (c.linkCursor)
                withCursor << c.key.name;
        for (const WindowOpener& link : page.linkLabels) {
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
    for (const GuidePage& page : guidePages()) {
        desktop.show(page.window);
        for (const WindowOpener& link : page.linkLabels) {
            SCOPED_TRACE(
                (page.window + QLatin1Char(' ') + link.control + QStringLiteral(" -> ") + link.target).toStdString());
            const QRect rect = pixelsOf(page.window, link.control);
            const int middle = rect.center().y();
            clickAtPixel(page.window, {rect.right(), middle}); // past the last letter
            EXPECT_TRUE(desktop.isShown(link.target));
            const int loaded = desktop.loadedCount();
            clickAtPixel(page.window, {rect.left(), middle});
            EXPECT_TRUE(desktop.isShown(link.target));
            EXPECT_EQ(desktop.loadedCount(), loaded) << "a second click opened a second window";
            EXPECT_TRUE(desktop.isShown(page.window));
            desktop.close(link.target);
            settle();
        }
        for (const WindowOpener& opener : page.otherOpeners) {
            SCOPED_TRACE((page.window + QLatin1Char(' ') + opener.control).toStdString());
            click(page.window, opener.control);
            EXPECT_TRUE(desktop.isShown(opener.target));
            desktop.close(opener.target);
            settle();
        }
    }
}

TEST_F(GuidePagesTest, EachCloseButtonClosesItsPageOnlyLeavingWhatItOpened)
{
    for (const GuidePage& page : guidePages()) {
        SCOPED_TRACE(page.window.toStdString());
        desktop.show(page.window);
        for (const auto* links : {&page.linkLabels, &page.otherOpeners})
            for (const WindowOpener& link : *links)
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

// (That two links show the one notice is checked with the other windows several links share.)
TEST_F(GuidePagesTest, TheNoticeIsClosedAloneByOkAndOpensNothing)
{
    const QString fillGuide = QStringLiteral("Form4");
    const QString notice = QStringLiteral("Form32");
    desktop.show(fillGuide);
    click(fillGuide, QStringLiteral("Label10")); // "Coffrer"
    ASSERT_TRUE(desktop.isShown(notice));
    const int loaded = desktop.loadedCount();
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
        clickAt(screedGuide, QPoint(1000, 240 + 240 * line + 120));
        EXPECT_TRUE(desktop.isShown(mortarPads)) << "line " << line + 1;
        desktop.close(mortarPads);
        settle();
    }
}

} // namespace
