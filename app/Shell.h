#pragma once

class Desktop;

// The main window's menus and "Quitter", the help and About windows' close
// buttons, and the quit confirmation.
void bindShell(Desktop& desktop);

// Closes every window but the main window, oldest first (hidden ones too),
// then the main window, then ends the program.
// Each pass closes the first window of the loaded-window list whose caption is
// not the application title (the last one if all before it bear it). The quit
// rule tells the main window by its title rather than its name; since only the
// main window bears it, the others close in creation order, and a window given
// the title too would close after them, still before the main window.
void runQuitSequence(Desktop& desktop);
