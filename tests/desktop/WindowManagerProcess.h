#pragma once

#include <QString>
#include <sys/types.h>
#include <xcb/xcb.h>

// A window manager (openbox) on an X server, for as long as the object lives:
// windows get the frames, and the minimising and maximising, that a user's
// desktop gives them. Started before the program shows any window, so that
// it manages every one.
class WindowManagerProcess {
public:
    explicit WindowManagerProcess(const QString& display);
    ~WindowManagerProcess();
    WindowManagerProcess(const WindowManagerProcess&) = delete;
    WindowManagerProcess& operator=(const WindowManagerProcess&) = delete;

    bool started() const { return m_failure.isEmpty(); }
    QString failure() const { return m_failure; } // why it did not start

private:
    pid_t m_pid = -1;
    QString m_failure;
};

// Whether a window manager manages the screen of `connection`.
bool screenIsManaged(xcb_connection_t* connection);
