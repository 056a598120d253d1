/*
 * Checks, on an X server with a window manager running, that a window minimised from its frame
 * comes back in front when its opener is used again. It also checks that a maximised window comes
 * back maximised. The fixture reads WM_STATE, _NET_WM_STATE and _NET_ACTIVE_WINDOW straight from
 * the server. It sends the frame's requests as client messages to the root window. Because the
 * program and the window manager both act asynchronously, it polls with waitUntil while Qt's
 * events run.
 */
#include "ProgramOnX.h"
#include "WindowManagerProcess.h"
#include "XProperties.h"
#include "app/Program.h"
#include "framework/Desktop.h"
#include "framework/FormWidget.h"
#include "framework/WindowGeometry.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>

// Windows minimised or maximised from their frame, as a user of a desktop
// with a window manager does, and shown again by the program.
namespace {

// WM_STATE: what the window manager has made of a window.
enum WmState : uint32_t { Withdrawn = 0, Normal = 1, Iconic = 3 };

// A way the user shows a window: a menu item, a button or a link label of
// another window.
struct Opener {
    // Describes the opener in failure messages.
    const char* what;
    // The window holding the control; each test shows it before using the opener.
    const char* from;
    // An object name: a control of the window's layout, or else a QAction among the window's
    // children.
    const char* control;
    // The window the opener is expected to show.
    const char* shows;
};

// The entries name a menu item, two buttons and a link label, matching the three ways use() acts.
// openers[1] is reused by the maximising test.
const Opener openers[] = {
    {"the menu item \"Aide\"", "Form1", "MenuFileAide", "Form2"},
    {"\"Quitter\"", "Form1", "Command1", "Form6"},
    {"\"Imprimer\"", "Form18", "Command3", "Form19"},
    {"the link \"terrasser\"", "Form20", "Label10", "Form22"},
};

class MinimisedWindowTest : public ProgramOnX {
protected:
    void SetUp() override
    {
        ProgramOnX::SetUp();
        // GTEST_SKIP in ProgramOnX::SetUp only returns from that function, so its skip has to be
        // checked here before the connection is used.
        if (IsSkipped())
            return;
        if (!screenIsManaged(m_connection))
            GTEST_SKIP() << "No window manager runs (openbox); minimising is not checked.";
        // The root window of the connection's first screen. The frame's requests go to it, and it
        // lists the active window.
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }

    // Lets the program and the window manager work until `done` holds, for at most a few seconds.
    static bool waitUntil(const std::function<bool()>& done)
    {
        // Five seconds in all. Each round runs Qt's pending events, then sleeps 10 ms so the
        // window manager process gets time to act.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            QApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    xcb_window_t windowOf(const char* name) const
    {
        FormWidget* widget = formWidget(desktop, QString::fromLatin1(name));
        // A window that is not loaded maps to XCB_WINDOW_NONE, which the tests assert against.
        return widget ? xcb_window_t(widget->winId()) : xcb_window_t(XCB_WINDOW_NONE);
    }
    uint32_t wmState(xcb_window_t window) const
    {
        const std::vector<uint32_t> state =
            readProperty(m_connection, window, internAtom(m_connection, "WM_STATE")).cardinals();
        // A window without WM_STATE counts as Withdrawn.
        return state.empty() ? Withdrawn : state.front();
    }
    bool hasNetState(xcb_window_t window, const char* state) const
    {
        const std::vector<uint32_t> states =
            readProperty(m_connection, window, internAtom(m_connection, "_NET_WM_STATE")).cardinals();
        // _NET_WM_STATE is a list of atoms; when it is absent, the list is empty and the answer is
        // false.
        return std::find(states.begin(), states.end(), internAtom(m_connection, state)) != states.end();
    }
    xcb_window_t activeWindow() const
    {
        const std::vector<uint32_t> active =
            readProperty(m_connection, m_root, internAtom(m_connection, "_NET_ACTIVE_WINDOW")).cardinals();
        return active.empty() ? xcb_window_t(XCB_WINDOW_NONE) : active.front();
    }
    std::string described(xcb_window_t window) const
    {
        // Gives failure text such as "WM_STATE 3, hidden, not active".
        return "WM_STATE " + std::to_string(wmState(window)) +
               (hasNetState(window, "_NET_WM_STATE_HIDDEN") ? ", hidden" : "") +
               (activeWindow() == window ? ", active" : ", not active");
    }
    bool backInFront(xcb_window_t window) const
    {
        // All three must hold: Normal alone can come while the window is still hidden or another
        // window keeps the focus.
        return wmState(window) == Normal && !hasNetState(window, "_NET_WM_STATE_HIDDEN") && activeWindow() == window;
    }
    // Waits until the window is in front and the program has seen it so: only
    // then has the program sent all it asks the window manager when showing it.
    bool settledInFront(const char* name)
    {
        const xcb_window_t window = windowOf(name);
        FormWidget* widget = formWidget(desktop, QString::fromLatin1(name));
        // The checks stop at the first one that fails. The last two wait on Qt's own view of the
        // window, which can lag behind the X properties.
        return waitUntil([&] { return backInFront(window); }) && QTest::qWaitForWindowExposed(widget) &&
               QTest::qWaitForWindowActive(widget);
    }

    // What the frame's buttons do: ask the window manager, by a message to the root window.
    void askWindowManager(xcb_window_t window, const char* request, std::array<uint32_t, 5> data) const
    {
        // Zero-initialised, so the unused fields and data slots are 0.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = internAtom(m_connection, request);
        // data has five 32-bit slots; a request with fewer values, like minimising, leaves the
        // rest 0.
        for (size_t i = 0; i < data.size(); ++i)
            message.data.data32[i] = data[i];
        // Sent to the root with the substructure redirect and notify masks, which a window manager
        // listens on, as a frame button's request would be.
        xcb_send_event(m_connection, false, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        // Without the flush, the request could wait in XCB's buffer while the test polls for its
        // effect.
        xcb_flush(m_connection);
    }
    void minimiseFromFrame(xcb_window_t window) const { askWindowManager(window, "WM_CHANGE_STATE", {Iconic}); }
    void maximiseFromFrame(xcb_window_t window) const
    {
        // In a _NET_WM_STATE message, 1 adds the listed states and 2 marks the request as coming
        // from the user; both maximised states go in one message.
        const uint32_t add = 1, byTheUser = 2;
        askWindowManager(window, "_NET_WM_STATE",
                         {add, internAtom(m_connection, "_NET_WM_STATE_MAXIMIZED_VERT"),
                          internAtom(m_connection, "_NET_WM_STATE_MAXIMIZED_HORZ"), byTheUser});
    }

    // Does what the user does with the opener: picks the menu item, presses the button or clicks the link.
    void use(const Opener& opener)
    {
        const QString from = QString::fromLatin1(opener.from);
        const QString control = QString::fromLatin1(opener.control);
        FormWidget* widget = formWidget(desktop, from);
        ASSERT_TRUE(widget) << opener.from << " is not shown";
        const WindowGeometry geometry(desktop.find(from)->spec());
        const WindowGeometry::Node* node = geometry.node({control, -1});
        // A control not found in the window's layout is looked up as a QAction, which is how menu
        // items are reached.
        if (!node) {
            auto* item = widget->findChild<QAction*>(control);
            ASSERT_TRUE(item) << opener.from << " has no " << opener.control;
            item->trigger();
        } else if (node->control->kind == ControlKind::Button) {
            qobject_cast<QAbstractButton*>(widget->surface()->controlWidget(node->control->key))->click();
        } else {
            // Anything that is not a button, such as a link label, gets a left click at the centre
            // of its rectangle on the window's surface.
            QTest::mouseClick(widget->surface(), Qt::LeftButton, {}, node->rect.center());
        }
        // Lets the program react before the test reads the window back.
        QApplication::processEvents();
    }

    xcb_window_t m_root = XCB_WINDOW_NONE;
};

TEST_F(MinimisedWindowTest, AWindowMinimisedFromItsFrameComesBackInFrontWhenShownAgain)
{
    for (const Opener& opener : openers) {
        // Each round starts from the opener's window and ends by closing every loaded window, so
        // rounds don't see each other's windows.
        desktop.show(QString::fromLatin1(opener.from));
        use(opener);
        const xcb_window_t window = windowOf(opener.shows);
        ASSERT_NE(window, xcb_window_t(XCB_WINDOW_NONE)) << opener.what;
        // The window must first come up normally; otherwise minimising it would prove nothing.
        ASSERT_TRUE(settledInFront(opener.shows)) << opener.shows << " never came up: " << described(window);

        minimiseFromFrame(window);
        // Both the window manager's WM_STATE and Qt's isMinimized must agree before the opener is
        // used again.
        ASSERT_TRUE(waitUntil([&] {
            return wmState(window) == Iconic && formWidget(desktop, QString::fromLatin1(opener.shows))->isMinimized();
        })) << opener.shows
            << " was not minimised: " << described(window);

        use(opener);
        // The wait's result is ignored; the three expectations after it tell which part failed.
        waitUntil([&] { return backInFront(window); });
        EXPECT_EQ(wmState(window), Normal) << opener.what << " left " << opener.shows << " iconic";
        EXPECT_FALSE(hasNetState(window, "_NET_WM_STATE_HIDDEN"))
            << opener.what << " left " << opener.shows << " hidden";
        EXPECT_EQ(activeWindow(), window) << opener.what << " did not bring " << opener.shows << " to the front";
        for (const QString& name : desktop.loadedNames())
            desktop.close(name);
        QApplication::processEvents();
    }
}

TEST_F(MinimisedWindowTest, AMaximisedWindowComesBackMaximised)
{
    // The "Quitter" button of Form1, which shows Form6.
    const Opener& quit = openers[1];
    desktop.show(QString::fromLatin1(quit.from));
    use(quit);
    const xcb_window_t window = windowOf(quit.shows);
    ASSERT_TRUE(settledInFront(quit.shows)) << described(window);
    maximiseFromFrame(window);
    // Both maximised states must be set before minimising, so that a window restored maximised can
    // be told apart from a fresh one.
    ASSERT_TRUE(waitUntil([&] {
        return hasNetState(window, "_NET_WM_STATE_MAXIMIZED_VERT") &&
               hasNetState(window, "_NET_WM_STATE_MAXIMIZED_HORZ");
    })) << "the window manager did not maximise "
        << quit.shows;
    minimiseFromFrame(window);
    ASSERT_TRUE(waitUntil([&] { return formWidget(desktop, QString::fromLatin1(quit.shows))->isMinimized(); }))
        << described(window);

    use(quit);
    EXPECT_TRUE(waitUntil([&] { return backInFront(window); }))
        << quit.shows << " did not come back in front: " << described(window);
    // After the window is shown again, both the window manager's states and Qt's isMaximized must
    // still say maximised.
    EXPECT_TRUE(hasNetState(window, "_NET_WM_STATE_MAXIMIZED_VERT"));
    EXPECT_TRUE(hasNetState(window, "_NET_WM_STATE_MAXIMIZED_HORZ"));
    EXPECT_TRUE(waitUntil([&] { return formWidget(desktop, QString::fromLatin1(quit.shows))->isMaximized(); }));
}

} // namespace
