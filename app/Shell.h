#pragma once

class Desktop;

// The main window's menus and "Quitter", the help and About windows' close
// buttons, and the quit confirmation.
void bindShell(Desktop& desktop);

// Closes every window but the main window, oldest first (hidden ones too),
// then the main window, then ends the program.
// Each pass closes the first window of the loaded-window list not captioned
// like the main window (the last one if all before it are). The rule reads
// the list's captions only, as the program's quit rule is written: the main
// window stands first and alone bears the application title, so the windows
// close in creation order. Comparing captions rather than names keeps the
// rule exact: a window given the application title too would close after the
// others, still before the main window.
void runQuitSequence(Desktop& desktop);
