#pragma once

#include <QString>

class Desktop;

// A close button closes its own window and nothing else.
void bindCloseButton(Desktop& desktop, const QString& window, const QString& button);
