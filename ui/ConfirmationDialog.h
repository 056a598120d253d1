#pragma once

#include <QString>
#include <functional>

class Desktop;

// A confirmation dialog: "OK" (Command1) carries out the action and then
// closes the dialog; "Annuler" (Command2) only closes it.
void bindConfirmation(Desktop& desktop, const QString& dialog, std::function<void()> action);
