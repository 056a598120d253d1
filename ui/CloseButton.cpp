/*
 * Binds a click on the button to closing the window it sits on.
 */
#include "ui/CloseButton.h"

#include "framework/Desktop.h"

void bindCloseButton(Desktop& desktop, const QString& window, const QString& button)
{
    desktop.on(window, button, EventKind::Click, [&desktop, window](const Event&) { desktop.close(window); });
}
