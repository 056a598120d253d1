#pragma once

#include <QImage>
#include <QString>

class Desktop;

// A window as it looks when first shown, without its frame: shows it, lets it
// draw, takes its picture and closes it again. Null when the window does not exist.
QImage windowSnapshot(Desktop& desktop, const QString& window);
