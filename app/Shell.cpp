/*
 * Wires the main window's menu items to the windows they show, and its Command1 to the quit
 * confirmation Form6. Confirming runs the quit sequence, which closes the other loaded windows one
 * per pass, then the main window, and then ends the program.
 */
#include "app/Shell.h"

#include "framework/Desktop.h"
#include "ui/CloseButton.h"
#include "ui/ConfirmationDialog.h"

#include <utility>

namespace {

const QString mainWindow = QStringLiteral("Form1");

// Each menu item of the main window and the window it shows.
const std::pair<const char*, const char*> menuTargets[] = {
    {"MenuFiletcept1", "Form20"}, {"MenuFiletcsr1", "Form4"},         {"MenuFileChape", "Form39"},
    {"MenuFilepavé", "Form48"},   {"MenuFilepleineterreq", "Form18"}, {"MenuFiletrq", "Form17"},
    {"MenuFilecmq", "Form37"},    {"MenuFilepaq", "Form64"},          {"MenuFileAide", "Form2"},
    {"MenrFileA", "Form5"},
};

} // namespace

void runQuitSequence(Desktop& desktop)
{
    // Read once, before any window closes: the main window's caption is the title that marks
    // windows to pass over. It is empty if the main window is not loaded.
    const QString title = desktop.find(mainWindow) ? desktop.find(mainWindow)->caption() : QString();
    while (desktop.loadedCount() > 1) {
        int position = 0;
        // The scan stops at the last loaded window, so loadedAt always gets a valid position, even
        // when every window bears the title.
        while (position < desktop.loadedCount() - 1 && desktop.loadedAt(position).caption() == title)
            ++position;
        desktop.close(desktop.loadedAt(position).name());
    }
    desktop.close(mainWindow);
    desktop.endProgram();
}

void bindShell(Desktop& desktop)
{
    for (const auto& [item, window] : menuTargets) {
        // Copied into the lambda by value, since the menu table entry is only a pointer and the
        // handler runs long after this loop.
        const QString target = QString::fromUtf8(window);
        desktop.on(mainWindow, QString::fromUtf8(item), EventKind::Click,
                   [&desktop, target](const Event&) { desktop.show(target); });
    }
    desktop.on(mainWindow, QStringLiteral("Command1"), EventKind::Click,
               [&desktop](const Event&) { desktop.show(QStringLiteral("Form6")); });

    bindConfirmation(desktop, QStringLiteral("Form6"), [&desktop] { runQuitSequence(desktop); });

    bindCloseButton(desktop, QStringLiteral("Form2"), QStringLiteral("Command1"));
    bindCloseButton(desktop, QStringLiteral("Form5"), QStringLiteral("Command1"));
}
