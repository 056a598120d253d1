/*
 * Shows each window of the program one at a time on the X server and reads it back as a window
 * manager would: its title, icon, Motif hints and size hints. It also checks the buttons of the
 * print failure box. shown() runs Qt's events so the properties reach the server. Each loop closes
 * the window again before the next one.
 */
#include "ProgramOnX.h"
#include "QStringPrinting.h"
#include "XProperties.h"
#include "app/Program.h"
#include "framework/Desktop.h"
#include "framework/FormWidget.h"
#include "framework/Twips.h"
#include "framework/WindowManagerHints.h"
#include "printing/PrintFailureNotice.h"
#include "ui/Icons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>
#include <xcb/xcb.h>

// Every window shown on a real X server, read back as a window manager or a
// task bar reads it.
namespace {

// The only windows expected to carry _NET_WM_ICON; every other window must have none.
const QStringList hammerWindows{"Form1", "Form2", "Form3", "Form4", "Form5", "Form20"};
// These get no maximise function in their Motif hints; all others do.
const QStringList notMaximisable{"Form1", "Form2", "Form3", "Form4", "Form5"};
// These are expected with decorations 0: no border, no handles, no title.
const QStringList withoutFrame{"Form10", "Form43", "Form44"}; // the print copies

class WindowManagerPropertiesTest : public ProgramOnX {
protected:
    // Shows the window and lets it reach the X server.
    xcb_window_t shown(const QString& window)
    {
        desktop.show(window);
        QApplication::processEvents();
        FormWidget* widget = formWidget(desktop, window);
        return widget ? xcb_window_t(widget->winId()) : xcb_window_t(XCB_WINDOW_NONE);
    }
    xcb_atom_t atom(const char* name) const { return internAtom(m_connection, name); }
    Property property(xcb_window_t window, xcb_atom_t name) const { return readProperty(m_connection, window, name); }
    QString text(const Property& p) const
    {
        // _NET_WM_NAME comes back as UTF8_STRING, and WM_NAME may be a Latin-1 STRING. Any other
        // type gives a marker text, so the comparison fails visibly.
        if (p.type == atom("UTF8_STRING"))
            return QString::fromUtf8(p.bytes);
        if (p.type == XCB_ATOM_STRING)
            return QString::fromLatin1(p.bytes);
        return QStringLiteral("<property of another type>");
    }
};

TEST_F(WindowManagerPropertiesTest, EveryWindowIsTitledWithItsCaptionExactlyAndAnEmptyCaptionStaysEmpty)
{
    const QStringList windows = desktop.layouts().windows();
    // The layouts must list 65 windows, so a window dropped from them fails here rather than going
    // unchecked.
    EXPECT_EQ(windows.size(), 65);
    for (const QString& name : windows) {
        const xcb_window_t window = shown(name);
        ASSERT_NE(window, xcb_window_t(XCB_WINDOW_NONE)) << qPrintable(name);
        const QString caption = desktop.find(name)->caption();
        EXPECT_EQ(text(property(window, atom("_NET_WM_NAME"))), caption) << qPrintable(name);
        EXPECT_EQ(text(property(window, XCB_ATOM_WM_NAME)), caption) << qPrintable(name);
        desktop.close(name);
    }
    // Closing each window in turn has unloaded Form1 too, so it is no longer found.
    EXPECT_EQ(desktop.find(QStringLiteral("Form1")), nullptr);
}

// _NET_WM_ICON holds each form of the icon as width, height, then its pixels.
std::vector<QImage> iconForms(const std::vector<uint32_t>& values)
{
    std::vector<QImage> forms;
    // Stops at a zero or negative size, or when the pixels would run past the end, so a damaged
    // list gives fewer forms. For example, values 2, 1, p, q give one 2 × 1 image.
    for (size_t at = 0; at + 2 <= values.size();) {
        const int width = int(values[at]), height = int(values[at + 1]);
        at += 2;
        if (width <= 0 || height <= 0 || at + size_t(width * height) > values.size())
            break;
        QImage form(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                form.setPixel(x, y, values[at++]);
        forms.push_back(form);
    }
    return forms;
}

TEST_F(WindowManagerPropertiesTest, TheHammerInBothSizesOnSixWindowsAndNoIconOnTheOthers)
{
    const QImage large = hammerIcon(32).convertToFormat(QImage::Format_ARGB32);
    const QImage small = hammerIcon(16).convertToFormat(QImage::Format_ARGB32);
    for (const QString& name : desktop.layouts().windows()) {
        const Property icon = property(shown(name), atom("_NET_WM_ICON"));
        if (!hammerWindows.contains(name)) {
            EXPECT_FALSE(icon.exists()) << qPrintable(name) << " has an icon";
        } else {
            const std::vector<QImage> forms = iconForms(icon.cardinals());
            ASSERT_EQ(forms.size(), 2u) << qPrintable(name);
            // The two sizes may come in either order; the one 32 pixels wide is compared with the
            // large hammer.
            const QImage& first = forms[0].width() == 32 ? forms[0] : forms[1];
            const QImage& second = forms[0].width() == 32 ? forms[1] : forms[0];
            EXPECT_EQ(first, large) << qPrintable(name) << ": the 32 x 32 hammer";
            EXPECT_EQ(second, small) << qPrintable(name) << ": the 16 x 16 hammer";
        }
        desktop.close(name);
    }
}

// WM_NORMAL_HINTS: flags, then x, y, width, height, minimum width and height, maximum width and height, ...
enum SizeHint : uint32_t { MinimumSize = 1u << 4, MaximumSize = 1u << 5 };

TEST_F(WindowManagerPropertiesTest, NoControlBoxASizableFrameAndMaximisableExceptTheFirstFive)
{
    for (const QString& name : desktop.layouts().windows()) {
        const xcb_window_t window = shown(name);
        const Property motif = property(window, atom("_MOTIF_WM_HINTS"));
        const std::vector<uint32_t> hints = motif.cardinals();
        // _MOTIF_WM_HINTS holds five values: flags, functions, decorations, input mode and status.
        ASSERT_EQ(hints.size(), 5u) << qPrintable(name);
        EXPECT_EQ(hints[0], MotifHints::Functions | MotifHints::Decorations) << qPrintable(name);
        // Move and resize only, so the frame can neither minimise nor close the window.
        uint32_t functions = MotifHints::FunctionMove | MotifHints::FunctionResize;
        if (!notMaximisable.contains(name))
            functions |= MotifHints::FunctionMaximise;
        EXPECT_EQ(hints[1], functions) << qPrintable(name) << ": neither minimised nor closed by the frame";
        const uint32_t frame =
            withoutFrame.contains(name)
                ? 0u
                : MotifHints::DecorationBorder | MotifHints::DecorationResizeHandles | MotifHints::DecorationTitle;
        EXPECT_EQ(hints[2], frame) << qPrintable(name) << ": no system menu, no buttons";

        const std::vector<uint32_t> size = property(window, XCB_ATOM_WM_NORMAL_HINTS).cardinals();
        // Nine values reach the maximum size, at indices 7 and 8.
        ASSERT_GE(size.size(), 9u) << qPrintable(name);
        // The stored inner size is in twips and is converted to pixels before comparing.
        const QSize stored = twips::toPixels(desktop.find(name)->spec().inner).size();
        // A minimum size is optional, but when set it must be below the stored size; a maximum
        // size must never be set.
        if (size[0] & MinimumSize) {
            EXPECT_LT(int(size[5]), stored.width()) << qPrintable(name) << ": can be made narrower than stored";
            EXPECT_LT(int(size[6]), stored.height()) << qPrintable(name) << ": can be made lower than stored";
        }
        EXPECT_FALSE(size[0] & MaximumSize) << qPrintable(name) << ": can be made larger than stored";
        desktop.close(name);
    }
}

// The platform's theme may give dialog buttons an icon, as it does on X11.
TEST_F(WindowManagerPropertiesTest, ThePrintFailureBoxOffersOnlyOkShowingItsTextAlone)
{
    const auto box = makePrintFailureBox();
    // Shown and given a round of events, so the platform theme has been applied before the buttons
    // are read.
    box->show();
    QApplication::processEvents();
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->buttons().front()->text(), QStringLiteral("OK"));
    // An icon here would mean the theme's default button icon was kept.
    EXPECT_TRUE(box->buttons().front()->icon().isNull());
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    box->hide();
}

} // namespace
