#pragma once

#include "app/Program.h"
#include "app/framework/Desktop.h"
#include "app/framework/FormWidget.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

// A desktop with the whole program installed, whose end is only counted.
class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        installProgram(desktop);
        desktop.setEndProgram([this] { ++ended; });
    }
    void TearDown() override { QApplication::processEvents(); }

    FormSurface* surface(const QString& window) const
    {
        FormWidget* w = desktop.widget(window);
        return w ? w->surface() : nullptr;
    }
    QWidget* control(const QString& window, const QString& name, int index = -1) const
    {
        FormSurface* s = surface(window);
        return s ? s->controlWidget(ControlKey{name, index}) : nullptr;
    }
    // The control that has the focus within a window (whether or not the window is active).
    QWidget* focused(const QString& window) const
    {
        FormWidget* w = desktop.widget(window);
        return w ? w->focusWidget() : nullptr;
    }
    // Lets deferred deletions and queued clicks run.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    Desktop desktop;
    int ended = 0;
};
