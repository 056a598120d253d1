#pragma once

#include <functional>
#include <memory>

class Desktop;
class Window;

// The on-screen side of a shown window, as the window model sees it. The
// model decides when a window is shown or closed; the view layer decides how
// that looks on the desktop. Keeping the model to this keeps it free of
// widgets, so it can be read and tested alone.
class WindowView {
public:
    virtual ~WindowView() = default;

    // Makes the window visible, in front of the others and active.
    virtual void present() = 0;
    // Gives the focus to the window's first control in tab order.
    virtual void focusFirst() = 0;
    // Hides the window and frees the view once the event being handled is
    // done (the handler that closed the window may still run inside it).
    // The view owns itself from then on.
    virtual void dismiss() = 0;
};

// Makes the view of a window that is about to be shown for the first time.
// The view reports the user's actions back through Desktop::dispatch.
using WindowViewFactory = std::function<std::unique_ptr<WindowView>(Desktop&, std::shared_ptr<Window>)>;
