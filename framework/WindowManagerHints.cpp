/*
 * Writes a window's title and Motif hints straight to the X server, through the XCB connection
 * that Qt already holds. applyWindowManagerHints does nothing unless the application runs on X11
 * and the widget's native window already exists. It writes the title into two properties and the
 * hints built by motifHintsOf, then flushes so that the requests are sent at once.
 */
#include "framework/WindowManagerHints.h"

#include "framework/WindowSpec.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, false, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    // The name is interned even when no atom had it before. Without a reply the result is NONE;
    // the reply is allocated by XCB and freed by the caller.
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

void replace(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type, int format,
             uint32_t count, const void* data)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, uint8_t(format), count, data);
}

void setTitle(xcb_connection_t* connection, xcb_window_t window, const QString& title)
{
    const QByteArray utf8 = title.toUtf8();
    const xcb_atom_t utf8String = atom(connection, "UTF8_STRING");
    replace(connection, window, atom(connection, "_NET_WM_NAME"), utf8String, 8, uint32_t(utf8.size()),
            utf8.constData());
    // WM_NAME is read as Latin-1 text unless it says it holds UTF-8.
    const bool latin1 = std::all_of(title.begin(), title.end(), [](QChar c) { return c.unicode() <= 0xFF; });
    const QByteArray legacy = latin1 ? title.toLatin1() : utf8;
    replace(connection, window, XCB_ATOM_WM_NAME, latin1 ? xcb_atom_t(XCB_ATOM_STRING) : utf8String, 8,
            uint32_t(legacy.size()), legacy.constData());
}

} // namespace

MotifHints motifHintsOf(const WindowSpec& spec)
{
    MotifHints hints;
    hints.flags = MotifHints::Functions | MotifHints::Decorations;
    hints.functions = MotifHints::FunctionMove | MotifHints::FunctionResize;
    if (spec.maximisable)
        hints.functions |= MotifHints::FunctionMaximise;
    // Without a frame, decorations keep the value MotifHints starts with.
    if (spec.framed)
        hints.decorations =
            MotifHints::DecorationBorder | MotifHints::DecorationResizeHandles | MotifHints::DecorationTitle;
    return hints;
}

void applyWindowManagerHints(QWidget& window, const WindowSpec& spec)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr; // none on other platforms
    // Checking the created attribute keeps winId() from creating a native window here.
    if (!connection || !window.testAttribute(Qt::WA_WState_Created))
        return;
    const auto id = xcb_window_t(window.winId());
    setTitle(connection, id, spec.caption);
    const MotifHints hints = motifHintsOf(spec);
    const xcb_atom_t motif = atom(connection, "_MOTIF_WM_HINTS");
    // Format 32 counts the property in 32-bit items, so its length is the hints' size in bytes
    // divided by four.
    replace(connection, id, motif, motif, 32, sizeof(hints) / sizeof(uint32_t), &hints);
    xcb_flush(connection);
}
