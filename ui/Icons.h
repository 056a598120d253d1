#pragma once

#include <QImage>

class PictureBook;

// The program's three icons, drawn in the standard 16-colour palette with a
// transparent surround, at 32 x 32 or 16 x 16 pixels.
QImage hammerIcon(int size = 32);
QImage questionBubbleIcon(int size = 32);
QImage mouseIcon(int size = 32);

// Adds them to the picture book as "hammer", "bubble" and "mouse".
void addIcons(PictureBook& pictures);
