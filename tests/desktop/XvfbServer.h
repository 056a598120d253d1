#pragma once

#include <QString>
#include <sys/types.h>

// A virtual X server of our own (Xvfb on a display it picks itself, black
// background), so that windows meet a real X server whatever display the
// machine has. The desktop tests and the start-up benchmark use it.
class XvfbServer {
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool started() const { return !m_display.isEmpty(); }
    QString display() const { return m_display; } // such as ":99"
    QString failure() const { return m_failure; } // why it did not start

private:
    pid_t m_pid = -1;
    QString m_display;
    QString m_failure;
};
