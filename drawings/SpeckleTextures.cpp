#include "drawings/TextureMakers.h"
#include "drawings/TextureShapes.h"

Texture speckleTexture(QSize frame, int dots, const QString& colour, unsigned seed)
{
    Scatter scatter(seed);
    Texture t{frame, {}};
    t.ink(pictureColour(colour)).dots = scatterDots(frame, dots, scatter);
    return t;
}
