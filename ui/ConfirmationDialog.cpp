/*
 * Binds Command1 to run the action and then close the dialog, and binds Command2 to close it only.
 */
#include "ui/ConfirmationDialog.h"

#include "framework/Desktop.h"
#include "ui/CloseButton.h"

#include <utility>

void bindConfirmation(Desktop& desktop, const QString& dialog, std::function<void()> action)
{
    desktop.on(dialog, QStringLiteral("Command1"), EventKind::Click,
               [&desktop, dialog, action = std::move(action)](const Event&) {
                   action();
                   desktop.close(dialog);
               });
    bindCloseButton(desktop, dialog, QStringLiteral("Command2"));
}
