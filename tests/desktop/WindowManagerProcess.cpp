#include "WindowManagerProcess.h"

#include "XProperties.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr auto startTimeout = std::chrono::seconds(10);

} // namespace

// A window manager takes screen 0 by owning the selection WM_S0, then sets
// itself up; it lists the windows it manages on the root window once it has
// taken over those already there.
bool screenIsManaged(xcb_connection_t* connection)
{
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, internAtom(connection, "WM_S0")), nullptr);
    const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    return owned && readProperty(connection, root, internAtom(connection, "_NET_CLIENT_LIST")).exists();
}

WindowManagerProcess::WindowManagerProcess(const QString& display)
{
    xcb_connection_t* connection = xcb_connect(display.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        m_failure = QStringLiteral("no X server on ") + display;
        return;
    }
    m_pid = fork();
    if (m_pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM); // gone with the tests, however they end
        // Its notes on missing themes and menus are of no interest here.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        setenv("DISPLAY", display.toLatin1().constData(), 1);
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    if (m_pid < 0)
        m_failure = QStringLiteral("could not fork");
    const auto deadline = std::chrono::steady_clock::now() + startTimeout;
    while (m_failure.isEmpty() && !screenIsManaged(connection)) {
        if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
            m_pid = -1;
            m_failure = QStringLiteral("openbox did not start (is the openbox package installed?)");
        } else if (std::chrono::steady_clock::now() > deadline) {
            m_failure = QStringLiteral("openbox did not take the screen within 10 s");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    xcb_disconnect(connection);
}

WindowManagerProcess::~WindowManagerProcess()
{
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
}
