#pragma once

#include <cstdint>

class QWidget;
struct WindowSpec;

// The Motif window-manager hints (the _MOTIF_WM_HINTS property of an X11
// window): what the frame lets the user do, and what it shows.
struct MotifHints {
    enum Flag : uint32_t { Functions = 1u << 0, Decorations = 1u << 1 };
    enum Function : uint32_t {
        FunctionResize = 1u << 1,
        FunctionMove = 1u << 2,
        FunctionMinimise = 1u << 3,
        FunctionMaximise = 1u << 4,
        FunctionClose = 1u << 5,
    };
    enum Decoration : uint32_t {
        DecorationBorder = 1u << 1,
        DecorationResizeHandles = 1u << 2,
        DecorationTitle = 1u << 3,
        DecorationMenu = 1u << 4,
        DecorationMinimise = 1u << 5,
        DecorationMaximise = 1u << 6,
    };

    uint32_t flags = 0;
    uint32_t functions = 0;
    uint32_t decorations = 0;
    uint32_t inputMode = 0;
    uint32_t status = 0;
};

// A window without control box: it can be moved, resized and, where its layout
// allows, maximised by the window manager's own ways, but neither minimised nor
// closed, and its frame shows a title bar without system menu or buttons.
MotifHints motifHintsOf(const WindowSpec& spec);

// Tells the X11 window manager what Qt's window flags cannot say: the window's
// title exactly as stored (Qt shows the application's name in place of an
// empty title) and the frame above. Does nothing on other platforms. Call it
// once the native window exists and before it is mapped, since a window
// manager reads these properties when it maps a window.
void applyWindowManagerHints(QWidget& window, const WindowSpec& spec);
