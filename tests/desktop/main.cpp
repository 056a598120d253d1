#include "XvfbServer.h"

#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>

// One QApplication for every test, on an X server of the tests' own. Without
// one the application runs offscreen and the tests that need X skip.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::optional<XvfbServer> server;
    if (!GTEST_FLAG_GET(list_tests))
        server.emplace();
    if (server && server->started()) {
        qputenv("DISPLAY", server->display().toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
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
