#include "XvfbServer.h"

#include <csignal>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int startTimeoutMs = 10000;

} // namespace

XvfbServer::XvfbServer()
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        m_failure = QStringLiteral("no pipe to read the display number from");
        return;
    }
    m_pid = fork();
    if (m_pid == 0) {
        // Gone with its parent however that ends (a sanitizer halting it, say):
        // left running, it would hold the output ctest waits on.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(pipeEnds[0]);
        const std::string fd = std::to_string(pipeEnds[1]);
        // -displayfd: Xvfb takes the first free display and writes its number there once it accepts clients.
        // -br: a black background, so that whatever a window draws shows against it.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1200x24", "-nolisten", "tcp", "-noreset",
               "-br", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    if (m_pid < 0) {
        close(pipeEnds[0]);
        m_failure = QStringLiteral("could not fork");
        return;
    }
    std::string number;
    pollfd readable{pipeEnds[0], POLLIN, 0};
    while (poll(&readable, 1, startTimeoutMs) > 0) {
        char c;
        if (read(pipeEnds[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    close(pipeEnds[0]);
    if (number.empty()) {
        m_failure = QStringLiteral("Xvfb did not start (is the xvfb package installed?)");
        return;
    }
    m_display = QStringLiteral(":") + QString::fromStdString(number);
}

XvfbServer::~XvfbServer()
{
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
}
