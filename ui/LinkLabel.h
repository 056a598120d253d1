#pragma once

#include <QString>

class Desktop;

// A link label shows its target window when clicked anywhere in its
// rectangle. (Its look and the link cursor come from its layout.)
void bindLink(Desktop& desktop, const QString& window, const QString& label, const QString& target);
