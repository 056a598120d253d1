#pragma once

class Desktop;

// Keeps each print copy current: every change of a mirrored control on a sheet
// (a typed character, a result written) is written at once, unchanged, into
// the control of the same name on the sheet's print copy. The write creates
// the copy, hidden, when it does not exist yet, and never shows it.
void bindMirroring(Desktop& desktop);
