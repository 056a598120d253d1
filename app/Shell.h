#pragma once

class Desktop;

// The main window's menus and "Quitter", the help and About windows' close
// buttons, and the quit confirmation.
void bindShell(Desktop& desktop);

// Closes every window but the main window, oldest first (hidden ones too),
// then the main window, then ends the program.
void runQuitSequence(Desktop& desktop);
