#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>
#include <xcb/xcb.h>

// A window's properties as the X server holds them, read as a window manager
// or a task bar reads them.

// One property of a window.
struct Property {
    xcb_atom_t type = XCB_ATOM_NONE;
    int format = 0;
    QByteArray bytes;

    bool exists() const { return type != XCB_ATOM_NONE; }
    std::vector<uint32_t> cardinals() const; // also atoms and windows, which are 32-bit values too
};

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name);
Property readProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name);
