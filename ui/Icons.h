#pragma once

#include <QImage>

class PictureBook;

// The program's three icons, in the standard 16-colour palette with a
// transparent surround, at 32 x 32 or 16 x 16 pixels (any other size gives 32).
QImage hammerIcon(int size = 32);
QImage questionBubbleIcon(int size = 32);
QImage mouseIcon(int size = 32);

// Adds them to the picture book as "hammer", "bubble" and "mouse", drawn at
// 32 x 32, with their 16 x 16 forms for window frames.
void addIcons(PictureBook& pictures);
