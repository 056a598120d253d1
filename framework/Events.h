#pragma once

#include "framework/WindowSpec.h"

#include <QString>
#include <functional>

// What a handler is told about the event that started it.
enum class EventKind { Click, KeyPress, Change };

struct Event {
    EventKind kind = EventKind::Click;
    QString window;
    ControlKey control; // empty name: the window's bare background
    int keyCode = 0;    // KeyPress: the character code (13 for Enter)
};

using Handler = std::function<void(const Event&)>;
