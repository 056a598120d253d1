/*
 * Drives the guide pages, their tips windows and the notice through one table of clickable
 * controls. Each row names the window its click shows, or marks that it closes its own page. Small
 * helpers filter that table per page. The fixture's click presses a real button widget, or clicks
 * a drawn control at the middle of its pixel rectangle after checking that nothing covers that
 * point. The tests check each row from a fresh start, the link cursor and stacking of the link
 * labels, clicks at both ends of a link, the close buttons, the Enter key on each page, and the
 * notice.
 */
#include "DesktopFixture.h"

#include "framework/Twips.h"
#include "framework/WindowGeometry.h"

#include <string>
#include <vector>

namespace {

// Used only to check that the notice, which names this guide, never opens it.
const QString slabGuide = QStringLiteral("Form20");

// LinkWord rows are link labels. BlackText rows are plain step text that still opens a window, and
// their caption is not compared.
enum class Kind { LinkWord, Button, BlackText };
using enum Kind;

// A control of a guide, a tips window or the notice, and what a click on it
// does: it shows one window, or it closes its own page.
struct GuideClick {
    const char* page;
    ControlKey control;
    const char* what; // the caption, or what the control holds
    Kind kind;
    const char* shows; // nullptr: closes its page
};

// closesItsPage is the null `shows` that closesThePage and opensAWindow test for. theNotice is the
// window that many slab-on-fill links share.
const char* const closesItsPage = nullptr;
const char* const theNotice = "Form32";

// clang-format off
const GuideClick guideClicks[] = {
    // the slab-on-ground guide: every link word opens a drawing
    {"Form20", controlKey("Label10"),    "terrasser",                            LinkWord,  "Form22"},
    {"Form20", controlKey("Label11"),    "Coffrer",                              LinkWord,  "Form24"},
    {"Form20", controlKey("Label12"),    "treillis soudé",                       LinkWord,  "Form26"},
    {"Form20", controlKey("Label13"),    "plots de béton",                       LinkWord,  "Form28"},
    {"Form20", controlKey("Label14"),    "1 cm/m de pente",                      LinkWord,  "Form15"},
    {"Form20", controlKey("Label15"),    "Aligner les autres règles",            LinkWord,  "Form14"},
    {"Form20", controlKey("Command2"),   "Astuce",                               Button,    "Form3"},
    {"Form20", controlKey("Command1"),   "Fermer",                               Button,    closesItsPage},
    // the slab-on-fill guide: the steps it shares with the one above open the notice
    {"Form4",  controlKey("Label10"),    "Coffrer",                              LinkWord,  theNotice},
    {"Form4",  controlKey("Label11"),    "remblayer et compacter",               LinkWord,  "Form33"},
    {"Form4",  controlKey("Label12"),    "treillis soudé",                       LinkWord,  theNotice},
    {"Form4",  controlKey("Label13"),    "plots de béton",                       LinkWord,  theNotice},
    {"Form4",  controlKey("Label14"),    "1 cm/m de pente sur la 1ère règle",    LinkWord,  theNotice},
    {"Form4",  controlKey("Label15"),    "Aligner les autres règles ",           LinkWord,  theNotice},
    {"Form4",  controlKey("Command2"),   "Astuce",                               Button,    "Form21"},
    {"Form4",  controlKey("Command3"),   "Fermer",                               Button,    closesItsPage},
    // the screed guide, whose black first step opens the mortar pads too
    {"Form39", controlKey("Label2"),     "Plots de mortier",                     LinkWord,  "Form41"},
    {"Form39", controlKey("Label1"),     "1 cm/m de pente",                      LinkWord,  theNotice},
    {"Form39", controlKey("Label7"),     "Aligner les autres règles",            LinkWord,  theNotice},
    {"Form39", controlKey("Label4", 0),  "the black text of step 1",             BlackText, "Form41"},
    {"Form39", controlKey("Command2"),   "Astuce",                               Button,    "Form8"},
    {"Form39", controlKey("Command1"),   "Fermer",                               Button,    closesItsPage},
    // the paver guide
    {"Form48", controlKey("Label10"),    " terrasser",                           LinkWord,  "Form51"},
    {"Form48", controlKey("Label3"),     "fondation",                            LinkWord,  "Form47"},
    {"Form48", controlKey("Label5"),     "Poser les petites bordures",           LinkWord,  "Form54"},
    {"Form48", controlKey("Label7"),     "Mettre du sable sur toute la surface", LinkWord,  "Form57"},
    {"Form48", controlKey("Label9"),     "Mettre le sable bien de niveau.",      LinkWord,  "Form59"},
    {"Form48", controlKey("Label12"),    "Poser les pavés auto-bloquants.",      LinkWord,  "Form61"},
    {"Form48", controlKey("Label14"),    "Remplir les joints.",                  LinkWord,  "Form63"},
    {"Form48", controlKey("Command1"),   "Fermer",                               Button,    closesItsPage},
    // the tips windows and the notice
    {"Form3",  controlKey("Label6"),     "hauteur de marche",                    LinkWord,  "Form13"},
    {"Form3",  controlKey("Command1"),   "Fermer",                               Button,    closesItsPage},
    {"Form21", controlKey("Label6"),     "hauteur de marche",                    LinkWord,  "Form13"},
    {"Form21", controlKey("Command1"),   "Fermer",                               Button,    closesItsPage},
    {"Form8",  controlKey("Command1"),   "Fermer",                               Button,    closesItsPage},
    {"Form32", controlKey("Command1"),   "OK",                                   Button,    closesItsPage},
};
// clang-format on

// The pages of the table, in its order.
QStringList tablePages()
{
    // Keeps each page once, in the order of its first row: Form20, Form4, Form39, Form48, Form3,
    // Form21, Form8, Form32.
    QStringList names;
    for (const GuideClick& click : guideClicks)
        if (!names.contains(QString::fromLatin1(click.page)))
            names << QString::fromLatin1(click.page);
    return names;
}

// Copies out the rows of one page that the predicate accepts, in table order.
std::vector<GuideClick> clicksOn(const QString& page, bool (*which)(const GuideClick&))
{
    std::vector<GuideClick> rows;
    for (const GuideClick& click : guideClicks)
        if (QString::fromLatin1(click.page) == page && which(click))
            rows.push_back(click);
    return rows;
}

bool isLinkWord(const GuideClick& click)
{
    return click.kind == LinkWord;
}

bool opensAWindow(const GuideClick& click)
{
    return click.shows != nullptr;
}

bool closesThePage(const GuideClick& click)
{
    return click.shows == nullptr;
}

std::string described(const GuideClick& click)
{
    // Used as the trace text for a row: the page, the control key's text, and the quoted caption
    // or description.
    return std::string(click.page) + " " + click.control.toString().toStdString() + " \"" + click.what + "\"";
}

class GuidePagesTest : public DesktopTest {
protected:
    // Builds the geometry from the live window's spec. The window must be loaded and the control
    // must be in its spec.
    QRect pixelsOf(const QString& window, const ControlKey& control) const
    {
        return WindowGeometry(desktop.find(window)->spec()).node(control)->rect;
    }
    // Clicks a button as a button, any other control in the middle of its rectangle.
    void click(const QString& page, const ControlKey& key)
    {
        // When control() finds a widget for the key, that widget gets a real mouse click. Labels
        // and text fall through to the hit-tested click below.
        if (QWidget* button = control(page, key.name, key.index)) {
            QTest::mouseClick(button, Qt::LeftButton);
            // settle() lets the opening or closing take effect before the caller checks the
            // desktop.
            settle();
            return;
        }
        const QPoint middle = pixelsOf(page, key).center();
        const ControlSpec* there = WindowGeometry(desktop.find(page)->spec()).controlAt(middle);
        // The hit test at the middle must return this very control. Otherwise the click would land
        // on whatever lies on top of it.
        ASSERT_TRUE(there && there->key == key)
            << "something else lies on top of " << page.toStdString() << " " << key.toString().toStdString();
        clickAtPixel(page, middle);
    }
    void click(const GuideClick& row) { click(QString::fromLatin1(row.page), row.control); }
};

// Each row opened alone: its click shows its window and nothing else, or
// closes its page and nothing else.
TEST_F(GuidePagesTest, EachLinkButtonAndClickableTextDoesWhatItsRowSays)
{
    for (const GuideClick& row : guideClicks) {
        SCOPED_TRACE(described(row));
        const QString page = QString::fromLatin1(row.page);
        // Each row starts with only its own page loaded, so the exact list of loaded windows can
        // be compared afterwards.
        closeEveryWindow();
        open(page);
        const ControlSpec* stored = desktop.find(page)->spec().find(row.control);
        ASSERT_TRUE(stored);
        // A BlackText row's `what` is a description, not a caption.
        if (row.kind != BlackText) {
            EXPECT_EQ(stored->caption, QString::fromUtf8(row.what));
        }
        click(row);
        if (row.shows) {
            const QString shown = QString::fromLatin1(row.shows);
            // The expected list is exactly the page followed by the shown window. Any extra window
            // fails the check.
            EXPECT_EQ(desktop.loadedNames(), (QStringList{page, shown}));
            EXPECT_TRUE(desktop.isShown(shown));
        } else {
            // Closing leaves nothing, since the page was the only window loaded.
            EXPECT_EQ(desktop.loadedNames(), QStringList{});
        }
    }
    closeEveryWindow();
}

TEST_F(GuidePagesTest, OnlyTheLinkLabelsShowTheLinkCursorAndEachLiesOnTopOverItsWholeRectangle)
{
    for (const QString& page : tablePages()) {
        SCOPED_TRACE(page.toStdString());
        // The layout comes from the catalogue, so no window has to be opened for this check.
        const WindowSpec spec = desktop.layouts().layout(page);
        const WindowGeometry geometry(spec);
        QStringList withCursor, links;
        for (const ControlSpec& c : spec.controls)
            if (c.linkCursor)
                withCursor << c.key.toString();
        for (const GuideClick& link : clicksOn(page, isLinkWord)) {
            links << link.control.toString();
            const WindowGeometry::Node* label = geometry.node(link.control);
            ASSERT_TRUE(label) << link.control.toString().toStdString();
            const QRect rect = label->rect;
            // Every pixel of the link's rectangle must hit-test to the link itself. Neither the
            // background nor another control may show through anywhere.
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x) {
                    const ControlSpec* top = geometry.controlAt({x, y});
                    ASSERT_EQ(top ? top->key.toString() : QStringLiteral("the background"), link.control.toString())
                        << "on top at pixel " << x << ", " << y;
                }
        }
        withCursor.sort();
        links.sort();
        // Sorted, because the two lists are gathered in different orders. Equal lists mean that
        // every link word has the cursor and no other control does.
        EXPECT_EQ(withCursor, links);
    }
}

TEST_F(GuidePagesTest, EveryLinkShowsItsTargetFromAnywhereInItsRectangleOnceOnly)
{
    for (const GuideClick& link : guideClicks) {
        if (!isLinkWord(link))
            continue;
        SCOPED_TRACE(described(link));
        const QString page = QString::fromLatin1(link.page);
        // Each LinkWord row in the table names a target, so `shows` is not null here.
        const QString target = QString::fromLatin1(link.shows);
        closeEveryWindow();
        open(page);
        const QRect rect = pixelsOf(page, link.control);
        const int middle = rect.center().y();
        // The rightmost column and then the leftmost column are clicked, so the whole rectangle
        // must be live, not only the inked letters.
        clickAtPixel(page, {rect.right(), middle}); // past the last letter
        EXPECT_TRUE(desktop.isShown(target));
        // The count after the first click becomes the baseline: the click at the left edge must
        // bring forward the same window, not load another.
        const int loaded = desktop.loadedCount();
        clickAtPixel(page, {rect.left(), middle});
        EXPECT_TRUE(desktop.isShown(target));
        EXPECT_EQ(desktop.loadedCount(), loaded) << "a second click opened a second window";
        EXPECT_TRUE(desktop.isShown(page));
    }
    closeEveryWindow();
}

TEST_F(GuidePagesTest, EachCloseButtonClosesItsPageOnlyLeavingWhatItOpened)
{
    for (const QString& page : tablePages()) {
        SCOPED_TRACE(page.toStdString());
        closeEveryWindow();
        open(page);
        // Every opener of the page is clicked in turn, so that the close button is tested with
        // those windows open. Form32 has no openers.
        for (const GuideClick& opener : clicksOn(page, opensAWindow)) {
            // Reopening before each click puts the page back on top, so that its controls are
            // reached and not the window opened before.
            open(page); // back in front of what it opened
            click(opener);
        }
        // The windows expected to survive the close: everything loaded except the page itself, in
        // the same order.
        QStringList left = desktop.loadedNames();
        left.removeAll(page);
        const std::vector<GuideClick> closers = clicksOn(page, closesThePage);
        // Each page in the table has exactly one row that closes it.
        ASSERT_EQ(closers.size(), 1U);
        click(closers.front());
        EXPECT_FALSE(desktop.exists(page));
        EXPECT_EQ(desktop.loadedNames(), left);
        for (const QString& name : left)
            EXPECT_TRUE(desktop.isShown(name)) << name.toStdString();
    }
    closeEveryWindow();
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
        // Each page is tried twice: Enter right after opening, and Enter after one Tab. For Form4
        // the default is "Astuce", so the order is the reverse of the other guides.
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
                // Both windows are closed when Enter opened something, so the next try starts from
                // a fresh page.
                desktop.close(QString::fromLatin1(shows));
                desktop.close(window);
            } else {
                EXPECT_FALSE(desktop.exists(window));
            }
            // settle() lets the closes take effect before the page is shown again.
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
    click(fillGuide, controlKey("Label10")); // "Coffrer"
    ASSERT_TRUE(desktop.isShown(notice));
    // The count is taken with the guide and the notice loaded.
    const int loaded = desktop.loadedCount();
    click(fillGuide, controlKey("Label11")); // "remblayer et compacter": a drawing, not the notice
    EXPECT_TRUE(desktop.isShown(QStringLiteral("Form33")));
    // The drawing is added beside the notice, one more window, without replacing it.
    EXPECT_EQ(desktop.loadedCount(), loaded + 1);

    click(notice, controlKey("Command1")); // "OK"
    // OK unloads the notice, while the guide that opened it stays shown.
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
        // The mortar pads page is closed after each click, so every line has to open it anew.
        desktop.close(mortarPads);
        settle();
    }
}

} // namespace
