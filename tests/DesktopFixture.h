#pragma once

#include "app/Program.h"
#include "framework/Desktop.h"
#include "framework/FormWidget.h"
#include "framework/Twips.h"
#include "framework/WindowGeometry.h"
#include "framework/WindowRenderer.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

// Lets deferred deletions and queued clicks run.
inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A control named in a test's table: "Label2", or the member ("Label2", 1) of a control array.
inline ControlKey controlKey(const char* name, int index = -1)
{
    return {QString::fromLatin1(name), index};
}

// A click on a page that must open and close nothing.
struct InertClick {
    const char* page;
    const char* what;
    QPoint at;                   // twips of the page's inner area
    const char* onTop = nullptr; // the control there ("" for the bare background), when it matters
};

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
        FormWidget* w = formWidget(desktop, window);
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
        FormWidget* w = formWidget(desktop, window);
        return w ? w->focusWidget() : nullptr;
    }
    void open(const QString& window)
    {
        desktop.show(window);
        settle();
    }
    // Clicks a shown window at a point given in twips of its inner area.
    void clickAt(const QString& window, QPoint twipsPoint) { clickAtPixel(window, twips::toPixels(twipsPoint)); }
    // The same at a point given in pixels.
    void clickAtPixel(const QString& window, QPoint pixel)
    {
        ASSERT_TRUE(surface(window)) << qPrintable(window) << " is not shown";
        QTest::mouseClick(surface(window), Qt::LeftButton, {}, pixel);
        settle();
    }
    // Clicks a label near the right end of its rectangle, past its text: a
    // link takes clicks over its whole rectangle.
    void clickLabel(const QString& window, const ControlKey& label)
    {
        const ControlSpec* c = desktop.find(window)->spec().find(label);
        ASSERT_TRUE(c) << qPrintable(window) << " has no " << qPrintable(label.toString());
        clickAt(window, QPoint(c->rect.right() - 45, c->rect.center().y()));
    }
    // Opens each page alone, clicks it, and expects the set of windows unchanged.
    template <size_t N> void expectClicksChangeNothing(const InertClick (&clicks)[N])
    {
        for (const InertClick& click : clicks) {
            const QString page = QString::fromLatin1(click.page);
            open(page);
            if (click.onTop) {
                const ControlSpec* there =
                    WindowGeometry(desktop.find(page)->spec()).controlAt(twips::toPixels(click.at));
                EXPECT_EQ(there ? there->key.toString() : QString(), QString::fromLatin1(click.onTop))
                    << click.page << ": " << click.what;
            }
            const QStringList before = desktop.loadedNames();
            clickAt(page, click.at);
            EXPECT_EQ(desktop.loadedNames(), before) << click.page << ": " << click.what;
            desktop.close(page);
            settle();
        }
    }
    // Closes a page by its "Fermer" and expects the pages it opened still
    // shown; then closes them too.
    void expectClosingLeavesOpen(const QString& page, const std::vector<const char*>& opened)
    {
        QTest::mouseClick(control(page, QStringLiteral("Command1")), Qt::LeftButton);
        settle();
        EXPECT_FALSE(desktop.exists(page)) << qPrintable(page);
        for (const char* other : opened) {
            EXPECT_TRUE(desktop.isShown(QString::fromLatin1(other))) << qPrintable(page) << " closed " << other;
            desktop.close(QString::fromLatin1(other));
        }
        settle();
    }
    // A key pressed on whatever control of the window has the focus.
    void press(const QString& window, Qt::Key key)
    {
        QTest::keyClick(focused(window), key);
        settle();
    }
    // The window as the renderer draws it, whether or not it is shown.
    QImage rendered(const QString& window)
    {
        const Window& w = desktop.ensure(window);
        QImage image(twips::toPixels(QRect(QPoint(0, 0), w.spec().inner.size())).size(), QImage::Format_RGB32);
        QPainter painter(&image);
        WindowRenderer(desktop.pictures(), desktop.fonts()).paint(painter, w);
        return image;
    }
    // Closes every window, so that the next case starts from none.
    void closeEveryWindow()
    {
        for (const QString& window : desktop.loadedNames())
            desktop.close(window);
        settle();
    }

    Desktop desktop{formWidgets()};
    int ended = 0;
};
