#pragma once

#include <QIcon>
#include <QImage>

class PictureBook;

// The program's three icons, in the standard 16-colour palette with a
// transparent surround, at 32 x 32 or 16 x 16 pixels (any other size gives 32).
QImage hammerIcon(int size = 32);
QImage questionBubbleIcon(int size = 32);
QImage mouseIcon(int size = 32);

// The hammer at both sizes, for the executable and the window frames.
QIcon programIcon();

// Adds them to the picture book as "hammer", "bubble" and "mouse" (32 x 32).
void addIcons(PictureBook& pictures);
