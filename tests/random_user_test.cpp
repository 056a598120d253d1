#include "DefaultPrinterForTest.h"
#include "RandomUser.h"

#include "app/Program.h"
#include "framework/Desktop.h"
#include "framework/FormWidget.h"
#include "printing/PrintCopies.h"

#include <QApplication>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

namespace {

// The run CI makes; a person replays or lengthens a run with
// VORDEL_RANDOM_SEED and VORDEL_RANDOM_ACTIONS (VORDEL_RANDOM_VERBOSE lists
// every action).
constexpr std::uint64_t defaultSeed = 20261217;
constexpr int defaultActions = 5000;

std::uint64_t seedFromEnvironment()
{
    bool ok = false;
    const qulonglong seed = qEnvironmentVariable("VORDEL_RANDOM_SEED").toULongLong(&ok);
    return ok ? seed : defaultSeed;
}

int actionsFromEnvironment()
{
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("VORDEL_RANDOM_ACTIONS", &ok);
    return ok && actions > 0 ? actions : defaultActions;
}

// Ends the whole process when no action has finished for a long time: a
// program that blocks would otherwise hang the test run without a word.
class Watchdog {
public:
    Watchdog(std::chrono::seconds patience, std::string replay)
        : m_patience(patience), m_replay(std::move(replay)), m_thread([this] { watch(); })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    void alive(std::string lastAction)
    {
        {
            std::lock_guard lock(m_mutex);
            m_lastAction = std::move(lastAction);
            m_alive = true;
        }
        m_wake.notify_one();
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stopped) {
            m_alive = false;
            if (!m_wake.wait_for(lock, m_patience, [this] { return m_alive || m_stopped; })) {
                std::fprintf(stderr, "random user: nothing happened for %lld s after \"%s\"; the program blocks (%s)\n",
                             (long long)m_patience.count(), m_lastAction.c_str(), m_replay.c_str());
                std::abort();
            }
        }
    }

    std::chrono::seconds m_patience;
    std::string m_replay;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_alive = false;
    bool m_stopped = false;
    std::string m_lastAction = "the start";
    std::thread m_thread;
};

// Every window a user can open: every window of the program but the print
// copies, which are printed and never shown.
QStringList windowsToOpen()
{
    Desktop desktop{formWidgets()};
    installProgram(desktop);
    QStringList windows = desktop.layouts().windows();
    for (const PrintCopySpec& copy : printCopies())
        windows.removeAll(copy.window);
    return windows;
}

// A printer that takes no job, so that the user's prints fail (and the
// failure notice must be answered) and never reach a real printer.
QByteArray refusingPrinter()
{
    const QByteArray queue = qgetenv("VORDEL_TEST_REFUSING_PRINTER");
    return queue.isEmpty() ? QByteArray("vordel-random-user-no-printer") : queue;
}

TEST(RandomUserTest, KeepsTheWindowRulesWhateverTheUserDoes)
{
    const std::uint64_t seed = seedFromEnvironment();
    const int actions = actionsFromEnvironment();
    const std::string replay =
        "replay with VORDEL_RANDOM_SEED=" + std::to_string(seed) + " VORDEL_RANDOM_ACTIONS=" + std::to_string(actions);
    std::cout << "random user: seed " << seed << ", " << actions << " actions (" << replay << ")" << std::endl;
    SCOPED_TRACE(replay);

    const DefaultPrinterForTest printer(refusingPrinter());
    Watchdog watchdog(std::chrono::seconds(120), replay);
    RandomUser user(seed);
    const bool tell = qEnvironmentVariableIsSet("VORDEL_RANDOM_VERBOSE"); // each action, when replaying a run
    user.setOnAction([&] {
        if (tell)
            std::cout << user.actionsDone() << ": " << qPrintable(user.lastAction()) << std::endl;
        watchdog.alive(user.lastAction().toStdString());
    });
    int starts = 0;
    while (user.actionsDone() <= actions && !HasFailure()) {
        Desktop desktop{formWidgets()}; // the program started afresh, as after a quit
        installProgram(desktop);
        ++starts;
        const int status = user.runProgram(desktop, actions);
        if (HasFailure())
            break; // told already, at the action that broke a rule
        EXPECT_EQ(status, 0) << "the program ended with status " << status << " after \""
                             << qPrintable(user.lastAction()) << "\" (action " << user.actionsDone() << ")";
    }
    std::cout << "random user: " << user.actionsDone() << " actions, " << starts << " program starts, " << user.quits()
              << " quits" << std::endl;

    // A run as long as CI's goes everywhere a user can go.
    if (actions >= defaultActions && !HasFailure()) {
        QStringList neverOpened;
        QString openedLast;
        for (const QString& name : windowsToOpen()) {
            if (!user.opened().contains(name))
                neverOpened << name;
            else if (openedLast.isEmpty() || user.opened().value(name) > user.opened().value(openedLast))
                openedLast = name;
        }
        EXPECT_TRUE(neverOpened.isEmpty()) << "never opened: " << qPrintable(neverOpened.join(' '));
        if (neverOpened.isEmpty())
            std::cout << "random user: every window opened by action " << user.opened().value(openedLast) << " ("
                      << qPrintable(openedLast) << " last)" << std::endl;
    }
}

} // namespace
