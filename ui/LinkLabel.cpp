/*
 * Binds a click on the label to showing its target window, captured by value.
 */
#include "ui/LinkLabel.h"

#include "framework/Desktop.h"

void bindLink(Desktop& desktop, const QString& window, const QString& label, const QString& target)
{
    desktop.on(window, label, EventKind::Click, [&desktop, target](const Event&) { desktop.show(target); });
}
