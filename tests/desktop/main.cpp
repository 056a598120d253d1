#include "WindowManagerProcess.h"
#include "XvfbServer.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>

// One QApplication for every test, on an X server of the tests' own. Without
// one the application runs offscreen and the tests that need X skip.
// With --window-manager, a window manager runs there too, as on a user's
// desktop, started before any window so that it manages every one; without
// it, what the program itself sets on its windows is read alone (a window
// manager adds properties of its own, such as a stand-in icon).
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const bool withWindowManager =
        std::find(argv + 1, argv + argc, std::string_view("--window-manager")) != argv + argc;
    std::optional<XvfbServer> server;
    std::optional<WindowManagerProcess> windowManager;
    if (!GTEST_FLAG_GET(list_tests))
        server.emplace();
    if (server && server->started()) {
        qputenv("DISPLAY", server->display().toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    if (server && server->started() && withWindowManager) {
        windowManager.emplace(server->display());
        if (!windowManager->started())
            std::fprintf(stderr, "No window manager: %s\n", qPrintable(windowManager->failure()));
    }
    if (!server || !server->started()) {
        if (server)
            std::fprintf(stderr, "No X server: %s\n", qPrintable(server->failure()));
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        // As the program names itself, so that a title Qt filled in would show.
        QApplication::setApplicationName(QStringLiteral("VORDEL terrasse"));
        QApplication::setQuitOnLastWindowClosed(false);
        result = RUN_ALL_TESTS();
    }
    return result;
}
