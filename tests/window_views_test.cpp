// The window model on its own: what it asks of its windows' views, with views
// that only note what they are asked.
#include "framework/Desktop.h"
#include "framework/LayoutLoader.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Tests how Desktop drives its windows' views, using a view factory whose NotingView objects add
// each call they get to one shared list. Each test then compares that list with the expected order
// of make, present, focus and dismiss. The fixture registers a one-textbox layout under FormT, so
// that showing that window or writing to it can build it. The tests cover showing twice, closing
// shown and hidden windows, writing to a window never shown, and showing again after closing.
const char* tinyLayout = R"({
  "name": "FormT", "caption": "Essai", "inner": [1500, 1500, 3000, 3000],
  "controls": [
    {"kind": "textbox", "name": "Text1", "rect": [150, 150, 975, 285], "tab": 0}
  ]})";

class NotingView : public WindowView {
public:
    // Notes its own construction, so the list shows exactly when the desktop's factory asked for a
    // view.
    NotingView(QStringList& notes, QString window) : m_notes(notes), m_window(std::move(window))
    {
        m_notes << QStringLiteral("make ") + m_window;
    }
    void present() override { m_notes << QStringLiteral("present ") + m_window; }
    void focusFirst() override { m_notes << QStringLiteral("focus ") + m_window; }
    // Notes before the delete, since m_notes cannot be touched once this is gone.
    void dismiss() override
    {
        m_notes << QStringLiteral("dismiss ") + m_window;
        delete this; // a dismissed view owns itself
    }

private:
    // Refers to the fixture's list, which must outlive every view.
    QStringList& m_notes;
    QString m_window;
};

class WindowViewsTest : public ::testing::Test {
protected:
    WindowViewsTest()
        : desktop([this](Desktop&, const std::shared_ptr<Window>& made) -> std::unique_ptr<WindowView> {
              return std::make_unique<NotingView>(notes, made->name());
          })
    {
        desktop.layouts().addDerived(window, [](const LayoutCatalogue&) {
            return LayoutLoader().load(QByteArray(tinyLayout), QStringLiteral("FormT"));
        });
    }

    const QString window = QStringLiteral("FormT");
    const ControlKey box{QStringLiteral("Text1"), -1};
    // Declared before desktop, so it is built before the factory can use it and destroyed after
    // desktop and any views it still holds.
    QStringList notes;
    Desktop desktop;
};

TEST_F(WindowViewsTest, ShowingTwiceMakesOneViewAndPresentsItTwice)
{
    desktop.show(window);
    desktop.show(window);
    // The second show only presents again, with no new view and no second focus.
    EXPECT_EQ(notes, QStringList({"make FormT", "present FormT", "focus FormT", "present FormT"}));
    EXPECT_TRUE(desktop.isShown(window));
    EXPECT_NE(desktop.view(window), nullptr);
}

TEST_F(WindowViewsTest, ClosingAShownWindowDismissesItsView)
{
    desktop.show(window);
    // Drops the notes from show, so only what close does is compared.
    notes.clear();
    desktop.close(window);
    EXPECT_EQ(notes, QStringList({"dismiss FormT"}));
    EXPECT_FALSE(desktop.isShown(window));
    EXPECT_EQ(desktop.view(window), nullptr);
    EXPECT_FALSE(desktop.exists(window));
}

TEST_F(WindowViewsTest, AWindowWrittenToIsCreatedWithoutAView)
{
    desktop.setText(window, box, QStringLiteral("12"));
    EXPECT_TRUE(notes.isEmpty());
    EXPECT_TRUE(desktop.exists(window));
    EXPECT_FALSE(desktop.isShown(window));
    EXPECT_EQ(desktop.text(window, box), QStringLiteral("12"));
}

TEST_F(WindowViewsTest, ClosingAHiddenWindowTouchesNoView)
{
    desktop.setText(window, box, QStringLiteral("12"));
    desktop.close(window);
    EXPECT_TRUE(notes.isEmpty());
    EXPECT_FALSE(desktop.exists(window));
}

TEST_F(WindowViewsTest, AWindowShownAgainAfterClosingGetsAFreshView)
{
    desktop.show(window);
    desktop.close(window);
    desktop.show(window);
    EXPECT_EQ(notes, QStringList({"make FormT", "present FormT", "focus FormT", "dismiss FormT", "make FormT",
                                  "present FormT", "focus FormT"}));
}

} // namespace
