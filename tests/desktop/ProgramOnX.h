#pragma once

#include "app/Program.h"
#include "framework/Desktop.h"
#include "framework/FormWidget.h"

#include <QApplication>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

// The whole program on the X server the desktop tests start (main.cpp), with
// the connection to read the windows back. Skips where no server could be
// started; every window still open is closed after each test.
class ProgramOnX : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        m_connection = x11 ? x11->connection() : nullptr;
        if (!m_connection)
            GTEST_SKIP() << "No X server could be started (Xvfb, from the xvfb package); the windows are not "
                            "checked on a desktop.";
        installProgram(desktop);
        desktop.setEndProgram([] {});
    }
    void TearDown() override
    {
        for (const QString& window : desktop.loadedNames())
            desktop.close(window);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    Desktop desktop{formWidgets()};
    xcb_connection_t* m_connection = nullptr;
};
