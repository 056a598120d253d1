#include "ui/ConfirmationDialog.h"

#include "framework/Desktop.h"
#include "ui/CloseButton.h"

void bindConfirmation(Desktop& desktop, const QString& dialog, std::function<void()> action)
{
    desktop.on(dialog, QStringLiteral("Command1"), EventKind::Click, [&desktop, dialog, action](const Event&) {
        action();
        desktop.close(dialog);
    });
    bindCloseButton(desktop, dialog, QStringLiteral("Command2"));
}
